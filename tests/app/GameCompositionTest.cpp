/*
 * Runs the game's presets one after another in a single process and checks what each installs and
 * what is left when it ends. A pass creates an engine, then the composition, then a GameRoot that
 * builds its systems from the registered table and factories. The inner block ends the
 * composition, so the checks after it see the service containers and the component registry as the
 * next world would find them. The second test compares only the tables' names and builds no game.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameComposition.h"
#include "bag/BagServices.h"
#include "bag/PopupWaveShop.h"
#include "bag/WeaponSystem.h"
#include "battle/BattleServices.h"
#include "battle/InGameSystem.h"
#include "core/GameRoot.h"
#include "core/PlainScreen.h"
#include "core/RootServices.h"
#include "data/DataServices.h"
#include "data/UserDataSystem.h"
#include "engine/log/Log.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"
#include "services/ShopSystem.h"
#include "tests/support/ResetGameProcess.h"

namespace Quorvane {
namespace {

// Keeps the table's order, so comparing two results checks the sequence as well as the members.
std::vector<std::string> NamesOf(const RootSystemTable& table) {
  std::vector<std::string> names;
  for (const RootSystemEntry& entry : table) names.push_back(entry.name);
  return names;
}

// The service containers outlive a test, so the process is reset on both sides of it.
class GameCompositionTest : public ::testing::Test {
 protected:
  void SetUp() override { test::ResetGameProcess(); }
  void TearDown() override { test::ResetGameProcess(); }
};

TEST_F(GameCompositionTest, EachPresetInstallsItsLibrariesAndItsEndTakesThemBack) {
  using StandInWaveShop = PlainScreen<ScreenCatalog::IndexOf("PopupWaveShop")>;
  struct Case {
    GamePreset preset;
    const char* what;
    bool bag;
    bool services;
  };
  // The last case repeats the first after the largest preset, so a registration that survived the
  // whole game would show up here.
  const Case cases[] = {
      {GamePreset::UpToBattle, "up to the battle", false, false},
      {GamePreset::UpToBag, "up to the bag", true, false},
      {GamePreset::WholeGame, "the whole game", true, true},
      {GamePreset::UpToBattle, "up to the battle after the whole game", false, false},
  };
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Engine engine;
    // Capturing starts before the composition is built, because its constructor makes the
    // registrations whose errors are counted.
    engine::LogCapture log;
    {
      const GameComposition game(c.preset);
      EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << "no registration of a preset meets another";
      auto* root = engine::GameObject::Create("GameRoot")->AddComponent<GameRoot>();
      EXPECT_TRUE(root->missingFactories().empty()) << "every entry of the preset's table has its factory";
      EXPECT_EQ(root->createdSystems(), NamesOf(GameComposition::RootSystems(c.preset)));
      EXPECT_NE(root->Get<UserDataSystem>(), nullptr);
      EXPECT_NE(root->Get<InGameSystem>(), nullptr);
      EXPECT_EQ(root->Get<WeaponSystem>() != nullptr, c.bag);
      EXPECT_EQ(root->Get<ShopSystem>() != nullptr, c.services);
      EXPECT_EQ(BattleServices::Get().IsRegistered<IBagScreens>(), c.bag);

      // Without the bag its screens open as the battle's plain stand-ins; with it, as its own classes.
      engine::GameObject* holder = engine::GameObject::Create("Holder");
      engine::Component* shop = registry.Create("PopupWaveShop", holder);
      // The two casts expect opposite answers, so exactly one of the classes may stand behind the
      // name.
      EXPECT_EQ(dynamic_cast<PopupWaveShop*>(shop) != nullptr, c.bag);
      EXPECT_EQ(dynamic_cast<StandInWaveShop*>(shop) != nullptr, !c.bag);
      // Both objects are given up while the composition is still in scope, since their classes
      // come from its registrations.
      engine::Object::Destroy(root->gameObject());
      engine::Object::Destroy(holder);
    }
    EXPECT_EQ(NamesOf(RootServices::Get().RootSystems()), NamesOf(CoreRootSystems()));
    EXPECT_FALSE(registry.Has("PopupWaveShop")) << "the next world registers its own";
    EXPECT_FALSE(registry.Has("InGameBattle"));
    EXPECT_FALSE(BattleServices::Get().IsRegistered<IBagScreens>());
    EXPECT_FALSE(DataServices::Get().IsRegistered<IRunBuffs>());
    EXPECT_FALSE(RootServices::Get().IsRegistered<IRootPlayerData>());
    EXPECT_FALSE(RootServices::Get().HasFactory(UserDataSystem::kName)) << "its factories go with it";
    EXPECT_FALSE(RootServices::Get().HasFactory(InGameSystem::kName));
    test::ResetGameProcess();
  }
}

TEST_F(GameCompositionTest, APresetsTableIsTheWholeGamesOrderWithoutTheHigherLibraries) {
  const std::vector<std::string> whole = NamesOf(GameComposition::RootSystems(GamePreset::WholeGame));
  for (const GamePreset preset : {GamePreset::UpToBattle, GamePreset::UpToBag}) {
    const std::vector<std::string> part = NamesOf(GameComposition::RootSystems(preset));
    size_t at = 0;
    // Walks the whole order once and moves on at each match. With A B C D, a part A C ends at 2,
    // its size; a part C A ends at 1, because A has already gone by.
    for (const std::string& name : whole) at += at < part.size() && part[at] == name ? 1 : 0;
    EXPECT_EQ(at, part.size()) << "in the whole game's order";
  }
  // Looking in the whole game's table is enough: the loop above shows that the smaller tables hold
  // nothing beyond it.
  for (const char* absent : {"TutorialSystem", "GameNotificationSystem", "PluginSystem", "TimerSystem",
                             "AdsAbilitySystem", "TimeSystem", "AbilitySystem"}) {
    EXPECT_EQ(std::count(whole.begin(), whole.end(), absent), 0) << absent << " has no class to make";
  }
}

}  // namespace
}  // namespace Quorvane
