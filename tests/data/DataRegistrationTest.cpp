/*
 * Checks what a DataRegistration puts into the process-wide registries and how the game uses it.
 * The smaller tests look at the registered tables, the store factory, the player data and the
 * weapon pictures in isolation. The last one boots the game from its first scene and follows
 * values from the services interface into the store and back. Since the registries outlive a test,
 * the fixture resets them before and after each one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/CoreComponents.h"
#include "core/GameRoot.h"
#include "core/IWeaponImageTable.h"
#include "core/Localize.h"
#include "core/LocalizeExtention.h"
#include "core/RootServices.h"
#include "core/TableTypes.h"
#include "core/Tables.h"
#include "data/DataRegistration.h"
#include "data/RootPlayerData.h"
#include "data/UserDataSystem.h"
#include "engine/assets/SceneManager.h"
#include "engine/log/Log.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Engine.h"
#include "engine/prefs/Preferences.h"
#include "tests/core/RootServiceFakes.h"
#include "tests/data/DataTestSupport.h"
#include "tests/support/TempAssets.h"

namespace Quorvane {
namespace {

class DataRegistrationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RootServices::Get().Reset();
    GameRoot::ResetProcessState();
  }
  void TearDown() override {
    GameRoot::ResetProcessState();
    RootServices::Get().Reset();
  }
};

TEST_F(DataRegistrationTest, RegistersTheTablesTheStoreAndTheRootsPlayerDataUntilItEnds) {
  // Held by pointer so that the test can end the registration midway and look at what is left.
  auto registration = std::make_unique<DataRegistration>();
  for (const char* table :
       {"StageInfo", "WaveInfo", "EnemyInfo", "WeaponInfo", "WeaponGradeInfo", "PlayerCharInfo", "FoodInfo", "CardInfo",
        "CardGradeInfo", "TrainingInfo", "StartAdsInfo", "SupplyAdsRatio", "BagSlotInfo"}) {
    EXPECT_TRUE(TableTypes::Instance().Has(table)) << table;
  }
  std::unique_ptr<RootSystem> system = RootServices::Get().Create("UserDataSystem");
  EXPECT_NE(dynamic_cast<UserDataSystem*>(system.get()), nullptr);
  EXPECT_EQ(system->Name(), "UserDataSystem");
  // An ASSERT, because the next line takes a reference to the service and has no use without one.
  ASSERT_TRUE(RootServices::Get().IsRegistered<IRootPlayerData>());
  EXPECT_NE(dynamic_cast<RootPlayerData*>(&RootServices::Get().Service<IRootPlayerData>()), nullptr);
  registration.reset();
  EXPECT_FALSE(RootServices::Get().IsRegistered<IRootPlayerData>()) << "its end withdraws the player data";
}

// With no root to reach a store through, the getters answer fixed defaults and the changes are
// dropped: the count added for Init still reads 0. All nine calls together log one error, so a
// caller that polls every frame would not flood the log.
TEST_F(DataRegistrationTest, TheRootsPlayerDataWithoutARootSaysSoOnceAndAnswersANewPlayer) {
  engine::Engine engine{engine::EngineOptions{"", 0}};
  RootPlayerData data;
  engine::LogCapture log;
  data.Load();
  data.AddRecordCount("Init", 1);
  EXPECT_EQ(data.GetRecordCount("Init"), 0);
  EXPECT_EQ(data.StageIdx(), 1);
  EXPECT_EQ(data.Language(), 1);
  EXPECT_TRUE(data.BgmOn());
  EXPECT_EQ(data.NextHeartBeatCount(), "1");
  EXPECT_EQ(data.CurrentWave(), 0);
  data.ChangeDataMode(2);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

TEST_F(DataRegistrationTest, TheStoreKnowsItsSaveFileAndTheWeaponTableItsPictures) {
  engine::test::TempDir dir;
  std::optional<DataRegistration> registration;
  for (const std::string& dataDir : {std::string(), dir.str()}) {
    // The old registration has to end before the services are reset, because its end withdraws the
    // player data from those same services.
    registration.reset();
    RootServices::Get().Reset();  // a new process: the ended registration's factory goes too
    // Set before the new registration is made and before the factory runs, so both rounds see
    // their own directory whichever of the two reads it.
    RootServices::Get().dataDir = dataDir;
    registration.emplace();
    std::unique_ptr<RootSystem> system = RootServices::Get().Create("UserDataSystem");
    auto* store = dynamic_cast<UserDataSystem*>(system.get());
    ASSERT_NE(store, nullptr);
    const std::filesystem::path expected = dataDir.empty() ? std::filesystem::path() : dir.path() / "Master.dat";
    EXPECT_EQ(store->GetSaveFilePath(), expected) << "data directory '" << dataDir << "'";
  }

  ASSERT_TRUE(RootServices::Get().IsRegistered<IWeaponImageTable>());
  // Fetched before any table is loaded and kept: the same object answers nullopt now and a picture
  // name after Load, so it must look the table up at each call.
  const IWeaponImageTable* images = &RootServices::Get().Service<IWeaponImageTable>();
  test::TableFolder tables;
  tables.CopyShipped();
  engine::Engine engine{engine::EngineOptions{tables.root(), 0}};
  EXPECT_EQ(images->WeaponImage(1, 1), std::nullopt) << "no pictures before the tables are loaded";
  tables.Load(engine);
  EXPECT_EQ(images->WeaponImage(1, 1), "Weapon_01");
  EXPECT_EQ(images->WeaponImage(1, 99), std::nullopt) << "a level the table does not have";
  EXPECT_EQ(images->WeaponImage(-5, 1), std::nullopt);
}

// The shipped game booted from its first scene with this library registered: the boot's first launch
// lands in the real store.
TEST_F(DataRegistrationTest, AFirstLaunchFillsTheRealStoreAndSavesStage1AtOnce) {
  engine::test::TempDir dir;
  engine::Preferences prefs;
  prefs.Open(dir.path() / "prefs.json");
  RegisterCoreComponents(engine::ComponentRegistry::Instance());
  // Made before ReplaceFactory below, which swaps the store factory for the test's own, and kept
  // alive until the boot has been checked.
  const DataRegistration registration;
  auto writer = std::make_shared<test::RecordingSaveWriter>();
  RootServices& services = RootServices::Get();
  // The core's systems and this library's store, in the game's order.
  RootSystemTable table = CoreRootSystems();
  // Puts the store second, straight after the first core system, and has it run every frame.
  table.insert(table.begin() + 1, RootSystemEntry::Of<UserDataSystem>(UserDataSystem::kName).EveryFrame());
  services.SetRootSystems(table);
  // The store is the real one except for its writer. The test shares ownership of that writer and
  // can count the saves after the boot.
  services.ReplaceFactory("UserDataSystem", [writer] {
    auto store = std::make_unique<UserDataSystem>();
    store->SetSaveWriter(writer);
    return store;
  });
  services.preferences = &prefs;
  test::FixedLocale locale;
  test::RecordingAnalytics analytics;
  services.Register<IDeviceLocale>(&locale);
  services.Register<IAnalytics>(&analytics);

  // Created after the preferences, locale and analytics that the services point to, so it is
  // destroyed before them.
  engine::Engine engine;
  engine.scenes().LoadSceneAsync("Start", engine::LoadSceneMode::Single);
  // Steps at most 600 frames, 9.6 seconds of game time, so a boot that never completes fails at
  // the next line instead of hanging.
  for (int i = 0; i < 600 && !GameRoot::LoadComplete(); ++i) engine.StepFrame(0.016);
  ASSERT_TRUE(GameRoot::LoadComplete());
  auto* store = GameRoot::GetInstance()->Get<UserDataSystem>();
  ASSERT_NE(store, nullptr);
  ASSERT_NE(store->CurMode(), nullptr);
  EXPECT_EQ(store->CurMode(), &store->mainData);
  EXPECT_NE(store->UUID, 0);
  EXPECT_EQ(store->GetRecordCount(Config::RecordCountKeys::Init), 1);
  EXPECT_EQ(store->CurMode()->StageData().StageIdx, 1);
  EXPECT_EQ(store->Language, Config::Language::ko);
  EXPECT_GE(writer->writes(), 1u) << "the first launch saves stage 1 at once";

  // Texts follow the store's language.
  const Localize* texts = Tables::Instance()->GetTable<Localize>();
  ASSERT_NE(texts, nullptr);
  EXPECT_EQ(LocalizeExtention::GetString(texts, "str_toast_notyet"), "준비 중입니다.")
      << "a Korean player should read Korean";
  // The next lookup follows the new language with no reload of the tables.
  store->Language = Config::Language::en;
  EXPECT_EQ(LocalizeExtention::GetString(texts, "str_toast_notyet"), "Coming soon.");
  // The frame loop's heart-beats and the play-mode switch go to the same store.
  IRootPlayerData& data = services.Service<IRootPlayerData>();
  // A call answers the current count and then raises it: the answers are 1 and 2, and the store is
  // left holding 3, the next one to give out.
  EXPECT_EQ(data.NextHeartBeatCount(), "1");
  EXPECT_EQ(data.NextHeartBeatCount(), "2");
  EXPECT_EQ(store->HeartBeatCount.ToString(), "3");
  store->CurMode()->StageData().WaveIdxProperty.SetValue(6);
  EXPECT_EQ(data.CurrentWave(), 6);
  data.ChangeDataMode(static_cast<int>(DataState::Event));
  // Compares addresses: switching modes makes CurMode point at another member of the same store,
  // and mainData is not copied over.
  EXPECT_EQ(store->CurMode(), &store->eventData);
}

}  // namespace
}  // namespace Quorvane
