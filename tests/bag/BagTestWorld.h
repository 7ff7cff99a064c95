#pragma once
// A small world for the bag: design tables written from text into a throw-away assets folder (with the
// shipped board, tray and piece templates copied in), the real player-data store of a new player, a game
// root built from the registered factories whose boot never runs (the component is disabled), the screen
// manager on its UI roots, and a host screen that holds one board, one tray and a sell button and stands
// in for the bag screen. The night has begun and the host is in its night-skip state; the pointer plays
// through the engine's event system on the manual clock.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "bag/BagRegistration.h"
#include "bag/BagServices.h"
#include "bag/MergeTileComponent.h"
#include "bag/MergeTileGroup.h"
#include "bag/MergeWeaponComponent.h"
#include "bag/MergeWeaponGroup.h"
#include "bag/WeaponSystem.h"
#include "battle/BattleRegistration.h"
#include "battle/InGameBase.h"
#include "battle/InGameBaseStage.h"
#include "battle/InGameBattle.h"
#include "battle/InGameSystem.h"
#include "core/Config.h"
#include "core/CoreComponents.h"
#include "core/Define.h"
#include "core/EffectSystem.h"
#include "core/GameRoot.h"
#include "core/RootServices.h"
#include "core/Tables.h"
#include "core/UISystem.h"
#include "data/CardData.h"
#include "data/DataRegistration.h"
#include "data/DataServices.h"
#include "data/EquipCardData.h"
#include "data/IUserDataMode.h"
#include "data/UserDataSystem.h"
#include "engine/assets/Assets.h"
#include "engine/input/EventSystem.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/random/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "progression/CardSystem.h"
#include "progression/ProgressionRegistration.h"
#include "progression/StartWeaponSystem.h"
#include "progression/UnitCardSystem.h"
#include "tests/bag/BagTestDoubles.h"
#include "tests/core/CoreTestSupport.h"
#include "tests/core/RootServiceFakes.h"
#include "tests/core/ScreenTestSupport.h"
#include "tests/support/TempAssets.h"

namespace Quorvane::test {

// One WeaponInfo line.
struct WeaponLine {
  int idx = 0;
  int level = 1;
  int grade = 1;
  int shape = 1;  // weapon_type
  int price = 10;
  std::string types = "1";
  std::string values = "10";
  int cooltime = 100;
  int normal = 0;
  int equipOrder = 0;
};

// The shipped atlas's picture of a weapon at a level: "Weapon_02", "Weapon_02_2", "Weapon_02_3"; weapons past
// the shipped ones are drawn as the first.
inline std::string WeaponImage(int idx, int level) {
  std::string image = "Weapon_" + (idx <= 18 ? (idx < 10 ? "0" : "") + std::to_string(idx) : std::string("01"));
  return level >= 2 && level <= 3 ? image + "_" + std::to_string(level) : image;
}

inline std::string WeaponCsv(const std::vector<WeaponLine>& lines) {
  std::string csv =
      "weapon_idx,level,normal_type,category,grade,target,projectiel_spd,weapon_type,ingame_img,bullet_img,image,type,"
      "value,cooltime,price,offset,atk_type,name,equip_order,desc,special_value,special_value_2,sfx,type_desc,"
      "type_desc_2\n";
  for (const WeaponLine& w : lines) {
    std::ostringstream row;
    row << w.idx << ',' << w.level << ',' << w.normal << ",2," << w.grade << ",1,1000," << w.shape << ",Ingame,Bullet,"
        << WeaponImage(w.idx, w.level) << ',' << w.types << ',' << w.values << ',' << w.cooltime << ',' << w.price
        << ",0;0,1,name," << w.equipOrder << ",desc,0,0,sfx,type,type2\n";
    csv += row.str();
  }
  return csv;
}

// The shapes in table order, one probe weapon each (200 + position, grade 1, not owned).
inline const std::vector<int> kShapes = {1, 21, 22, 31, 33, 34, 35, 36, 43, 44, 45};
inline int ProbeWeapon(int shape) {
  for (size_t i = 0; i < kShapes.size(); ++i) {
    if (kShapes[i] == shape) return 201 + static_cast<int>(i);
  }
  return 0;
}

inline std::vector<WeaponLine> DefaultWeapons() {
  std::vector<WeaponLine> w;
  for (int level = 1; level <= 3; ++level) {
    const int prices[] = {5, 12, 30};
    w.push_back({1, level, 1, 1, prices[level - 1], "1", "10", 100, 1, 0});
    w.push_back({2, level, 1, 21, 6, "1", "16", 90, 1, 0});
    w.push_back({17, level, 1, 1, 5, "1", "12", 100, 1, 0});
    const int attack[] = {10, 20, 35};
    w.push_back({10, level, 2, 33, 10, "101", std::to_string(attack[level - 1]), 100, 0, -1});
    const int critical[] = {5, 10, 20};
    w.push_back({11, level, 2, 34, 10, "1;102", "4;" + std::to_string(critical[level - 1]), 100, 0, -1});
    w.push_back({13, level, 3, 35, 20, "203", "30", 300, 0, 0});
  }
  for (int shape : kShapes) w.push_back({ProbeWeapon(shape), 1, 1, shape, 1, "1", "1", 100, 0, 0});
  w.push_back({99, 1, 1, 77, 1, "1", "1", 100, 0, 0});  // a shape that is no shape
  return w;
}

class BagWorld : public ::testing::Test {
 protected:
  BagWorld() : engine(engine::EngineOptions{dir.str(), 0}) {}

