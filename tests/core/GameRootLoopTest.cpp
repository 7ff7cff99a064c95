/*
 * Boots the game and steps its root frame by frame, checking what the loop does to systems,
 * services, scenes, popups and effects. The fixture registers fakes and a table of root systems
 * with RootServices, Boot steps an engine until the battle scene is up, and the tests then set a
 * time scale and advance time with Frames. Counting systems write into one shared Calls record,
 * which Boot clears so that boot frames leave no trace. The table and factories have to be in
 * place before the engine runs, because the root builds its systems from them during the boot.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/CoreComponents.h"
#include "core/EffectSystem.h"
#include "core/GameRoot.h"
#include "core/LoadingPages.h"
#include "core/PopupMessage.h"
#include "core/PopupUpdate.h"
#include "core/RootServices.h"
#include "core/SceneSystem.h"
#include "core/UISystem.h"
#include "core/effects/DamageTextEffect.h"
#include "core/effects/LuckTextEffect.h"
#include "core/effects/PlainEffectTypes.h"
#include "engine/assets/SceneManager.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Engine.h"
#include "engine/prefs/Preferences.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "platform/LocalNotificationService.h"
#include "platform/PlatformServices.h"
#include "tests/core/RootServiceFakes.h"
#include "tests/support/TempAssets.h"

namespace Quorvane {
namespace {

// What the root's frame loop did to the services it drives.
struct Calls {
  // Both maps are keyed by system name. Reading an absent name through operator[] gives 0, so a
  // system that has not run compares equal to an expected count of 0.
  std::map<std::string, int> updates;
  std::map<std::string, int> ticks;
  std::vector<std::string> tickOrder;
  std::vector<int64_t> tickFrames;  // one entry per ShopSystem tick
};

// One class stands in for all the counted systems. The phases requested in a system's table entry
// decide which of the two methods the root calls, and the name keeps the counts apart.
class CountingSystem final : public RootSystem {
 public:
  CountingSystem(std::string name, Calls& calls) : RootSystem(std::move(name)), calls_(calls) {}
  void Update() override { ++calls_.updates[Name()]; }
  void UpdateOneSecond() override {
    ++calls_.ticks[Name()];
    calls_.tickOrder.push_back(Name());
    // Frame numbers are recorded for one system alone: with four ticking systems, each tick's
    // frame would be listed four times and look like repeated ticks.
    if (Name() == "ShopSystem") calls_.tickFrames.push_back(engine::Time::frameCount());
  }

 private:
  // A reference to the fixture's record, so Boot can clear the counts by assigning a fresh Calls
  // while the systems go on writing to the same object.
  Calls& calls_;
};

constexpr double kFrame = 0.25;  // exact in binary: play times add up without drift

// A game booted on the shipped assets to the battle scene, with the driven services counting their calls.
// The boot runs at time scale 0, so no scaled time is counted before a test sets its own scale.
class GameRootLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RootServices& s = RootServices::Get();
    s.Reset();
    GameRoot::ResetProcessState();
    RegisterCoreComponents(engine::ComponentRegistry::Instance());
    // The fakes are assigned anew because the tick test calls SetUp again on the same fixture
    // object; their earlier records would otherwise carry over into its next case.
    data = test::FakePlayerData{};
    analytics = test::RecordingAnalytics{};
    s.Register<IRootPlayerData>(&data);
    prefs.Open(dir.path() / "prefs.json");
    s.preferences = &prefs;
    platformServices = std::make_unique<platform::PlatformServices>(dir.path() / "data");
    s.platform = platformServices.get();
    s.Register<IAnalytics>(&analytics);
    // The core's systems with counting ones in the frame loop's phases.
    using Entry = RootSystemEntry;
    // UISystem, EffectSystem and SceneSystem get no factory below, so tests that fetch them from
    // the root exercise the real ones. The OneSecond numbers 1 to 4 follow the order the tick test
    // expects: shop, ads ability, timer, notification.
    s.SetRootSystems({Entry::Named("UISystem"), Entry::Named("UserDataSystem").EveryFrame(),
                      Entry::Named("EffectSystem"), Entry::Named("PluginSystem").EveryFrame(),
                      Entry::Named("SceneSystem"), Entry::Named("ShopSystem").Initialize(1).OneSecond(1),
                      Entry::Named("AdsAbilitySystem").OneSecond(2), Entry::Named("GameSpeedSystem").AfterTheTick(),
                      Entry::Named("WeaponSystem").EveryFrame(), Entry::Named("TimerSystem").OneSecond(3),
                      Entry::Named("GameNotificationSystem").OneSecond(4)});
    for (const char* name : {"UserDataSystem", "PluginSystem", "WeaponSystem", "ShopSystem", "AdsAbilitySystem",
                             "TimerSystem", "GameNotificationSystem", "GameSpeedSystem"}) {
      // The factory runs later, during the boot, so it captures the name pointer by value; the
      // pointer stays valid because it refers to a string literal. The captured fixture supplies
      // the shared Calls record.
      s.SetFactory(name, [this, name] { return std::make_unique<CountingSystem>(name, calls); });
    }
  }
  void TearDown() override {
    // The engine goes first, while the services and fakes its objects were given are still
    // registered. The singleton registry is reset last because it outlives this fixture and was
    // handed addresses of the fixture's members.
    engine.reset();
    GameRoot::ResetProcessState();
    RootServices::Get().Reset();
  }

  // Returns the running root, which the caller does not own and which may be null if the boot
  // failed. The time scale stays at 0 afterwards, so a test that needs game time must set its own.
  GameRoot* Boot() {
    engine = std::make_unique<engine::Engine>();
    engine::Time::SetTimeScale(0);
    engine->scenes().LoadSceneAsync("Start", engine::LoadSceneMode::Single);
    // The bound of 600 frames, 9.6 s at 0.016 s each, turns a stuck boot into a failed check
    // instead of an endless loop.
    for (int i = 0; i < 600; ++i) {
      engine->StepFrame(0.016);
      if (GameRoot::LoadComplete() && engine->scenes().FindScene("InGameTycoon")) break;
    }
    GameRoot* root = GameRoot::GetInstance();
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and cannot
    // be used in a function that returns a pointer.
    EXPECT_TRUE(GameRoot::LoadComplete()) << "the game should have booted";
    // Only the call counts and the analytics events start afresh here. The player data fake keeps
    // what the boot did to it, so a test on its counters has to read a baseline first.
    calls = Calls{};
    analytics.events.clear();
    return root;
  }

  void Frames(int n, double dt = kFrame) {
    for (int i = 0; i < n; ++i) engine->StepFrame(dt);
  }

  // Declared first and therefore destroyed last, after the preferences and platform services that
  // were given paths inside it.
  engine::test::TempDir dir;
  engine::Preferences prefs;
  std::unique_ptr<platform::PlatformServices> platformServices;
  test::FakePlayerData data;
  test::RecordingAnalytics analytics;
  Calls calls;
  std::unique_ptr<engine::Engine> engine;
};

TEST_F(GameRootLoopTest, TheOneSecondTickRunsOnScaledTimeAtMostOncePerFrame) {
  struct Case {
    float timeScale;
    int ticks;        // in 40 frames of 0.25 s
    float stageTime;  // scaled seconds counted for play mode Main
  };
  // The tick of a frame's time comes on a later frame: 10 scaled seconds give 9 ticks within the 40 frames.
  const Case cases[] = {{0, 0, 0}, {1, 9, 10}, {3, 29, 30}};
  // Each case needs its own boot, since play time and tick progress would otherwise run on from
  // the case before. At scale 3 a frame adds 0.75 s, so 40 frames count 30 s.
  for (const Case& c : cases) {
    SCOPED_TRACE("time scale " + std::to_string(c.timeScale));
    GameRoot* root = Boot();
    ASSERT_NE(root, nullptr);
    engine::Time::SetTimeScale(c.timeScale);
    Frames(40);
    EXPECT_EQ(calls.ticks["ShopSystem"], c.ticks);
    // A set drops duplicates, so the sizes differ as soon as two ticks share a frame number.
    EXPECT_EQ(std::set<int64_t>(calls.tickFrames.begin(), calls.tickFrames.end()).size(), calls.tickFrames.size())
        << "never two ticks in one frame";
    for (const char* name : {"AdsAbilitySystem", "TimerSystem", "GameNotificationSystem"}) {
      EXPECT_EQ(calls.ticks[name], c.ticks) << name;
    }
    for (const char* name : {"UserDataSystem", "PluginSystem", "WeaponSystem", "GameSpeedSystem"}) {
      EXPECT_EQ(calls.updates[name], 40) << name << " works every frame, whatever the time scale";
    }
    EXPECT_FLOAT_EQ(root->logStageTime, c.stageTime);
    // Without ticks the order list is empty, and taking its first four entries would read past the
    // end.
    if (c.ticks > 0) {
      EXPECT_EQ(std::vector<std::string>(calls.tickOrder.begin(), calls.tickOrder.begin() + 4),
                (std::vector<std::string>{"ShopSystem", "AdsAbilitySystem", "TimerSystem", "GameNotificationSystem"}));
    }
    // Tearing down before the next Boot matters: assigning a new engine there would construct it
    // while the old one was still alive. The final SetUp leaves a complete fixture for gtest's own
    // TearDown.
    TearDown();
    SetUp();
  }
}

TEST_F(GameRootLoopTest, ALongFrameTicksOnTheFollowingFramesOneAtATime) {
  Boot();
  // Raised above 2.5 so that the long frame is not cut down to a smaller step.
  engine->time().maxDeltaTime = 5;
  engine::Time::SetTimeScale(1);
  std::vector<int> perFrame;
  int before = 0;
  // The 2.5 s frame ticks nothing itself but leaves two whole seconds owed, paid one per frame by
  // the next two. About 0.54 s is then left after the last frame, too little for a third tick.
  for (double dt : {2.5, 0.01, 0.01, 0.01, 0.01}) {
    engine->StepFrame(dt);
    perFrame.push_back(calls.ticks["ShopSystem"] - before);
    before = calls.ticks["ShopSystem"];
  }
  EXPECT_EQ(perFrame, (std::vector<int>{0, 1, 1, 0, 0}));
}

TEST_F(GameRootLoopTest, PauseSavesAtOnceUnlessTheServiceHubDoesIt) {
  Boot();
  const int saves = data.immediateSaves;
  engine->SetApplicationPause(true);
  EXPECT_EQ(data.immediateSaves, saves + 1) << "a pause must not lose progress";

  test::RecordingPlugin hub;
  RootServices::Get().Register<IPluginService>(&hub);
  // The same pause is sent again with a plugin service registered. The save count has to stay at
  // its value from the first pause, which shows that the root now leaves saving to the hub.
  engine->SetApplicationPause(true);
  engine->SetApplicationPause(false);
  EXPECT_EQ(hub.pauses, (std::vector<bool>{true, false})) << "the service hub hears pause and resume first";
  EXPECT_EQ(data.immediateSaves, saves + 1) << "the hub saves itself";
}

TEST_F(GameRootLoopTest, AHeartBeatNeedsTenSecondsOfPlayAndCountsUp) {
  GameRoot* root = Boot();
  data.wave = 4;
  engine::Time::SetTimeScale(1);
  Frames(39);  // 9.75 s
  engine->SetApplicationPause(true);
  EXPECT_TRUE(analytics.Named("heart_beat").empty()) << "9.75 s of play sends no heart-beat";
  engine->SetApplicationPause(false);
  // The kept 9.75 s is what lets a single further frame reach exactly 10 s below; a reset here
  // would hold the heart-beat back.
  EXPECT_FLOAT_EQ(root->logStageTime, 9.75f) << "without a battle mode object the resume keeps the play time";

  Frames(1);
  engine->SetApplicationPause(true);
  // The second pause, with no play in between, sends another beat, so the counter can be seen
  // going from 1 to 2.
  engine->SetApplicationPause(true);
  const auto beats = analytics.Named("heart_beat");
  ASSERT_EQ(beats.size(), 2u);
  const QvParameters& p = beats[0]->params;
  ASSERT_EQ(p.size(), 5u);
  EXPECT_EQ(p[0].key, "stage");
  EXPECT_EQ(p[0].value, 1);
  EXPECT_EQ(p[1].key, "count");
  EXPECT_EQ(p[1].strvalue, "1") << "the first heart-beat of a process is number 1";
  EXPECT_EQ(p[2].key, "time");
  EXPECT_EQ(p[2].value, 10);
  EXPECT_EQ(p[3].key, "no_ads");
  EXPECT_EQ(p[3].value, 0);
  EXPECT_EQ(p[4].key, "wave");
  EXPECT_EQ(p[4].value, 4);
  EXPECT_EQ(beats[1]->params[1].strvalue, "2");
}

TEST_F(GameRootLoopTest, ResumeWithABattleOpenResetsPlayTimeAndClearsReminders) {
  GameRoot* root = Boot();
  test::FakeInGameHost battle;
  test::FakeTutorial tutorial;
  test::RecordingPlugin hub;
  RootServices& services = RootServices::Get();
  services.Register<IInGameHost>(&battle);
  services.Register<ITutorial>(&tutorial);
  services.Register<IPluginService>(&hub);
  // The cast to a reference throws std::bad_cast if the platform supplies another notification
  // service, so the test fails here instead of working on a null pointer.
  auto& reminders = dynamic_cast<platform::LocalNotificationService&>(platformServices->notifications());
  reminders.RegisterChannel({"Quorvane", "Quorvane", "Reminders"});
  reminders.RequestPermission([](bool) {});
  engine::Time::SetTimeScale(1);
  // Puts 2 s on the play clock, so that the zero expected after the first resume proves a reset.
  Frames(8);

  struct Case {
    bool tutorialRunning;
    int adRequests;
  };
  // The hub's request count is a running total that is not cleared between cases. The first resume
  // brings it to 1, and the expected 1 in the tutorial case means that no request was added.
  const Case cases[] = {{false, 1}, {true, 1}};
  for (const Case& c : cases) {
    tutorial.active = c.tutorialRunning;
    const int touchClears = battle.touchClears;
    reminders.Schedule({"Quorvane", "title", "text", "", "", 60});
    engine->SetApplicationPause(true);
    // Checked between pause and resume, so the empty list afterwards can be credited to the resume
    // and not to the pause.
    ASSERT_FALSE(reminders.scheduled().empty());
    engine->SetApplicationPause(false);
    EXPECT_TRUE(reminders.scheduled().empty()) << "resume cancels the scheduled reminders";
    EXPECT_FLOAT_EQ(root->logStageTime, 0);
    EXPECT_EQ(hub.rewardedAdRequests, c.adRequests) << (c.tutorialRunning ? "no ad request while a tutorial runs" : "");
    EXPECT_EQ(battle.touchClears, touchClears + 1) << "the resume clears the battle camera's touch";
  }
}

TEST_F(GameRootLoopTest, APlayModeSwitchKeepsTheRootAndItsRoutines) {
  GameRoot* root = Boot();
  ASSERT_NE(root, nullptr);
  test::FakeTutorial tutorial;
  RootServices::Get().Register<ITutorial>(&tutorial);
  auto* effects = root->Get<EffectSystem>();
  ASSERT_NE(effects, nullptr) << "the root builds the effect system itself";
  engine::Time::SetTimeScale(1);
  engine::Scene* before = engine->scenes().FindScene("InGameTycoon");

  // Same mode with the last argument false: no tutorial clear and the same scene object as before.
  // The later call differs in passing true, which loads the scene again although the mode is
  // unchanged.
  root->ChangeGameType(GameType::Main, false, nullptr, false);
  Frames(4);
  EXPECT_EQ(tutorial.clears, 0) << "switching to the current mode does nothing";
  EXPECT_EQ(engine->scenes().FindScene("InGameTycoon"), before);

  // One effect handed out and one idle in its pool, both left over from the old scene.
  engine::Ref<HealEffect> shown, idle;
  effects->MultiPlay<HealEffect>({0, 0, 0}, [&](HealEffect* e) { shown = e; });
  effects->MultiPlay<HealEffect>({0, 0, 0}, [&](HealEffect* e) { idle = e; });
  Frames(2);
  ASSERT_TRUE(shown && idle);
  effects->ReturnMultiEffect(idle.Get());
  bool scaled = false, real = false, loaded = false;
  // Both waits start before the reload and are still pending when it finishes, so their callbacks
  // at the end show that the root's routines survived it.
  root->WaitTimeAndCallback(1.0f, [&] { scaled = true; });
  root->WaitRealTimeAndCallback(1.0f, [&] { real = true; });
  root->ChangeGameType(
      GameType::Main, false, [&] { loaded = true; }, true);
  // At most 20 steps of 0.01 s, or 0.2 s in all, which keeps both 1 s waits from ending during the
  // load.
  for (int i = 0; i < 20 && !loaded; ++i) engine->StepFrame(0.01);
  ASSERT_TRUE(loaded) << "the battle scene loads again";
  EXPECT_EQ(tutorial.clears, 1);
  EXPECT_EQ(GameRoot::GetInstance(), root) << "the root outlives the scene load";
  EXPECT_TRUE(shown && idle) << "effects live under the root and outlive the load";
  Frames(2);  // 0.5 s of scaled time after the load
  // The references turn false once their effects are destroyed, so this covers the handed-out
  // effect as well as the idle one.
  EXPECT_FALSE(shown || idle) << "pooled effects are cleared 0.5 s after the load";
  EXPECT_EQ(effects->HandedOutCount(), 0u);
  EXPECT_EQ(effects->IdleCount<HealEffect>(), 0u);
  Frames(3);
  EXPECT_TRUE(scaled);
  EXPECT_TRUE(real);
}

TEST_F(GameRootLoopTest, TheStageWaitCountsScaledTimeAndStopsByItsHandle) {
  GameRoot* root = Boot();
  int ran = 0, stoppedRan = 0;
  root->WaitStageAndCallback(1.0f, [&] { ++ran; });
  engine::RoutineHandle stopped = root->WaitStageAndCallback(1.0f, [&] { ++stoppedRan; });
  // Eight frames are 2 s of unscaled time, twice the wait, so a wait running on real time would
  // have fired by now.
  Frames(8);  // the boot left the time scale at 0
  EXPECT_EQ(ran, 0) << "no game time has passed";
  stopped.Stop();
  engine::Time::SetTimeScale(1);
  // 0.75 s of game time, still short of the 1 s wait; the two frames after it bring the total to
  // 1.25 s.
  Frames(3);
  EXPECT_EQ(ran, 0);
  Frames(2);
  EXPECT_EQ(ran, 1) << "the callback runs after 1 s of game time";
  EXPECT_EQ(stoppedRan, 0) << "a stopped wait never runs its callback";
}

TEST_F(GameRootLoopTest, TheSceneUnloadRunsItsCallbackOnceTheBattleSceneIsGone) {
  GameRoot* root = Boot();
  auto* scenes = root->Get<SceneSystem>();
  ASSERT_NE(scenes, nullptr);
  ASSERT_NE(scenes->curLoadInstance(), nullptr) << "the boot loaded the battle scene through the scene loader";
  bool unloaded = false;
  scenes->UnLoadScene([&] { unloaded = true; });
  for (int i = 0; i < 5 && !unloaded; ++i) Frames(1);
  ASSERT_TRUE(unloaded);
  EXPECT_EQ(engine->scenes().FindScene("InGameTycoon"), nullptr);
  EXPECT_EQ(scenes->curLoadInstance(), nullptr);
  EXPECT_EQ(GameRoot::GetInstance(), root) << "the root outlives the unload";

  bool again = false;
  scenes->UnLoadScene([&] { again = true; });
  // No frame is stepped between the call and this check, so the callback must have run inside
  // UnLoadScene itself.
  EXPECT_TRUE(again) << "with nothing loaded the callback runs at once";
}

TEST_F(GameRootLoopTest, TheMainCanvasRectangleIsTheRootCanvasOfTheUI) {
  GameRoot* root = Boot();
  engine::Canvas* canvas = root->GetMainCanvas();
  ASSERT_NE(canvas, nullptr);
  ASSERT_NE(root->GetMainCanvasTR(), nullptr) << "the banner ad needs the main canvas's rectangle";
  EXPECT_EQ(root->GetMainCanvasTR(), canvas->transform());
}

TEST_F(GameRootLoopTest, TheBootKeepsItsLoadingCoverAndGivesTheEffectsTheirLayers) {
  GameRoot* root = Boot();
  ASSERT_NE(root, nullptr);
  ASSERT_TRUE(root->Loading) << "the boot's overlay is the LoadingBasic of its template";
  EXPECT_EQ(root->Loading->gameObject()->parent(), root->MainUITrans->gameObject());
  EXPECT_TRUE(root->Loading->FullScreen->activeSelf()) << "the boot shows the full-screen cover";
  EXPECT_FALSE(root->Loading->Spinner->activeSelf());

  auto* effects = root->Get<EffectSystem>();
  // The three effect types are chosen because each belongs under a different parent: the main UI,
  // the world canvas and the root object.
  engine::Ref<Effect> inUi, inWorld, inRoot;
  effects->MultiPlay<LuckTextEffect>({}, [&](LuckTextEffect* e) { inUi = e; });
  effects->MultiPlay<DamageTextEffect>({}, [&](DamageTextEffect* e) { inWorld = e; });
  effects->MultiPlay<HealEffect>({}, [&](HealEffect* e) { inRoot = e; });
  Frames(2);
  ASSERT_TRUE(inUi && inWorld && inRoot);
  EXPECT_EQ(inUi->gameObject()->parent(), root->MainUITrans->gameObject());
  EXPECT_EQ(inWorld->gameObject()->parent(), root->WorldCanvas->gameObject());
  EXPECT_EQ(inRoot->gameObject()->parent(), root->gameObject());
}

TEST_F(GameRootLoopTest, PlayTimeCountsForTheCurrentModeAndEventSwitchesTheContainer) {
  GameRoot* root = Boot();

  engine::Time::SetTimeScale(1);
  root->ChangeGameType(GameType::Event, true, nullptr, false);
  Frames(4);
  // Comparing the whole list also shows that the container was switched exactly once since SetUp,
  // boot included.
  EXPECT_EQ(data.dataModes, std::vector<int>{2}) << "play mode Event uses the event container";
  EXPECT_FLOAT_EQ(root->logEventTime, 1.0f);
  // Stays at zero because the boot counted no scaled time and the second played here went to the
  // event clock.
  EXPECT_FLOAT_EQ(root->logStageTime, 0.0f);
}

TEST_F(GameRootLoopTest, TheNoPopupWaitRunsOnceTheLastPopupHasClosed) {
  using Message = PopupMessage;
  GameRoot* root = Boot();
  auto* ui = root->Get<UISystem>();
  ASSERT_NE(ui, nullptr) << "the root builds the screen manager itself";
  ui->OpenUI<Message>();
  Frames(2);
  ASSERT_EQ(ui->GetOpenPopupCount(), 1);
  EXPECT_EQ(ui->GetUI<Message>()->gameObject()->parent(), root->MainUITrans->gameObject());
  bool ran = false;
  root->WaitNoPopupCallback([&] { ran = true; });
  // The wait was registered while the popup was open and has to hold for as long as it stays open,
  // here three frames.
  Frames(3);
  EXPECT_FALSE(ran);
  ui->GetUI<Message>()->Hide();
  Frames(1);
  EXPECT_TRUE(ran);
}

TEST_F(GameRootLoopTest, TheForcedUpdatePopupOpensThroughTheScreenManager) {
  // Boot is not used, because it expects loading to complete, while this boot must stop at the
  // popup. Preference and version are set before the engine exists so that the boot sees them.
  prefs.SetInt("VexloLastVersion", 0);
  RootServices::Get().appVersion = "0.1.0";  // build 0, below version_aos 1
  engine = std::make_unique<engine::Engine>();
  engine->scenes().LoadSceneAsync("Start", engine::LoadSceneMode::Single);
  Frames(120, 0.016);
  // After 120 frames the boot is still held. Stopping here if it is not avoids reading a popup
  // that was not opened.
  ASSERT_FALSE(GameRoot::LoadComplete());
  GameRoot* root = GameRoot::GetInstance();
  auto* ui = root->Get<UISystem>();
  PopupUpdate* popup = ui->GetUI<PopupUpdate>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->gameObject()->parent(), root->MainUITrans->gameObject());
  EXPECT_EQ(popup->canvas()->sortingLayerName, "Popup");
  EXPECT_EQ(popup->canvas()->sortingOrder, 30001);
  EXPECT_EQ(ui->GetOpenPopupCount(), 1);
  ASSERT_TRUE(popup->closeBtn);
  popup->closeBtn->Invoke();
  Frames(200, 0.016);
  EXPECT_TRUE(GameRoot::LoadComplete()) << "closing the popup lets the boot go on";
  // The closed popup is deactivated, not destroyed, which is why the pointer taken before closing
  // can still be read.
  EXPECT_FALSE(popup->gameObject()->activeSelf());
  EXPECT_EQ(ui->GetOpenPopupCount(), 0);
}

}  // namespace
}  // namespace Quorvane
