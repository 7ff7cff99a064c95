#pragma once
// Worlds for the progression tests. The root's boot never runs in either: no frame is stepped once the
// root exists.
//
// CardWorkshopWorld: a small world for the skill-card, training-room and weapon-book systems: design
// tables written from text into a throw-away assets folder and loaded as the game loads them, the real
// player-data store (a new player), and a game root built from the registered factories, so the systems
// find the store the way they do in the game.
//
// ProgressionSystemsWorld: the shipped design tables, a game root built from the data and progression
// libraries' registered factories (no battle) and a new player's store, with the analytics recorded.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameComposition.h"
#include "core/Define.h"
#include "core/GameRoot.h"
#include "core/RootServices.h"
#include "core/Tables.h"
#include "data/CardData.h"
#include "data/DataServices.h"
#include "data/EquipCardData.h"
#include "data/IUserDataMode.h"
#include "data/UserDataSystem.h"
#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"
#include "progression/CardSystem.h"
#include "progression/ProgressionRegistration.h"
#include "progression/ProgressionServices.h"
#include "progression/WeaponBookSystem.h"
#include "progression/WorkshopSystem.h"
#include "tests/core/CoreTestSupport.h"
#include "tests/core/RootServiceFakes.h"
#include "tests/support/PresetWorld.h"
#include "tests/support/TempAssets.h"

namespace Quorvane::test {

// One CardInfo line: card idx of grade with base_multiple and value_1 (hundredths).
inline std::string CardRow(int idx, int grade, int baseMultiple, int value1) {
  return std::to_string(idx) + ",str_card_name_" + std::to_string(idx) + "," + std::to_string(grade) + "," +
         std::to_string(baseMultiple) + ",0," + std::to_string(value1) + ",Card,desc,str_card_info_percent,buff\n";
}

// One TrainingInfo line: upgrade idx with base_value and add_value (thousandths) and its price terms.
inline std::string TrainingRow(int idx, int baseValue, int addValue, int baseCost = 10, int increaseCost = 18,
                               int decreaseCost = 10, int maxLevel = 20) {
  return std::to_string(idx) + "," + std::to_string(baseValue) + "," + std::to_string(addValue) +
         ",1,percent,desc,name,icon," + std::to_string(baseCost) + "," + std::to_string(increaseCost) + "," +
         std::to_string(decreaseCost) + "," + std::to_string(maxLevel) + ",1\n";
}

inline constexpr const char* kCardInfoHeader =
    "card_idx,name,grade,base_multiple,base_add,value_1,icon,desc,increase_desc,desc_buff\n";
inline constexpr const char* kTrainingInfoHeader =
    "upgrade_idx,base_value,add_value,upgrade_type,desc_type,desc,name,icon,base_cost,increase_cost,decrease_cost,"
    "max_level,order\n";

class CardWorkshopWorld : public ::testing::Test {
 protected:
  CardWorkshopWorld() : engine(engine::EngineOptions{dir.str(), 0}) {}

  void SetUp() override {
    RootServices::Get().Reset();
    GameRoot::ResetProcessState();
  }
  void TearDown() override {
    GameRoot::ResetProcessState();
    game.reset();
    DataServices::Get().Reset();
    RootServices::Get().Reset();
  }

  // Loads the tables (the card rows and training rows under their headers), then builds the root and a
  // new player's store. Call once per test, before anything else.
  void Build(const std::string& cardRows, const std::string& trainingRows) {
    dir.Write("data/Tables.json", R"({"tableList": ["Define", "CardInfo", "CardGradeInfo", "TrainingInfo"]})");
    dir.Write("tables/Define.csv",
              "index,value\ncard_cost,100\ncard_max_level,10\nspeed_cost,500\nspeed_cost_increase,2\n"
              "labs_unlock_cost_1,5000\nlabs_unlock_cost_2,20000\n");
    // Grade 1 needs 2, 3 and 4 copies for levels 2 to 4, its top; grade 2 one copy per level up to 4.
    dir.Write("tables/CardGradeInfo.csv", "grade,ratio,card_exp\n1,70,2;3;4;-1\n2,25,1;1;1;-1\n");
    dir.Write("tables/CardInfo.csv", kCardInfoHeader + cardRows);
    dir.Write("tables/TrainingInfo.csv", kTrainingInfoHeader + trainingRows);
    game.emplace(GamePreset::UpToProgression);
    RunCreate<Tables>(engine);
    ASSERT_NE(Tables::Instance(), nullptr);
    define = Tables::Instance()->GetTable<Define>();
    ASSERT_NE(define, nullptr);

    root = engine::GameObject::Create("GameRoot")->AddComponent<GameRoot>();
    GameRoot::SetInstance(root);
    store = root->Get<UserDataSystem>();
    cards = root->Get<CardSystem>();
    workshop = root->Get<WorkshopSystem>();
    book = root->Get<WeaponBookSystem>();
    ASSERT_NE(store, nullptr);
    ASSERT_NE(cards, nullptr) << "the root should build CardSystem from its registered factory";
    ASSERT_NE(workshop, nullptr) << "the root should build WorkshopSystem from its registered factory";
    ASSERT_NE(book, nullptr) << "the root should build WeaponBookSystem from its registered factory";
    store->Load();
  }

  IUserDataMode& mode() { return store->ActiveMode(); }

  CardData& Own(int cardIdx, int level, int count = 0) {
    auto card = std::make_shared<CardData>(level, cardIdx, count);
    mode().UpgradeCardInfo().CardList.Add(card);
    return *card;
  }
  void Equip(int cardIdx) {
    auto& slots = mode().UpgradeCardInfo().EquipCards;
    slots.Add(std::make_shared<EquipCardData>(static_cast<int>(slots.Count()) + 1, cardIdx));
  }
  void SetDefine(const char* key, int value) { ASSERT_TRUE(define->OverrideValue(key, value)) << key; }

  engine::test::TempDir dir;
  engine::Engine engine;
  std::optional<GameComposition> game;
  Define* define = nullptr;
  GameRoot* root = nullptr;
  UserDataSystem* store = nullptr;
  CardSystem* cards = nullptr;
  WorkshopSystem* workshop = nullptr;
  WeaponBookSystem* book = nullptr;
};

inline void ResetProgressionProcess() { ResetGameProcess(); }
using UpToProgression = PresetRegistrations<GamePreset::UpToProgression>;
class ProgressionSystemsWorld : public PresetSystemsWorld<GamePreset::UpToProgression> {};

}  // namespace Quorvane::test