  void SetUp() override {
    RootServices::Get().Reset();
    GameRoot::ResetProcessState();
    BagServices::Get().Reset();
    engine::Random::Seed(1234);
  }
  void TearDown() override {
    BagServices::Get().Reset();
    GameRoot::ResetProcessState();
    progressionRegistration.reset();
    battleRegistration.reset();
    dataRegistration.reset();
    DataServices::Get().Reset();
    RootServices::Get().Reset();
  }

  // Loads the tables and builds the root, a new player's store and the host. Call once, first.
  void Build(const std::vector<WeaponLine>& weapons = DefaultWeapons(), const std::string& extraDefine = "") {
    WriteData(weapons, extraDefine);
    CopyShipped("atlases/Atlas_UI_Weapon.json");
    CopyShipped("atlases/Atlas_UI_Common.json");
    CopyShipped("templates/UI/Component/MergeTileBoard.json");
    CopyShipped("templates/UI/Component/MergeWeaponTray.json");
    CopyShipped("templates/UI/Component/MergeWeaponPiece.json");
    CopyShipped("templates/UI/Popup/PopupWeaponInfo.json");
    CopyShipped("templates/UI/Popup/PopupAddItem.json");
    CopyShipped("templates/UI/Popup/PopupMoneyNotEnough.json");
    CopyShipped("templates/Effect/LuckTextEffect.json");
    for (const std::string& shipped : extraShipped) CopyShipped(shipped);
    CopyShipped("anim/Effect/LuckText.json");
    dir.Write("templates/Test/BagHost.json", kHostTemplate);

    auto& registry = engine::ComponentRegistry::Instance();
    RegisterCoreComponents(registry);
    dataRegistration.emplace();
    battleRegistration.emplace();
    progressionRegistration.emplace();
    RegisterBag();
    RootServices::Get().Register<IAnalytics>(&analytics);
    registry.Register<TestMergeInventory>("TestMergeInventory");
    RunCreate<Tables>(engine);
    ASSERT_NE(Tables::Instance(), nullptr);
    RunCreate<Config>(engine);
    define = Tables::Instance()->GetTable<Define>();

    root = engine::GameObject::Create("GameRoot")->AddComponent<GameRoot>();
    root->SetEnabled(false);  // no boot: the test drives the systems
    GameRoot::SetInstance(root);
    store = root->Get<UserDataSystem>();
    weapons_ = root->Get<WeaponSystem>();
    ASSERT_NE(store, nullptr);
    ASSERT_NE(weapons_, nullptr) << "the root should build WeaponSystem from the bag's factory";
    store->Load();
    for (const char* name : {"CardSystem", "UnitCardSystem", "WeaponSystem"}) root->System(name)->Initialize();
    ui = root->Get<UISystem>();
    roots.HandTo(*ui);
    root->Get<EffectSystem>()->SetLayers(root->gameObject(), roots.main->transform(),
                                         roots.world->GetComponent<engine::Canvas>());

    BagServices& services = BagServices::Get();
    services.Register<IRewardedAds>(&ads);
    startWeapons = root->Get<StartWeaponSystem>();
    ASSERT_NE(startWeapons, nullptr);

    engine::GameObject* hostObject = engine.assets().Instantiate("Test/BagHost");
    ASSERT_NE(hostObject, nullptr);
    host = hostObject->GetComponent<TestMergeInventory>();
    ASSERT_NE(host, nullptr);
    board = host->board.Get();
    tray = host->tray.Get();
    ASSERT_NE(board, nullptr);
    ASSERT_NE(tray, nullptr);
    mode().StageData().IsNightProperty.SetValue(true);
    mode().InGamePlayerData().AttackCoolTime = 100;  // the run's neutral firing-interval divisor
  }

