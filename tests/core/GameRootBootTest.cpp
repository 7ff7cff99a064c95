/*
 * Boots the game from its first scene and checks the order of the boot steps, what the boot asks
 * of its services, and the faults that stop, hold or delay it. SetUp clears the process-wide
 * state, sets the root-system table and registers the fakes; only then may a test build an Engine
 * and call Boot, which steps frames until the battle scene is up or the budget is spent. Faults
 * are planted in a copy of the assets, and a refused boot is recognised by bootFailed and by its
 * message in a LogCapture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/GameComposition.h"
#include "core/CoreComponents.h"
#include "core/GameRoot.h"
#include "core/PopupUpdate.h"
#include "core/RootServices.h"
#include "core/SoundPlayer.h"
#include "engine/assets/Scene.h"
#include "engine/assets/SceneManager.h"
#include "engine/log/Log.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Engine.h"
#include "engine/prefs/Preferences.h"
#include "tests/core/RootServiceFakes.h"
#include "tests/support/FrameWallClock.h"
#include "tests/support/TempAssets.h"

namespace Quorvane {
namespace {

// The whole game's root-system table, with each system a higher library builds standing in as a bare
// RootSystem of its name: the core's boot runs through every place of the table.
void StandInForHigherLibraries(RootServices& services) {
  // The table has to be set first, as the loop below walks the entries that the services hold.
  services.SetRootSystems(GameComposition::RootSystems(GamePreset::WholeGame));
  for (const RootSystemEntry& entry : services.RootSystems()) {
    bool core = false;
    // An entry whose name is also in CoreRootSystems() gets no factory here, so the bare
    // RootSystem does not replace a real core system.
    for (const RootSystemEntry& own : CoreRootSystems()) core = core || own.name == entry.name;
    // The name is copied into the lambda because the factory is called later, during the boot,
    // when the loop's reference is gone.
    if (!core) services.SetFactory(entry.name, [name = entry.name] { return std::make_unique<RootSystem>(name); });
  }
}

std::vector<std::string> NamesOf(const RootSystemTable& table) {
  std::vector<std::string> names;
  for (const RootSystemEntry& entry : table) names.push_back(entry.name);
  return names;
}

// Boots the game from its first scene on the shipped assets (or a copy), recording what the boot asked of
// the services that higher libraries register.
class GameRootBootTest : public ::testing::Test {
 protected:
  // The fakes are assigned anew, not just taken as constructed, since one test calls this method
  // again for each of its cases and must not see the calls recorded by the case before.
  void SetUp() override {
    RootServices::Get().Reset();
    GameRoot::ResetProcessState();
    RegisterCoreComponents(engine::ComponentRegistry::Instance());
    StandInForHigherLibraries(RootServices::Get());
    data = test::FakePlayerData{};
    analytics = test::RecordingAnalytics{};
    plugin = test::RecordingPlugin{};
    RootServices& s = RootServices::Get();
    s.Register<IRootPlayerData>(&data);
    prefs.Open(dir.path() / "prefs.json");
    s.preferences = &prefs;
    s.Register<IAnalytics>(&analytics);
    s.Register<IPluginService>(&plugin);
    s.Register<IDeviceLocale>(&locale);
  }
  // The services hold plain pointers to the fakes, which are members of the fixture, so they are
  // cleared here before the fixture is destroyed.
  void TearDown() override {
    GameRoot::ResetProcessState();
    RootServices::Get().Reset();
  }

  // Runs frames until the boot is complete and the battle scene is up, or the frame budget ends.
  void Boot(engine::Engine& engine, int frames = 600) {
    // Tests whose boot is held call Boot a second time on the same engine to give it more frames.
    engine.scenes().LoadSceneAsync("Start", engine::LoadSceneMode::Single);
    for (int i = 0; i < frames; ++i) {
      engine.StepFrame(0.016);
      // A refused boot never meets this condition and uses up its whole budget, which is why the
      // tests that expect a stop pass 200 frames in place of 600.
      if (GameRoot::LoadComplete() && engine.scenes().FindScene("InGameTycoon")) break;
    }
  }

  // Declared first and so destroyed last, after the preferences whose file lies in it.
  engine::test::TempDir dir;
  engine::Preferences prefs;
  test::FakePlayerData data;
  test::RecordingAnalytics analytics;
  test::RecordingPlugin plugin;
  test::FixedLocale locale;
};

TEST_F(GameRootBootTest, FirstLaunchBootsInOrderAndArrivesInTheBattleScene) {
  engine::Engine engine;
  Boot(engine);
  GameRoot* root = GameRoot::GetInstance();
  ASSERT_NE(root, nullptr) << "the root template should have been instantiated and registered";
  EXPECT_EQ(root->gameObject()->name(), "GameRoot");
  EXPECT_EQ(root->createdSystems(), NamesOf(GameComposition::RootSystems(GamePreset::WholeGame)));
  // The line above compares with the table itself; the fixed number also pins the table's length,
  // so adding or removing a system needs a change here.
  EXPECT_EQ(root->createdSystems().size(), 18u);
  ASSERT_TRUE(GameRoot::LoadComplete()) << "boot steps so far: " << ::testing::PrintToString(root->bootSteps());
  EXPECT_NE(engine.scenes().FindScene("InGameTycoon"), nullptr) << "play mode Main loads the battle scene";
  EXPECT_EQ(root->CurGameType, GameType::Main);

  // The list is compared whole, so a boot step that is added, dropped, renamed or moved fails the
  // test and must be changed here as well.
  const std::vector<std::string> expected = {"start",
                                             "PluginSystem.Init",
                                             "TimeSystem.GetGoogleTime",
                                             "LoadGameData",
                                             "Materials",
                                             "SoundPlayer",
                                             "Config",
                                             "Tables",
                                             "QvRemoteProp.FetchRemote",
                                             "UserDataSystem.Load",
                                             "InitRequestAtlas",
                                             "InitUILoading",
                                             "PreloadTemplates",
                                             "InitPlatformLogin",
                                             "InitLastVersionCheck",
                                             "InitSystem",
                                             "first launch",
                                             "ProjectUtility.Init",
                                             "ShopSystem.Init",
                                             "CardSystem.Init",
                                             "UnitSystem.Init",
                                             "WorkshopSystem.Init",
                                             "InGameUnitSystem.Init",
                                             "GameSpeedSystem.Init",
                                             "UnitCardSystem.Init",
                                             "WeaponSystem.Init",
                                             "FoodSystem.Init",
                                             "StartWeaponSystem.Init",
                                             "music",
                                             "launch",
                                             "LoadComplete"};
  EXPECT_EQ(root->bootSteps(), expected);
  EXPECT_EQ(analytics.Names(), (std::vector<std::string>{"install", "launch"}));
  EXPECT_EQ(plugin.calls, (std::vector<std::string>{"Init", "InitMax(install)", "ShowAppOpenAdIfAvailable"}));

  // The first launch's own effects.
  EXPECT_NE(data.UUID(), 0);
  // This counter marks the install as done. The next test sets it by hand and gets the
  // later-launch branch.
  EXPECT_EQ(data.GetRecordCount("Init"), 1);
  EXPECT_EQ(data.StageIdx(), 1);
  EXPECT_EQ(data.immediateSaves, 1) << "stage 1 is saved at once on the first launch";
  EXPECT_EQ(data.Language(), 1) << "the device locale ko picks Korean";
  EXPECT_TRUE(prefs.HasKey("VexloLastVersion")) << "the first start records the build number";
  ASSERT_NE(SoundPlayer::Instance(), nullptr);
  ASSERT_NE(SoundPlayer::Instance()->BGMSource(), nullptr);
  EXPECT_TRUE(SoundPlayer::Instance()->BGMSource()->isPlaying()) << "the boot starts the music";
  // The last event is launch, as the list of names above shows. The size is asserted first because
  // the next lines index into the parameters.
  ASSERT_EQ(analytics.events.back().params.size(), 3u);
  EXPECT_EQ(analytics.events.back().params[0].key, "stage");
  EXPECT_EQ(analytics.events.back().params[2].key, "no_ads");
}

TEST_F(GameRootBootTest, LaterLaunchSkipsInstallAndTheLocalePick) {
  data.AddRecordCount("Init", 1);
  // The fake locale would pick 1, as the first-launch test shows, so a saved 3 reveals whether the
  // pick ran again.
  data.SetLanguage(3);
  engine::Engine engine;
  Boot(engine);
  ASSERT_TRUE(GameRoot::LoadComplete());
  EXPECT_EQ(analytics.Names(), (std::vector<std::string>{"launch"}));
  EXPECT_EQ(data.Language(), 3);
  EXPECT_EQ(data.immediateSaves, 0);
}

TEST_F(GameRootBootTest, AnOldSaveWithoutTheInitCounterTakesTheLaterLaunchBranch) {
  // The counter stays unset, so the stage alone has to mark this save as an old one. The
  // first-launch branch would log an install and save stage 1 over the player's 4.
  data.SetStageIdx(4);
  engine::Engine engine;
  Boot(engine);
  ASSERT_TRUE(GameRoot::LoadComplete());
  EXPECT_EQ(analytics.Names(), (std::vector<std::string>{"launch"}));
  EXPECT_EQ(data.StageIdx(), 4);
}

TEST_F(GameRootBootTest, DeviceLocalesPickTheirLanguageWithoutRegardToCase) {
  struct Case {
    const char* code;
    int language;
  };
  // Spellings that differ only in case share a number, as pt-BR and pt-br both give 4. The region
  // counts too: zh-TW gives 6 and zh-CN 9. A code with no match, such as xx-YY, gives 0.
  const Case cases[] = {{"ko", 1},    {"KO", 1},    {"pt-BR", 4}, {"pt-br", 4}, {"zh-TW", 6},
                        {"zh-CN", 9}, {"zh-Cn", 9}, {"de", 16},   {"xx-YY", 0}, {"", 0}};
  for (const Case& c : cases) {
    // Each boot needs fresh process-wide state, so the fixture methods are run by hand around
    // every case. GoogleTest also calls them once around the whole body, so both have to bear
    // being run twice in a row.
    SetUp();
    locale.code = c.code;
    engine::Engine engine;
    Boot(engine);
    EXPECT_EQ(data.Language(), c.language) << "locale " << c.code;
    TearDown();
  }
}

TEST_F(GameRootBootTest, OneRootPerProcess) {
  engine::Engine engine;
  GameRoot::Load();
  // The second call comes before a frame has run, when the first load cannot yet have been
  // followed by any update. It must not lead to a second root.
  GameRoot::Load();
  for (int i = 0; i < 5; ++i) engine.StepFrame(0.016);
  EXPECT_EQ(engine::FindObjectsOfType<GameRoot>(true).size(), 1u);
}

// A copy of the shipped assets that a test may break.
class BrokenAssets {
 public:
  // Everything goes below a temporary folder that is this object's own, so the shipped files are
  // only read and each instance starts unbroken.
  BrokenAssets() {
    std::filesystem::copy(DUNECRAWL_SOURCE_ASSETS, dir.path() / "assets", std::filesystem::copy_options::recursive);
  }
  std::string root() const { return (dir.path() / "assets").string(); }
  // The path is relative to the assets folder; writing to the path of a copied file replaces its
  // text.
  void Write(const std::string& relative, const std::string& text) { dir.Write("assets/" + relative, text); }
  engine::test::TempDir dir;
};

// The boot's stop messages among the captured lines: a refused boot logs exactly one.
std::vector<std::string> BootStops(const engine::LogCapture& log) {
  std::vector<std::string> stops;
  for (const auto& line : log.Lines()) {
    // Both the level and the wording must fit, so other errors that a broken asset causes on the
    // way are not counted as stops.
    if (line.level == engine::LogLevel::Error && line.message.find("the boot stopped") != std::string::npos) {
      stops.push_back(line.message);
    }
  }
  return stops;
}

TEST_F(GameRootBootTest, ATableEntryWithoutAFactoryStopsTheBootNamingIt) {
  // Drops the table and the services set by SetUp, which is why the component types and the player
  // data are registered once more below.
  RootServices::Get().Reset();
  RegisterCoreComponents(engine::ComponentRegistry::Instance());
  RootSystemTable table = CoreRootSystems();
  // One unknown system goes in second place and the other at the very end. Both can be reported
  // only if the whole table is walked, not if the walk ends at the first gap.
  table.insert(table.begin() + 1, RootSystemEntry::Named("LedgerSystem").Initialize(1));
  table.push_back(RootSystemEntry::Named("AtlasSystem").EveryFrame());
  RootServices::Get().SetRootSystems(table);
  RootServices::Get().Register<IRootPlayerData>(&data);
  // The capture is created before the engine so that it sees every line of the boot.
  engine::LogCapture log;
  engine::Engine engine;
  Boot(engine, 200);
  GameRoot* root = GameRoot::GetInstance();
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(root->bootFailed());
  EXPECT_FALSE(GameRoot::LoadComplete());
  EXPECT_EQ(root->missingFactories(), (std::vector<std::string>{"LedgerSystem", "AtlasSystem"}));
  EXPECT_EQ(root->createdSystems(), NamesOf(CoreRootSystems())) << "the rest of the table is still made";
  const std::vector<std::string> stops = BootStops(log);
  ASSERT_EQ(stops.size(), 1u);
  EXPECT_NE(stops[0].find("no factory is registered for the root system(s) LedgerSystem, AtlasSystem"),
            std::string::npos)
      << stops[0];
  EXPECT_EQ(root->bootSteps(), (std::vector<std::string>{"start"})) << "nothing of the boot runs past it";
}

TEST_F(GameRootBootTest, AMissingDefineKeyStopsTheBootWithOneMessageNamingEveryKey) {
  BrokenAssets assets;
  // The table keeps a single key, so all the other keys that the boot asks for are missing at
  // once.
  assets.Write("tables/Define.csv", "index,value\nversion_aos,1\n");
  engine::LogCapture log;
  engine::Engine engine(engine::EngineOptions{assets.root(), 1});
  Boot(engine, 200);
  ASSERT_NE(GameRoot::GetInstance(), nullptr);
  EXPECT_TRUE(GameRoot::GetInstance()->bootFailed());
  EXPECT_FALSE(GameRoot::LoadComplete());
  const std::vector<std::string> stops = BootStops(log);
  // One of the missing keys stands here for the whole list in the message. With no stop message
  // this loop checks nothing, and the count below is what fails.
  for (const std::string& stop : stops) EXPECT_NE(stop.find("camera_open_bag"), std::string::npos) << stop;
  EXPECT_EQ(stops.size(), 1u);
}

// A Define value the game cannot play with stops the boot as a missing key does, naming where it is.
TEST_F(GameRootBootTest, ADefineValueOutsideItsRangeOrOrderStopsTheBoot) {
  struct Case {
    const char* from;
    const char* to;
    const char* message;  // what the one boot error must say
  };
  // The first two values leave the range of their own column. The third, 20, fits a range of 0 to
  // 50 but is above the 15 of another row, so its message names the row and not a line. The
  // numbers 23 and 27 are positions in the shipped Define.csv, so a row inserted above them
  // changes the expected text. The comma that ends each search text makes it match the whole
  // value: 15 and not 150.
  const Case cases[] = {
      {"enemy_appear_max_time,15,", "enemy_appear_max_time,2147483647,",
       "Define.csv:23 column value: 2147483647 is above 50 (the column takes 0 to 50)"},
      {"player_attack_radious,450,", "player_attack_radious,0,", "Define.csv:27 column value: 0 is below 50"},
      {"enemy_appear_min_time,6,", "enemy_appear_min_time,20,",
       "Define.csv row enemy_appear_min_time column value: 20 is above enemy_appear_max_time 15"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    // The case before left its failed boot in the process-wide state.
    GameRoot::ResetProcessState();
    // A new copy for each case keeps the faults apart, so each boot meets exactly one.
    BrokenAssets assets;
    const auto file = std::filesystem::path(assets.root()) / "tables" / "Define.csv";
    std::ifstream in(file);
    std::string csv((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t at = csv.find(c.from);
    // If the shipped value has changed, the test stops here and does not go on to boot an unbroken
    // table.
    ASSERT_NE(at, std::string::npos);
    csv.replace(at, std::string(c.from).size(), c.to);
    assets.Write("tables/Define.csv", csv);
    engine::LogCapture log;
    engine::Engine engine(engine::EngineOptions{assets.root(), 1});
    Boot(engine, 200);
    ASSERT_NE(GameRoot::GetInstance(), nullptr);
    EXPECT_TRUE(GameRoot::GetInstance()->bootFailed());
    EXPECT_FALSE(GameRoot::LoadComplete());
    const std::vector<std::string> stops = BootStops(log);
    for (const std::string& stop : stops) EXPECT_NE(stop.find(c.message), std::string::npos) << stop;
    EXPECT_EQ(stops.size(), 1u);
  }
}

TEST_F(GameRootBootTest, ATableThatCannotBeReadStopsTheBootNamingTheFile) {
  BrokenAssets assets;
  const auto localize = std::filesystem::path(assets.root()) / "tables" / "Localize.csv";
  std::filesystem::remove(localize);
  // A folder in place of the file gives a path that exists but cannot be read as a table. Removing
  // the file alone would be a different fault with a message of its own.
  std::filesystem::create_directory(localize);
  engine::LogCapture log;
  engine::Engine engine(engine::EngineOptions{assets.root(), 1});
  Boot(engine, 200);
  ASSERT_NE(GameRoot::GetInstance(), nullptr);
  EXPECT_TRUE(GameRoot::GetInstance()->bootFailed()) << "a Korean player would see no text at all";
  EXPECT_FALSE(GameRoot::LoadComplete());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "the boot stopped: Tables: 1 of the listed design tables could "
                           "not be loaded: " +
                               localize.string() + " is a folder"));
}

TEST_F(GameRootBootTest, ALoadingOverlayThatFailsToLoadEndsItsWaitAtOnce) {
  BrokenAssets assets;
  // 1e999 is larger than a double can hold, which makes the template fail to load although the
  // file is there.
  assets.Write("templates/UI/Page/LoadingBasic.json", R"({"name": "LoadingBasic", "cost": 1e999})");
  engine::LogCapture log;
  engine::Engine engine(engine::EngineOptions{assets.root(), 1});
  Boot(engine, 300);  // 4.8 s of frames, well inside the overlay's 20 s time-out
  EXPECT_TRUE(GameRoot::LoadComplete()) << "the boot should go on as soon as the overlay's load has failed";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the loading overlay did not load"));
}

TEST_F(GameRootBootTest, AnOutdatedBuildHoldsTheBootUntilThePopupIsClosed) {
  prefs.SetInt("VexloLastVersion", 0);
  RootServices::Get().appVersion = "0.1.0";  // build 0, below version_aos 1
  engine::Engine engine;
  Boot(engine, 120);
  EXPECT_FALSE(GameRoot::LoadComplete()) << "the update popup holds the boot";
  auto popups = engine::FindObjectsOfType<PopupUpdate>();
  // Asserted, not just expected, because the lines below index the list.
  ASSERT_EQ(popups.size(), 1u);
  popups[0]->GoUpdate();
  for (int i = 0; i < 10; ++i) engine.StepFrame(0.016);
  EXPECT_FALSE(GameRoot::LoadComplete()) << "the store button alone does not end the wait";
  // Closing the popup is what ends the wait; the second call of Boot then supplies the frames for
  // the remaining steps.
  popups[0]->OnClickHide();
  Boot(engine, 120);
  EXPECT_TRUE(GameRoot::LoadComplete());
}

TEST_F(GameRootBootTest, ACurrentBuildShowsNoPopup) {
  prefs.SetInt("VexloLastVersion", 1);
  engine::Engine engine;
  Boot(engine);
  EXPECT_TRUE(GameRoot::LoadComplete());
  EXPECT_TRUE(engine::FindObjectsOfType<PopupUpdate>(true).empty());
}

TEST_F(GameRootBootTest, AServiceThatNeverAnswersDoesNotHoldTheBoot) {
  // Declared before the engine, so the fake outlives it and can still be reached while the engine
  // shuts down.
  test::FakeNetworkTime time;
  time.hang = true;
  RootServices::Get().Register<INetworkTime>(&time);
  engine::Engine engine;
  engine::test::FrameWallClock::Install(engine);  // the frames stand for real seconds here
  // 1200 frames of 0.016 s make 19.2 s, well past the 8 s limit on the network time.
  Boot(engine, 1200);
  EXPECT_TRUE(GameRoot::LoadComplete()) << "the network-time wait gives up after its time-out";
}

// Under a fixed step eight seconds of frames pass in a moment; the service still gets eight real seconds.
TEST_F(GameRootBootTest, AFixedStepBootWaitsForAServiceUntilItsWallTimeLimit) {
  test::FakeNetworkTime time;
  time.hang = true;
  RootServices::Get().Register<INetworkTime>(&time);
  engine::Engine engine;
  auto wall = std::make_unique<engine::ManualClock>();
  // The engine takes over the clock in the next line, so this reference is taken first; through it
  // the test can still move the wall time.
  engine::ManualClock& wallClock = *wall;
  engine.SetWallClock(std::move(wall));
  engine::LogCapture log;
  Boot(engine, 1200);  // 19 s of frames, no wall time
  EXPECT_FALSE(GameRoot::LoadComplete()) << "the boot gave up on the network time by frame time";
  EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "did not finish within"));
  // The wall time stands at 7.9 s, and the ten frames that follow do not move it.
  wallClock.Advance(7.9);
  Boot(engine, 10);
  EXPECT_FALSE(GameRoot::LoadComplete()) << "7.9 s of wall time are within the 8 s limit";
  // 7.9 s and 0.2 s make 8.1 s, past the limit, so the wait ends with a warning and the remaining
  // steps run in the frames below.
  wallClock.Advance(0.2);
  Boot(engine, 600);
  EXPECT_TRUE(GameRoot::LoadComplete());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "the network time did not finish within 8 s"));
}

}  // namespace
}  // namespace Quorvane