  IUserDataMode& mode() { return store->ActiveMode(); }
  void SetDefine(const char* key, int value) { ASSERT_TRUE(define->OverrideValue(key, value)) << key; }

  // The skill card of a buff id at a level, equipped.
  void EquipCard(int cardIdx, int level) {
    mode().UpgradeCardInfo().CardList.Add(std::make_shared<CardData>(level, cardIdx, 0));
    auto& slots = mode().UpgradeCardInfo().EquipCards;
    slots.Add(std::make_shared<EquipCardData>(static_cast<int>(slots.Count()) + 1, cardIdx));
  }
  void OwnTraining(int upgradeIdx, int level) { mode().WorkShopBuffList().push_back(WorkShopData{upgradeIdx, level}); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.StepFrame(1.0 / 60.0);
  }
  void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }

  MergeTileComponent* Tile(int order) const { return board->FindOrderTile(order); }
  // Where the pointer touches an object: the centre of its rectangle on screen.
  static engine::Vec2 ScreenOf(const engine::Component* c) { return c->transform()->position().xy(); }
  engine::Vec2 TileSpot(int order) const { return ScreenOf(Tile(order)->GetTileImg()); }
  engine::Vec2 SellSpot() const { return engine::GameObject::FindByName("SellBtn")->transform()->position().xy(); }

  engine::EventSystem& events() { return engine::EventSystem::Instance(); }
  // Presses a piece, holds it past the drag threshold, moves the finger to `to` in steps (a few frames on
  // the last spot, as a hand rests before lifting) and leaves it held.
  void PressAndDrag(MergeWeaponComponent* piece, engine::Vec2 to, int pointer = 0) {
    const engine::Vec2 from = ScreenOf(piece);
    events().PointerDown(pointer, from);
    Seconds(0.15);
    for (int i = 1; i <= 6; ++i) {
      events().PointerMove(pointer, from + (to - from) * (static_cast<float>(i) / 6.0f));
      Frames(1);
    }
    Frames(3);
  }
  void Lift(engine::Vec2 at, int pointer = 0) {
    events().PointerUp(pointer, at);
    Frames(1);
  }
  void DragTo(MergeWeaponComponent* piece, engine::Vec2 to, int pointer = 0) {
    PressAndDrag(piece, to, pointer);
    Lift(to, pointer);
  }
  // Lets the tray's tweens and the delayed second drop check finish.
  void Settle() { Seconds(0.6); }

  // A new tray piece of a weapon, laid out and at rest.
  MergeWeaponComponent* TrayWeapon(int weaponIdx, int level = 1) {
    const std::vector<MergeWeaponComponent*> before = tray->TrayPieces();
    tray->AddGachaWeapon(weaponIdx, level, false);
    Settle();
    for (MergeWeaponComponent* p : tray->TrayPieces()) {
      if (std::find(before.begin(), before.end(), p) == before.end()) return p;
    }
    return nullptr;
  }
  // The single shown tray piece of a weapon, or null.
  MergeWeaponComponent* TrayPiece(int weaponIdx, int level = 1) const {
    for (MergeWeaponComponent* p : tray->TrayPieces()) {
      if (p->WeaponIdx == weaponIdx && p->WeaponLevel == level) return p;
    }
    return nullptr;
  }
  // A piece placed by code at a tile, as the start weapon and a continued run place theirs.
  MergeWeaponComponent* Place(int weaponIdx, int level, int order) {
    MergeWeaponComponent* piece = tray->GetCachedObject();
    piece->gameObject()->SetActive(true);
    piece->Set(weaponIdx, level, tray->ItemRoot.Get(), tray, false);
    host->drag.CurSelectMergeWeaponComponent = piece;
    board->TargetTile = Tile(order);
    board->CheckTileUnit();
    tray->EquipItem(piece, weaponIdx, order, level);
    return piece;
  }
  // Opens the board's ad tiles as if this run had opened them by ads, then builds the bag.
  void InitRunWithAdTilesOpen(std::vector<int32_t> orders) {
    mode().InGameData().InGameAdBagCountList = std::move(orders);
    host->InitRun();
  }
  // A piece in the tray, being dragged by code (no pointer) for the placement test.
  MergeWeaponComponent* Drag(int weaponIdx, int level = 1) {
    tray->SetSelectWeapon(weaponIdx, 1);
    MergeWeaponComponent* piece = tray->TrayPieces().back();
    piece->InfoSet(weaponIdx, level);
    host->drag.CurSelectMergeWeaponComponent = piece;
    return piece;
  }
  std::vector<int32_t> SelectedOrders() const {
    std::vector<int32_t> orders;
    for (const auto& t : board->SelectTileComponentList) orders.push_back(t->TileOrder);
    return orders;
  }
  // The run's wave-buff total of a type.
  int32_t WaveBuff(int32_t type) const { return startWeapons->GetWaveBuff(type); }
  // Chooses the run's start buff (StartAdsInfo 3 doubles the money; 1 is another kind).
  void ChooseStartBuff(int32_t idx) { mode().InGameData().StartBuffIdx = idx; }
  // A battle scene's mode whose battle is (or is not) the player's first; inactive, so it runs nothing.
  void RunBattle(bool firstBattle) {
    engine::GameObject* object = engine::GameObject::Create("InGameBase");
    object->SetActive(false);
    auto* battle = object->AddComponent<InGameBattle>();
    auto* stage = object->AddComponent<InGameBaseStage>();
    auto* mode = object->AddComponent<InGameBase>();
    battle->IsFirstStartBattle = firstBattle;
    stage->Battle = battle;
    mode->stage = stage;
    root->Get<InGameSystem>()->RegisteInGame(mode);
  }
  size_t PlacedCount() { return mode().BagData().EquipWeaponList.Count(); }
  engine::BigInteger Money() { return mode().Money().Value(); }

  // Further design tables (name, text) and shipped files a fixture needs; set before Build.
  std::vector<std::pair<std::string, std::string>> extraTables;
  std::vector<std::string> extraShipped;
  bool shippedConfig = false;  // the game's own Config (its colours and atlases) instead of the small one

  engine::test::TempDir dir;
  engine::Engine engine;
  UiRoots roots;
  Define* define = nullptr;
  GameRoot* root = nullptr;
  UserDataSystem* store = nullptr;
  WeaponSystem* weapons_ = nullptr;
  UISystem* ui = nullptr;
  TestMergeInventory* host = nullptr;
  MergeTileGroup* board = nullptr;
  MergeWeaponGroup* tray = nullptr;
  StartWeaponSystem* startWeapons = nullptr;
  ScriptedAds ads;
  RecordingAnalytics analytics;
  std::optional<DataRegistration> dataRegistration;
  std::optional<BattleRegistration> battleRegistration;
  std::optional<ProgressionRegistration> progressionRegistration;

  // A shipped asset copied into the throw-away assets folder.
  void CopyShipped(const std::string& relative) {
    const char* env = std::getenv("DUNECRAWL_ASSETS");
    const std::filesystem::path shipped =
        std::filesystem::path(env != nullptr ? env : DUNECRAWL_SOURCE_ASSETS) / relative;
    std::ifstream in(shipped, std::ios::binary);
    ASSERT_TRUE(in.good()) << "missing shipped asset " << shipped;
    std::ostringstream text;
    text << in.rdbuf();
    dir.Write(relative, text.str());
  }

  void WriteTestConfig() {
    dir.Write("data/Config.json", R"({
      "look": { "titleTextSize": 44, "bodyTextSize": 30, "smallTextSize": 24, "margin": 24, "buttonMinHeight": 96 },
      "_imageColorDefines": [
        {"key_string": "BgColor_White", "color": "#FFFFFF"},
        {"key_string": "weapon_equip_success", "color": "#00FF00"},
        {"key_string": "weapon_equip_failed", "color": "#FF0000"},
        {"key_string": "Equip_Weapon_Tile", "color": "#0000FF"},
        {"key_string": "DecoTopColor_13", "color": "#FFFF00"}]})");
  }

 private:
  bool HasExtra(const std::string& name) const {
    for (const auto& table : extraTables) {
      if (table.first == name) return true;
    }
    return false;
  }

  void WriteData(const std::vector<WeaponLine>& weapons, const std::string& extraDefine) {
    std::string tableList = R"("Define", "WeaponInfo", "WeaponGradeInfo", "BagSlotInfo", "CardInfo", "CardGradeInfo",
                  "TrainingInfo", "JourneyInfo", "FoodInfo", "StartAdsInfo")";
    for (const auto& [name, csv] : extraTables) {
      if (tableList.find("\"" + name + "\"") == std::string::npos) tableList += ", \"" + name + "\"";
      dir.Write("tables/" + name + ".csv", csv);
    }
    dir.Write("data/Tables.json", "{\"tableList\": [" + tableList + "]}");
    if (shippedConfig) {
      CopyShipped("data/Config.json");
    } else {
      WriteTestConfig();
    }
    dir.Write("tables/Define.csv",
              "index,value\nweapon_appear_count,3\nadditional_item_value,-1000\nbag_slot_open_percent,20\n"
              "card_cost,100\ncard_max_level,10\nunitcard_card_cost,10\nunitcard_card_amount_min,1\n"
              "unitcard_card_amount_max,3\n" +
                  extraDefine);
    dir.Write("tables/WeaponInfo.csv", WeaponCsv(weapons));
    dir.Write("tables/WeaponGradeInfo.csv",
              "grade,base_value,wave_value,luck_value,price\n1,1000,0,0,0\n"
              "2,100,20,10,0\n3,10,5,5,0\n");
    dir.Write("tables/BagSlotInfo.csv",
              "bag_slot,openslotorder,adopenslot\n9,1;2;3;4;5;6,7;8;9\n10,1;2;3;4;5;6;7,8;9;10\n"
              "11,1;2;3;4;5;6;7;8,9;10;11\n12,1;2;3;4;5;6;7;8;9,10;11;12\n");
    if (!HasExtra("CardInfo"))
      dir.Write("tables/CardInfo.csv",
                "card_idx,name,grade,base_multiple,base_add,value_1,icon,desc,increase_desc,desc_buff\n"
                "17,n,1,20,0,10,Card,d,i,b\n23,n,3,100,25,25,Card,d,i,b\n");
    dir.Write("tables/CardGradeInfo.csv", "grade,ratio,card_exp\n1,70,2;3;-1\n3,5,1;2;-1\n");
    dir.Write("tables/TrainingInfo.csv",
              "upgrade_idx,base_value,add_value,upgrade_type,desc_type,desc,name,icon,base_cost,increase_cost,"
              "decrease_cost,max_level,order\n17,1000,100,3,percent,d,n,i,10,18,10,20,1\n");
    dir.Write("tables/JourneyInfo.csv",
              "idx,stage,modetype,reward_type_1,reward_idx_1,reward_value_1,reward1_ad_check,reward_type_2,"
              "reward_idx_2,reward_value_2\n1,1,1,3,10,1,0,3,11,1\n2,2,1,2,4,1,0,1,2,50\n3,3,1,1,2,50,0,3,13,1\n");
    dir.Write("tables/StartAdsInfo.csv", "idx,value,name,icon\n1,30,n,i\n3,2,n,i\n");
    if (!HasExtra("FoodInfo"))
      dir.Write("tables/FoodInfo.csv",
                "idx,grade,max_lv,image,format,value,name,description,desc_state\n1,1,5,Food_01,+{0},10,n,d,s\n");
  }

  static constexpr const char* kHostTemplate = R"({
    "name": "BagHost",
    "transform": { "type": "RectTransform", "sizeDelta": [750, 1334] },
    "components": [ { "type": "Canvas" }, { "type": "TestMergeInventory", "board": "#Board", "tray": "#Tray" } ],
    "children": [
      { "template": "UI/Component/MergeTileBoard", "name": "Board", "position": [0, 200, 0] },
      { "template": "UI/Component/MergeWeaponTray", "name": "Tray", "position": [0, -250, 0] },
      { "name": "SellBtn", "tag": "SellBtn",
        "transform": { "type": "RectTransform", "sizeDelta": [160, 100], "anchoredPosition": [250, -500] },
        "components": [ { "type": "Image" } ] }
    ] })";
};

}  // namespace Quorvane::test
