// Waves played headlessly on the booted game, on the manual clock with a seeded random source: spawning,
// the kills, the drops' flight, the night and its visitor, the last wave, and the enemies' own rules (debuffs,
// poison, the revival hooks, boss rewards) on live pooled enemies.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "battle/BagScreensStandIn.h"
#include "battle/BattleServices.h"
#include "battle/EnemyUnitBase.h"
#include "battle/IBattlePlayer.h"
#include "battle/InGameBattle.h"
#include "battle/InGameEnemyHpProgress.h"
#include "battle/InGameHpProgressMiddle.h"
#include "battle/InGamePlayerBuffValue.h"
#include "battle/LongDistanceEnemy.h"
#include "battle/StandInScreens.h"
#include "battle/WaveProgressWatch.h"
#include "core/Config.h"
#include "core/CsvDocument.h"
#include "core/Tables.h"
#include "core/effects/DamageTextEffect.h"
#include "data/InGamePlayerData.h"
#include "data/tables/WaveInfo.h"
#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/random/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "tests/battle/BattleTestSupport.h"
#include "tests/support/TempAssets.h"

namespace Quorvane {
namespace {

using State = EnemyUnitBase::UnitState;
using Status = Config::WeaponStatusType;

// The stand-in bag, with the night raises and the tray's weapons recorded.
class RecordingBag final : public IBagScreens {
 public:
  std::vector<bool> nights;  // isfirst of each NightOpenBag
  // Counts the drops that reached the tray. The call is not passed on to the inner bag, so the
  // tray itself stays empty.
  int weapons = 0;

  void OpenMergeInventoryInit() override { inner_.OpenMergeInventoryInit(); }
  void OpenMergeInventoryReStart() override { inner_.OpenMergeInventoryReStart(); }
  bool IsMergeInventoryLoaded() const override { return inner_.IsMergeInventoryLoaded(); }
  void HideMergeInventory() override { inner_.HideMergeInventory(); }
  void NightOpenBag(bool isfirst) override {
    nights.push_back(isfirst);
    inner_.NightOpenBag(isfirst);
  }
  void EnemyKillAddWeapon(int32_t, int32_t) override { ++weapons; }
  void SetSelectWeapon(int32_t, int32_t) override {}
  void SetFirstStart() override {}
  BtnState CurBtnState() const override { return inner_.CurBtnState(); }
  void OpenStartBuff(std::function<void()> onClose) override { inner_.OpenStartBuff(std::move(onClose)); }
  void OpenTutorialInGameMerge(std::function<void()> onClose) override {
    inner_.OpenTutorialInGameMerge(std::move(onClose));
  }
  void OpenSuppliesSelected(std::function<void()> onClose) override {
    ++supplyPicks;
    inner_.OpenSuppliesSelected(std::move(onClose));
  }
  void OpenWaveShop(std::function<void()> onClose) override { inner_.OpenWaveShop(std::move(onClose)); }
  void OpenRevival() override { inner_.OpenRevival(); }
  void OpenStageResult(bool issuccess) override {
    ++results;
    inner_.OpenStageResult(issuccess);
  }
  void HideRunPopups() override { inner_.HideRunPopups(); }

  int supplyPicks = 0;
  int results = 0;

 private:
  // Does the real work of the screens. Replacing the whole recorder in Boot replaces this too, so
  // no screen state is carried into the next boot.
  BagScreensStandIn inner_;
};

// A player's unit that only records what reaches it.
class RecordingPlayer final : public IBattlePlayer {
 public:
  // Either callback may stay empty, and then the event is dropped.
  std::function<void(double)> onDamage;
  std::function<void()> onThrow;

  void PlayerDamage(double damage, EnemyUnitBase&) override {
    if (onDamage) onDamage(damage);
  }
  void EnemyThrow(EnemyUnitBase&) override {
    if (onThrow) onThrow();
  }
  void PlayerRevival() override {}
  void PlayerInit() override {}
};

// Boots a real game for each test and offers helpers to spawn, kill and play on. Tests either play
// a wave through NextStartWave and PlayUntil, or set the wave index by hand and call Spawn to get
// single enemies without the wave's timer.
class WaveScenarioTest : public test::BattleGame {
 protected:
  void SetUp() override { Boot(); }
  // Boots the game (on a copy of the assets when given) into the new player's first battle.
  void Boot(const std::string& assetsDir = {}) {
    // Boot may run again within a test, so the recorder is withdrawn, emptied and registered anew
    // after the launch. All its counts therefore start at zero with every boot.
    BattleServices::Get().Withdraw<IBagScreens>(&bag);
    bag = RecordingBag{};
    Launch(assetsDir);
    BattleServices::Get().Register<IBagScreens>(&bag);
    // The new player's first battle is on, at night on wave 0 of stage 1.
    ASSERT_TRUE(StepUntil([this] { return player().StageData().IsStartBattle.Value(); }));
    ASSERT_NE(battle(), nullptr);
    // The tutorial screen needs this time to come up. Closing it raises the bag once, so
    // bag.nights already holds one true after Boot, and tests clear the list or compare with a
    // size they saved.
    StepSeconds(1.5);
    CloseShown<standin::PopupTutorialInGameMerge>();
    // Seeded after the boot, so that random draws made while booting cannot shift those of the
    // waves.
    engine::Random::Seed(20260101);
  }
  void TearDown() override {
    // The service keeps a plain pointer to a member of this fixture, so it is withdrawn before the
    // game goes down.
    BattleServices::Get().Withdraw<IBagScreens>(&bag);
    BattleGame::TearDown();
  }

  // Looked up on every call, because a second Boot or a missing stage object would leave a stored
  // pointer stale.
  InGameBattle* battle() const { return stageObject() != nullptr ? stageObject()->GetBattle() : nullptr; }
  StageData& stage() const { return player().StageData(); }

  template <class T>
  void CloseShown() {
    T* screen = screens()->GetUI<T>();
    if (screen != nullptr && screen->gameObject()->activeSelf()) screen->Hide();
  }

  // An enemy in its death clip still counts as long as it is on the list and its object is active.
  // A Ref whose object is gone yields null and is skipped.
  bool AnyLiveEnemy() const {
    for (const auto& ref : battle()->GetActiveEnemyUnitList()) {
      const EnemyUnitBase* unit = ref.Get();
      if (unit != nullptr && unit->gameObject()->activeSelf()) return true;
    }
    return false;
  }

  // Every enemy that can be hit takes a killing hit.
  void KillLiveEnemies() {
    // A copy, because a killing hit can change the battle's own list while this loop walks it.
    const auto live = battle()->GetActiveEnemyUnitList();
    for (const auto& ref : live) {
      EnemyUnitBase* unit = ref.Get();
      // An enemy already waiting for its death is left out, so no enemy is killed twice. The false
      // in the hit keeps the critical roll out, so the kills draw no random number for it.
      if (unit != nullptr && unit->gameObject()->activeSelf() && !unit->IsDeathWaitCheck)
        unit->Damage(1e9, Status::Damage, 0, false, 0);
    }
  }

  // Plays the current wave: kills as enemies come, until done() holds. Night must never fall while an
  // enemy of the wave is still alive or on its way.
  bool PlayUntil(const std::function<bool()>& done, double maxSeconds = 60) {
    // The order inside a frame matters: kills first, then popups, then the step, and done() last.
    // An enemy that arrives in the very frame that satisfies done() is therefore still alive when
    // the call returns. False means that maxSeconds of frames passed first.
    for (double t = 0; t < maxSeconds; t += kFrame) {
      KillLiveEnemies();
      // The run goes on only from the close callbacks of these screens, so leaving one open would
      // hold back the night and run into the time limit.
      CloseShown<standin::PopupSuppliesSelected>();
      CloseShown<standin::PopupWaveShop>();
      game->StepFrame(kFrame);
      // Tested after every frame and not just at the end, so a night that falls too early for a
      // single frame is noticed. Callers start the wave first, which ends the previous night.
      if (stage().IsNightProperty.Value()) {
        EXPECT_FALSE(AnyLiveEnemy()) << "night fell while an enemy of the wave was alive";
        EXPECT_EQ(battle()->PendingEnemyCount(), 0) << "night fell while an enemy was on its way";
      }
      if (done()) return true;
    }
    return false;
  }

  // A live enemy of the id, built or taken from the pool, once it has come.
  EnemyUnitBase* Spawn(int32_t enemyidx, int32_t order = 1) {
    // The enemy may arrive some frames after the request, so the arrival is seen by the list
    // growing, and the newest entry is the answer. This holds only while no other enemy joins or
    // leaves during the wait. Null means that none came, and callers assert on it.
    const size_t before = battle()->GetActiveEnemyUnitList().size();
    battle()->CreateEnemy(enemyidx, order);
    StepUntil([&] { return battle()->GetActiveEnemyUnitList().size() > before; }, 30);
    if (battle()->GetActiveEnemyUnitList().size() <= before) return nullptr;
    return battle()->GetActiveEnemyUnitList().back().Get();
  }

  RecordingBag bag;
};

TEST_F(WaveScenarioTest, StageOneWaveOneFromTheFirstSpawnToTheNight) {
  // Drops the entry that the tutorial left, since the loop below runs until the list is no longer
  // empty.
  bag.nights.clear();
  std::vector<int> orders;
  battle()->NextStartWave();
  EXPECT_EQ(stage().WaveIdxProperty.Value(), 1);
  EXPECT_FALSE(stage().IsNightProperty.Value());
  EXPECT_EQ(stage().WaveStartUnitCount, 4);

  double lastKill = -1;
  double nightAt = -1;
  double t = 0;
  for (; t < 30 && bag.nights.empty(); t += kFrame) {
    // Looks at the enemies before they are killed in the same frame, so each one is noted exactly
    // once, in the order of arrival, and lastKill ends up as the time of the fourth kill.
    for (const auto& ref : battle()->GetActiveEnemyUnitList()) {
      EnemyUnitBase* unit = ref.Get();
      if (unit == nullptr || !unit->gameObject()->activeSelf() || unit->IsDeathWaitCheck) continue;
      orders.push_back(unit->UnitCountOrder);
      EXPECT_EQ(unit->GetEnemyIdx(), 1) << "wave 1 draws only the first enemy of the list";
      lastKill = t;
    }
    KillLiveEnemies();
    game->StepFrame(kFrame);
    // Only the first night frame is taken. The loop goes on after it until the bag rises, so t
    // then holds the time of the bag.
    if (nightAt < 0 && stage().IsNightProperty.Value()) {
      nightAt = t;
      EXPECT_FALSE(AnyLiveEnemy());
      EXPECT_EQ(bag.weapons, 3) << "three drops flew and reached the tray before night fell";
    }
  }
  EXPECT_EQ(orders, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(stage().WaveDeathCountProerty.Value(), 4);
  ASSERT_GE(nightAt, 0) << "night fell";
  // The last kill's death clip (0.6 s), then the drops fly (1 s); the bag rises 1 s after nightfall.
  EXPECT_GE(nightAt - lastKill, 1.0);
  // The two steps add up to 0.6 + 1.0 = 1.6 s, which leaves 0.4 s for frames and the start of the
  // clip.
  EXPECT_LE(nightAt - lastKill, 2.0);
  ASSERT_EQ(bag.nights, std::vector<bool>{false});
  EXPECT_NEAR(t - nightAt, 1.0, 0.1);
  EXPECT_EQ(test::CountEvents(events, "m_wave_clear"), 1);

  // Far longer than the steps between a last kill and the bag, so a second night started by a
  // leftover timer would show up here.
  StepSeconds(12);
  EXPECT_EQ(bag.nights.size(), 1u) << "exactly one night follows the wave";
  EXPECT_EQ(test::CountEvents(events, "m_wave_clear"), 1);
  EXPECT_TRUE(battle()->IsWaitWave);
}

TEST_F(WaveScenarioTest, ARunEndedBetweenItsWaveAndItsNightRunsNoLaterStep) {
  struct Case {
    const char* when;
    bool night;  // whether night has fallen when the run ends
  };
  const Case cases[] = {{"while the drops fly", false}, {"in the night's first second", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    // Each case ends its run for good, so it needs a game of its own. SetUp's boot is simply
    // replaced.
    Boot();
    const size_t nights = bag.nights.size();
    battle()->NextStartWave();
    // The run is brought to its moment in two steps: first the wave must be all spawned with the
    // watch for its end running, then that watch must have ended. Without the first step the
    // second condition would already hold before the watch had begun.
    ASSERT_TRUE(PlayUntil([&] { return battle()->IsWaitWave && battle()->IsWaveClearWatching(); }));
    ASSERT_TRUE(
        PlayUntil([&] { return !battle()->IsWaveClearWatching() && stage().IsNightProperty.Value() == c.night; }));
    events.clear();
    battle()->StageClear();
    // Six seconds cover the drops' flight, the nightfall and the second until the bag rises, so
    // every step still pending from the ended run would have come due.
    StepSeconds(6);
    EXPECT_EQ(stage().IsNightProperty.Value(), c.night) << "no night falls for an ended run";
    EXPECT_EQ(bag.nights.size(), nights) << "nor does its bag rise";
    EXPECT_EQ(bag.supplyPicks, 0);
    EXPECT_FALSE(Shown<standin::PopupWaveShop>());
  }
}

TEST_F(WaveScenarioTest, AWaveOfOneEnemyWithoutADropGetsExactlyOneNight) {
  // The change is made in a copy of the assets, so the source tables stay as they are for the
  // other tests.
  engine::test::TempDir assets;
  std::filesystem::copy(DUNECRAWL_SOURCE_ASSETS, assets.path(), std::filesystem::copy_options::recursive);
  const std::filesystem::path waves = assets.path() / "tables" / "WaveInfo.csv";
  std::string csv;
  {
    // Read as binary so that the line ends stay as they are in the file. The inner block closes
    // the stream before the table is written.
    std::ifstream in(waves, std::ios::binary);
    csv.assign(std::istreambuf_iterator<char>(in), {});
  }
  // The line break at both ends pins a whole row. Without the first one the text would also match
  // the tail of a row such as wave 11 with the same values.
  const std::string four = "\n1,10;0;0;0;0,4\n";
  const size_t at = csv.find(four);
  ASSERT_NE(at, std::string::npos);
  csv.replace(at, four.size(), "\n1,10;0;0;0;0,1\n");
  assets.Write("tables/WaveInfo.csv", csv);
  Boot(assets.str());

  const size_t nights = bag.nights.size();
  battle()->NextStartWave();
  int spawned = 0;
  ASSERT_TRUE(PlayUntil([&] {
    // Noted in every frame up to the night, so the two checks below can tell an enemy that came
    // during the wave from one that came after it.
    spawned = static_cast<int>(battle()->GetEnemyUnitList().size());
    return bag.nights.size() > nights;
  })) << "the night after a wave of one enemy, which dropped nothing";
  EXPECT_EQ(stage().WaveStartUnitCount, 1);
  // With one enemy and no drop, the kill alone has to bring the night. The wait shows that the
  // spawn timer and the end of the wave do not each bring one.
  StepSeconds(8);
  EXPECT_EQ(bag.nights.size(), nights + 1) << "exactly one night";
  EXPECT_EQ(spawned, 1);
  EXPECT_EQ(battle()->GetEnemyUnitList().size(), 1u) << "the timer spawns nothing past the wave's one enemy";
  EXPECT_EQ(bag.weapons, 0);
}

TEST_F(WaveScenarioTest, AWholeShortStageReachesItsLastWaveUnlocksTheNextAndOpensTheResult) {
  ASSERT_EQ(stage().StageIdx, 1);
  ASSERT_EQ(battle()->LastWaveIdx, 5);
  for (int wave = 1; wave <= 5; ++wave) {
    // Saved before the wave starts, because the bag's list grows over the whole stage and only the
    // difference belongs to this wave.
    const size_t nights = bag.nights.size();
    battle()->NextStartWave();
    ASSERT_EQ(stage().WaveIdxProperty.Value(), wave);
    // The last wave has no night to wait for. It ends in the stage result, so the loop waits for
    // that instead.
    if (wave < 5) {
      ASSERT_TRUE(PlayUntil([&] { return bag.nights.size() > nights; })) << "no night after wave " << wave;
      EXPECT_EQ(bag.nights.size(), nights + 1) << "wave " << wave;
      EXPECT_EQ(bag.supplyPicks, wave >= 3 ? 1 : 0) << "the supplies come after wave 3";
    } else {
      ASSERT_TRUE(PlayUntil([&] { return bag.results > 0; })) << "the last wave never ended";
    }
  }
  // Clearing wave 5 moves the newest stage from 1 to 2, and the best wave starts again at 1 for
  // it.
  EXPECT_EQ(stage().StageIdx, 2);
  EXPECT_EQ(stage().HighScoreWave, 1);
  StepSeconds(3);
  EXPECT_TRUE(Shown<standin::PopupStageResult>());
  EXPECT_EQ(bag.results, 1);
  EXPECT_EQ(test::CountEvents(events, "m_wave_clear"), 5);
}

// The step that records a cleared wave is called directly, with no wave played. The event needs
// the run to be on the newest stage and that stage to be among the first three; the unlock needs
// the newest stage and its last wave.
TEST_F(WaveScenarioTest, TheWaveClearEventAndTheLastWaveUnlock) {
  struct Case {
    const char* name;
    int32_t newest, run, wave;
    int events;
    int32_t newestAfter, highScoreAfter;
  };
  const Case cases[] = {
      {"a wave of the newest stage 2", 2, 2, 3, 1, 2, 4},
      {"a wave of stage 4, beyond the first three", 4, 4, 3, 0, 4, 4},
      {"a wave of an older stage", 3, 2, 3, 0, 3, 4},
      {"the last wave of the newest stage unlocks the next", 2, 2, 6, 1, 3, 1},
      {"the last wave of an older stage unlocks nothing", 3, 2, 6, 0, 3, 4},
  };
  for (const Case& c : cases) {
    events.clear();
    // Every value the step reads is set again in each case, since the unlock of one case changes
    // the stage and the best wave for the next.
    stage().StageIdx = c.newest;
    stage().StartWaveStageIdx = c.run;
    stage().HighScoreWave = 4;
    stage().WaveIdxProperty.SetValue(c.wave);
    battle()->LastWaveIdx = 6;
    battle()->Director().RecordWaveClear();
    EXPECT_EQ(test::CountEvents(events, "m_wave_clear"), c.events) << c.name;
    EXPECT_EQ(stage().StageIdx, c.newestAfter) << c.name;
    EXPECT_EQ(stage().HighScoreWave, c.highScoreAfter) << c.name;
  }
}

TEST_F(WaveScenarioTest, ANightBeforeAWaveWithoutItsRowStaysNight) {
  struct Case {
    const char* what;
    int32_t lastWave;
    bool day;
  };
  // WaveInfo has rows for waves 1 to 20.
  const Case cases[] = {{"wave 21 has no row: no wave starts", 20, false}, {"wave 1 starts by day", 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Night is set up by hand, both the property and its look, and the fire is asserted, so that
    // the checks after NextStartWave show a change or its absence and not the state left by the
    // boot.
    stage().IsNightProperty.SetValue(true);
    battle()->DayAndNight(false, nullptr);
    StepSeconds(1.5);
    ASSERT_TRUE(battle()->CampFireObj->activeSelf());
    // NextStartWave goes on to the index after this one: 20 leads to 21, which has no row, and 0
    // leads to 1.
    stage().WaveIdxProperty.SetValue(c.lastWave);
    engine::LogCapture log;
    battle()->NextStartWave();
    StepSeconds(1.5);
    EXPECT_EQ(battle()->CampFireObj->activeSelf(), !c.day) << "the camp fire burns at night only";
    const engine::Color ground =
        Config::Instance()->GetImageColor(c.day ? battle()->DayGroundColor : std::string("BgColor_Ground_Night"));
    const engine::Color shown = battle()->GroundSprite->color;
    // The sum over the three channels must be below 0.001, so the colour change has to be finished
    // and not merely under way.
    EXPECT_TRUE(std::abs(shown.r - ground.r) + std::abs(shown.g - ground.g) + std::abs(shown.b - ground.b) < 1e-3f)
        << "the ground's " << (c.day ? "day" : "night") << " colour";
    EXPECT_EQ(AnyLiveEnemy() || battle()->PendingEnemyCount() > 0, c.day);
    if (!c.day) {
      EXPECT_GE(log.Count(engine::LogLevel::Warning), 1u) << "the missing row is named";
    }
  }
}

TEST_F(WaveScenarioTest, TheWatchOfAnEndedRunNeverFiresInTheNext) {
  battle()->NextStartWave();
  // Everything of the wave spawns; the last enemy is left alive, so the watch waits.
  ASSERT_TRUE(PlayUntil([&] { return battle()->IsWaitWave && battle()->PendingEnemyCount() == 0; }));
  // Gives the watch for the wave's end a few frames to begin, which the next line then requires.
  StepSeconds(0.1);
  ASSERT_TRUE(battle()->IsWaveClearWatching());
  const size_t nights = bag.nights.size();
  events.clear();
  battle()->StageClear();
  // Turning the flag on again is what makes the case hard: a leftover watch that asks only whether
  // a battle is on would carry on in the new run.
  stage().IsStartBattle.SetValue(true);  // the next run is on
  StepSeconds(5);
  EXPECT_EQ(test::CountEvents(events, "m_wave_clear"), 0);
  EXPECT_EQ(bag.nights.size(), nights);
  EXPECT_FALSE(stage().IsNightProperty.Value());
}

// A burrower pushed out of the ground by the revival walks above it; killed there, its death clip still
// plays to its end and it leaves the wave (its animator, held still underground, runs again).
TEST_F(WaveScenarioTest, ABurrowerPushedOutOfTheGroundByTheRevivalStillDiesAndLeavesTheWave) {
  // Spawn is used without NextStartWave here, so the wave index is set by hand from the 0 that the
  // boot leaves.
  stage().WaveIdxProperty.SetValue(1);
  engine::GameObject* player = engine::GameObject::Create("Player");
  player->AddComponent<engine::CircleCollider2D>()->SetRadius(0.5f);
  battle()->PlayerUnit = player;
  EnemyUnitBase* burrower = Spawn(6);
  ASSERT_NE(burrower, nullptr);
  // Eight units up keeps it well out of reach of the player at the origin, so it is still
  // underground when the push comes.
  burrower->transform()->SetPosition({0, 8, 0});
  StepSeconds(0.2);
  ASSERT_EQ(burrower->CurState, State::DustDown);
  burrower->RevivalKnockBack();  // what the revival does to every enemy of the wave
  ASSERT_TRUE(StepUntil([&] { return burrower->CurState == State::Move; }, 120)) << "the knock-back ends in Move";
  burrower->Damage(1e9, Status::Damage, 0, false, 0);
  ASSERT_TRUE(burrower->IsDeath());
  auto inWave = [&] {
    const auto& live = battle()->GetActiveEnemyUnitList();
    // Asked through the list and not through the object, because a pooled enemy lives on after it
    // has left the wave.
    return std::any_of(live.begin(), live.end(), [&](const auto& ref) { return ref.Get() == burrower; });
  };
  EXPECT_TRUE(StepUntil([&] { return !inWave(); }, 120)) << "its death clip ends and it leaves the wave";
  // The battle must not keep a player's unit that belongs to this test alone.
  battle()->PlayerUnit = nullptr;
}

TEST_F(WaveScenarioTest, EachStatePlaysItsOwnClipAtFullSpeedAndTheOthersKeepTheClipThatPlays) {
  stage().WaveIdxProperty.SetValue(1);
  std::map<int32_t, EnemyUnitBase*> units;
  // Hands out one enemy per id and spawns it at first use, so cases with the same id share it and
  // work on it one after the other.
  auto unitOf = [&](int32_t enemy) {
    auto found = units.find(enemy);
    return found != units.end() ? found->second : (units[enemy] = Spawn(enemy));
  };
  EnemyUnitBase* burrower = unitOf(6);
  ASSERT_NE(burrower, nullptr);
  ASSERT_NE(burrower->Anim.Get(), nullptr);
  EXPECT_EQ(burrower->CurState, State::DustDown);
  EXPECT_EQ(burrower->Anim->CurrentStateName(), "DustShow") << "underground the surfacing clip waits";
  EXPECT_EQ(burrower->Anim->speed, 0) << "at its first frame";

  // The dying come last: a death clip that ends lets its enemy go.
  const struct {
    int32_t enemy;
    const char* kind;
    State state;
    const char* clip;  // null: the clip that played goes on at its speed
  } cases[] = {
      {1, "a melee enemy", State::Attack, "Atk"},
      {4, "a thrower", State::Attack, "Atk_Throw"},
      {1, "a melee enemy", State::Move, "Move"},
      {1, "a melee enemy", State::Idle, "Idle"},
      {1, "a melee enemy", State::Sturn, "Stun"},
      {6, "a burrower", State::DustShow, "DustShow"},
      {1, "a melee enemy", State::KnockBack, nullptr},
      {6, "a burrower", State::ResurrectionKnockBack, nullptr},
      {1, "a melee enemy", State::DeathWeaponWait, nullptr},
      {1, "a melee enemy", State::Death, "Death"},
      {201, "a boss", State::Death, "Death_Boss"},
  };
  // All enemies are spawned before any state is changed, because Spawn steps frames, and those
  // would move an enemy already under test on to its next state.
  for (const auto& c : cases) ASSERT_NE(unitOf(c.enemy), nullptr) << c.kind << " comes";
  for (const auto& c : cases) {
    EnemyUnitBase* unit = unitOf(c.enemy);
    ASSERT_NE(unit, nullptr) << c.kind;
    ASSERT_NE(unit->Anim.Get(), nullptr) << c.kind;
    // The clip and the odd speed of 0.25 serve as a mark. A state with a clip must replace the
    // name and set the speed to 1, and a state without one must leave both. For Move only the
    // speed can tell. No frame is stepped before the checks, so no timer takes part.
    unit->Anim->Play("Move");
    unit->Anim->speed = 0.25f;
    unit->ChangeState(c.state);
    EXPECT_EQ(unit->CurState, c.state) << c.kind;
    EXPECT_EQ(unit->Anim->CurrentStateName(), c.clip != nullptr ? c.clip : "Move")
        << c.kind << " in state " << static_cast<int>(c.state);
    EXPECT_EQ(unit->Anim->speed, c.clip != nullptr ? 1.0f : 0.25f)
        << c.kind << " in state " << static_cast<int>(c.state);
  }
}

// Days that could never end: enemies that stand still out of everyone's reach, and a wave whose WaveInfo
// row is gone, so nothing ever comes. The director gives each up once it has made no progress for its bound
// of game time, says where, and the night follows.
class StalledWaveTest : public WaveScenarioTest {
 protected:
  // Starts wave 1 with the player's unit out of the enemies' sight and expects the day to be given up.
  void ExpectTheDayGivenUp(const char* logged) {
    // Without the player's unit the enemies have nothing to walk at, and nothing shoots at them.
    const engine::Ref<engine::GameObject> unit = battle()->PlayerUnit;
    // The old unit is kept in a Ref and put back at the end, so the battle closes down with the
    // unit it had.
    battle()->PlayerUnit = nullptr;
    engine::LogCapture log;
    const size_t nights = bag.nights.size();
    battle()->NextStartWave();
    // One second short of the bound, counted from the start of the wave. Enemies that spawn later
    // restart the count, so the wave may be given up some seconds after the bound, which the wait
    // below allows for.
    StepSeconds(WaveProgressWatch::kNoProgressSeconds - 1);
    EXPECT_EQ(bag.nights.size(), nights) << "the bound has not passed yet";
    EXPECT_EQ(battle()->StalledWaveCount(), 0);
    EXPECT_TRUE(StepUntil([&] { return bag.nights.size() > nights; }, 60 * 20)) << "the night after the given-up wave";
    EXPECT_EQ(battle()->StalledWaveCount(), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, logged))
        << "the report names the stage, the wave and what is left";
    EXPECT_FALSE(AnyLiveEnemy()) << "its enemies are retired";
    EXPECT_EQ(stage().WaveIdxProperty.Value(), 1);
    // The watch must stop with the day. Otherwise a long night, in which nothing changes, would
    // count as a stall as well.
    EXPECT_FALSE(battle()->ProgressWatch().running()) << "nights are not watched";
    StepSeconds(3);
    EXPECT_EQ(bag.nights.size(), nights + 1) << "exactly one night";
    battle()->PlayerUnit = unit;
  }
};

TEST_F(StalledWaveTest, EnemiesNobodyReachesAreGivenUpWithTheirStates) {
  // The expected text stops in the middle of the second enemy, which shows that the list goes on
  // beyond the first. With no player's unit set the distance reads 0.0, and 34 of 34 says that
  // nothing hit the enemy.
  ExpectTheDayGivenUp(
      "stage 1 wave 1 made no progress for 90 s (0 enemies still to spawn, 0 being built; enemy 1 in Move at 0.0 "
      "from the player's unit, health 34 of 34; enemy 1 in Move");
  EXPECT_EQ(battle()->GetEnemyUnitList().size(), 4u) << "the four of the wave came, and no more";
}

TEST_F(StalledWaveTest, AWaveWithoutItsRowIsGivenUp) {
  // The boot refuses tables whose stage names a wave without its row, so the row goes from the loaded
  // table: the watch is the guard for whatever the checks did not foresee.
  std::string csv;
  {
    std::ifstream in(std::filesystem::path(DUNECRAWL_SOURCE_ASSETS) / "tables" / "WaveInfo.csv", std::ios::binary);
    csv.assign(std::istreambuf_iterator<char>(in), {});
  }
  const std::string first = "\n1,10;0;0;0;0,4\n";
  const size_t at = csv.find(first);
  ASSERT_NE(at, std::string::npos);
  // The whole row is replaced by a single line break, so the rows on either side stay separate and
  // no empty line remains.
  csv.replace(at, first.size(), "\n");
  WaveInfo* waves = Tables::Instance()->GetTable<WaveInfo>();
  ASSERT_NE(waves, nullptr);
  std::vector<std::string> errors;
  const CsvDocument document = CsvDocument::Parse(csv, "WaveInfo.csv", errors);
  ASSERT_TRUE(errors.empty());
  ASSERT_TRUE(waves->ReadCsv(document, "WaveInfo.csv"));
  // Load must follow ReadCsv for the lookup by index to reflect the new rows, and the assertion
  // after it proves that wave 1 is gone before the day starts.
  waves->Load();
  ASSERT_EQ(waves->GetData(1), nullptr);
  // The bracket closes right after the counts, so no enemy is listed: nothing was spawned and
  // nothing was waiting.
  ExpectTheDayGivenUp("stage 1 wave 1 made no progress for 90 s (0 enemies still to spawn, 0 being built)");
}

TEST_F(WaveScenarioTest, EnemiesAttackThroughTheirClips) {
  stage().WaveIdxProperty.SetValue(1);
  engine::GameObject* player = engine::GameObject::Create("Player");
  auto* body = player->AddComponent<engine::CircleCollider2D>();
  body->SetRadius(0.5f);
  battle()->PlayerUnit = player;
  std::vector<double> hits;
  int throws = 0;
  RecordingPlayer recorder;
  recorder.onDamage = [&](double damage) { hits.push_back(damage); };
  recorder.onThrow = [&] { ++throws; };
  // The battle keeps a pointer to a local object, so it is detached at the end of the test, before
  // the recorder goes out of scope.
  battle()->AttachPlayer(&recorder);

  EnemyUnitBase* melee = Spawn(1);
  ASSERT_NE(melee, nullptr);
  melee->transform()->SetPosition({0, 1.5f, 0});
  ASSERT_TRUE(StepUntil([&] { return melee->CurState == State::Attack; }, 300)) << "it walks into the player";
  ASSERT_TRUE(StepUntil([&] { return !hits.empty(); }, 120)) << "its swing lands";
  // The player receives the damage with its fraction cut off, so the table value is truncated for
  // the comparison.
  EXPECT_EQ(hits.front(), std::trunc(melee->Info.AttackDamage));
  // Each enemy is killed before the next one comes, so its swings or throws are not mistaken for
  // those of the next.
  melee->Damage(1e9, Status::Damage, 0, false, 0);

  EnemyUnitBase* ranged = Spawn(4);
  ASSERT_NE(ranged, nullptr);
  // The cast to a reference throws if the enemy is of another class, so the test fails here and
  // does not go on with a wrong radius.
  const float radius = dynamic_cast<LongDistanceEnemy&>(*ranged).AttackRadius;
  // Starts 0.3 outside the radius, so it must walk in first. The two distance checks then allow it
  // to stop at most 0.1 inside.
  ranged->transform()->SetPosition({0, radius + 0.3f, 0});
  ASSERT_TRUE(StepUntil([&] { return ranged->CurState == State::Attack; }, 120));
  EXPECT_LT(engine::Vec3::Distance(ranged->transform()->position(), {0, 0, 0}), radius);
  EXPECT_GT(engine::Vec3::Distance(ranged->transform()->position(), {0, 0, 0}), radius - 0.1f)
      << "it stops at its radius";
  ASSERT_TRUE(StepUntil([&] { return throws > 0; }, 120)) << "its throw clip throws";
  ranged->Damage(1e9, Status::Damage, 0, false, 0);

  EnemyUnitBase* healer = Spawn(5);
  ASSERT_NE(healer, nullptr);
  healer->transform()->SetPosition({0, 1.5f, 0});
  StepSeconds(0.6);
  // Lowered to 1 after the 0.6 s in which it switches to Move, so even a small heal lifts the
  // value above 1.
  healer->Info.Hp = 1;
  // The melee enemy has already filled the list, so the healer is judged by whether it grows.
  const size_t swings = hits.size();
  ASSERT_TRUE(StepUntil([&] { return healer->Info.Hp > 1; }, 300)) << "it heals once it touched the player";
  EXPECT_EQ(healer->CurState, State::Move) << "and keeps walking";
  EXPECT_EQ(hits.size(), swings) << "a healer does not swing";

  battle()->AttachPlayer(nullptr);
  battle()->PlayerUnit = nullptr;
}

TEST_F(WaveScenarioTest, TheCarriageDrivesInFromWhereItStartedAndOpensTheShop) {
  engine::Animator* carriage = battle()->CarriAnim.Get();
  ASSERT_NE(carriage, nullptr);
  // The second visit must begin here too, although the first one left the carriage at x 3, so the
  // position has to be put back on each call.
  const engine::Vec3 start = battle()->CarriageStartVec;
  for (int visit = 0; visit < 2; ++visit) {
    int closes = 0;
    battle()->AddFoodCarriage([&] { ++closes; });
    EXPECT_EQ(carriage->transform()->position(), start) << "visit " << visit;
    // At 2.2 s the carriage has arrived but the shop is still closed, and by 2.8 s it is open, so
    // the opening waits for a moment after the arrival.
    StepSeconds(2.2);
    EXPECT_FLOAT_EQ(carriage->transform()->position().x, 3.0f);
    EXPECT_FALSE(Shown<standin::PopupWaveShop>());
    StepSeconds(0.6);
    ASSERT_TRUE(Shown<standin::PopupWaveShop>()) << "visit " << visit;
    CloseShown<standin::PopupWaveShop>();
    StepSeconds(0.1);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(carriage->gameObject()->activeSelf());
  }
}

TEST_F(WaveScenarioTest, AReusedEnemyIsNeverHiddenOrMovedByAStepOfItsEarlierLife) {
  stage().WaveIdxProperty.SetValue(1);
  EnemyUnitBase* unit = Spawn(1);
  ASSERT_NE(unit, nullptr);
  // The number grows each time the enemy is taken from the pool, which lets a delayed step tell
  // the life that started it from a later one.
  const uint32_t firstLife = unit->Life();
  // Killed before its switch to Move; the run then ends and the pooled enemy comes back at once.
  unit->Damage(1e9, Status::Damage, 0, false, 0);
  StepSeconds(0.1);
  battle()->StageClear();
  StepSeconds(0.2);
  stage().IsStartBattle.SetValue(true);
  EnemyUnitBase* again = Spawn(1);
  ASSERT_EQ(again, unit) << "the dead enemy of the same id is taken again";
  EXPECT_GT(again->Life(), firstLife);
  // By now 0.1 + 0.2 + 0.28 = 0.58 s have passed since the first spawn, past its 0.5 s, but only
  // 0.28 s of the second life. A switch now could only come from the old one.
  StepSeconds(0.28);  // the earlier life's switch to Move was due meanwhile
  EXPECT_EQ(again->CurState, State::Death) << "a pooled enemy waits its own 0.5 s";
  // 0.28 + 0.4 = 0.68 s, so the new life's own switch is due.
  StepSeconds(0.4);
  EXPECT_EQ(again->CurState, State::Move);

  // A death without a drop hides the enemy 5 s later; a life begun in between is not hidden.
  again->Damage(1e9, Status::Damage, 0, false, 0);
  StepSeconds(0.8);  // the death clip ends: off the list, body hidden
  EXPECT_FALSE(again->GetBodyObj()->activeSelf());
  battle()->StageClear();
  stage().IsStartBattle.SetValue(true);
  ASSERT_EQ(Spawn(1), again);
  // The hide was due 5 s after the death clip, so 6 s reach past it even though the new life began
  // right away.
  StepSeconds(6);
  EXPECT_TRUE(again->gameObject()->activeSelf()) << "the earlier life's hide never reaches the new one";
  EXPECT_EQ(again->CurState, State::Move);
}

TEST_F(WaveScenarioTest, AHitFlashLastsAFifthOfASecondAndAHitDuringItAddsNoTime) {
  stage().WaveIdxProperty.SetValue(1);
  EnemyUnitBase* unit = Spawn(1);
  ASSERT_NE(unit, nullptr);
  StepSeconds(0.6);
  ASSERT_FALSE(unit->SolidSpriteList.empty());
  const engine::GameObject* overlay = unit->SolidSpriteList.front()->gameObject();
  unit->Damage(1, Status::Damage, 0, false, 0);
  EXPECT_TRUE(unit->IsDamageDirect && overlay->activeSelf()) << "a hit shows the flash at once";
  // The second hit comes at 0.1 s and the checks at 0.15 and 0.25 s. A hit that restarted the 0.2
  // s would keep the flash on until 0.3 s and fail the last check.
  StepSeconds(0.1);
  unit->Damage(1, Status::Damage, 0, false, 0);
  StepSeconds(0.05);
  EXPECT_TRUE(unit->IsDamageDirect) << "the flash still shows before 0.2 s";
  StepSeconds(0.1);
  EXPECT_FALSE(unit->IsDamageDirect || overlay->activeSelf()) << "the flash is over after 0.2 s";
}

TEST_F(WaveScenarioTest, AStunRenewedWhileStunnedStillEndsInWhatTheEnemyDidBefore) {
  stage().WaveIdxProperty.SetValue(1);
  EnemyUnitBase* unit = Spawn(1);
  ASSERT_NE(unit, nullptr);
  StepSeconds(0.6);
  ASSERT_EQ(unit->CurState, State::Move);
  unit->Damage(1, Status::Stun, 0, false, 1.0f);
  EXPECT_EQ(unit->CurState, State::Sturn);
  StepSeconds(0.5);
  // The enemy is already in Sturn here. If this hit took the current state as the one to go back
  // to, the enemy would end its stun in Sturn and never walk again.
  unit->Damage(1, Status::Stun, 0, false, 1.0f);
  // 1.2 s after the first stun, which alone would have ended at 1.0 s. The second one runs from
  // 0.5 to 1.5 s, and the last check comes at 1.7 s.
  StepSeconds(0.7);
  EXPECT_EQ(unit->CurState, State::Sturn) << "the second stun runs its own second";
  StepSeconds(0.5);
  EXPECT_EQ(unit->CurState, State::Move);
}

TEST_F(WaveScenarioTest, TheHideAfterADeathWaitsRealTimeAlsoWhileTheGameIsStopped) {
  stage().WaveIdxProperty.SetValue(1);
  EnemyUnitBase* unit = Spawn(1);
  ASSERT_NE(unit, nullptr);
  unit->Damage(1e9, Status::Damage, 0, false, 0);
  StepSeconds(0.8);  // the death clip ends
  ASSERT_FALSE(unit->GetBodyObj()->activeSelf());
  ASSERT_TRUE(unit->gameObject()->activeSelf());
  // With a scale of 0 game time stands still while the frames go on, so a hide that counted game
  // time would never come.
  engine::Time::SetTimeScale(0);
  StepSeconds(5.5);
  EXPECT_FALSE(unit->gameObject()->activeSelf());
  EXPECT_EQ(unit->CurState, State::Death);
  // The scale is global and has to be put back for whatever runs afterwards.
  engine::Time::SetTimeScale(1);
}

TEST_F(WaveScenarioTest, CriticalHitsAndTheProtectShield) {
  stage().WaveIdxProperty.SetValue(1);
  EnemyUnitBase* plated = Spawn(7);  // starts with a shield of 40
  ASSERT_NE(plated, nullptr);
  StepSeconds(0.6);
  ASSERT_EQ(plated->CurProtectedShiled, 40);
  InGamePlayerData& playerData = player().InGamePlayerData();
  // A percentage of the normal hit: 150 makes 15 into 22.5 and 17 into 25.5.
  playerData.CriticalDamage = 150;
  const double hp = plated->Info.Hp;
  struct Case {
    const char* name;
    double criticalPercent;
    std::vector<uint32_t> draws;  // the critical roll's draw: 0 the lowest, all ones the highest
    double hit;
    int32_t shieldAfter;
    double hpLost;
  };
  // The cases build on each other on the same enemy, so their order matters. The shield goes 40 -
  // 15 = 25, then 25 - 22 = 3, then 3 - 17 leaves 0 and lets 14 through to the health. The health
  // lost is the sum since the start.
  const Case cases[] = {
      {"a critical percent of exactly 1 never crits", 1.0, {}, 15, 25, 0},
      {"a critical 15 deals 22 (22.5 to even), all into the shield", 50, {0}, 15, 3, 0},
      {"no critical above the chance; the rest of the hit passes the shield", 50, {0xFFFFFFFFu}, 17, 0, 14},
      {"a critical 17 deals 26 (25.5 to even)", 50, {0}, 17, 0, 14 + 26},
  };
  for (const Case& c : cases) {
    playerData.CriticalPercent = c.criticalPercent;
    // Replaces the random draw of the critical roll, so the outcome of each hit is fixed. The
    // first case supplies no draw, since its hit is not meant to become critical.
    engine::Random::Script(c.draws);
    plated->Damage(c.hit, Status::Damage, 0, true, 0);
    EXPECT_EQ(plated->CurProtectedShiled, c.shieldAfter) << c.name;
    EXPECT_DOUBLE_EQ(hp - plated->Info.Hp, c.hpLost) << c.name;
  }
}

TEST_F(WaveScenarioTest, ADamageNumberShowsTheHitInItsShortestDecimalForm) {
  stage().WaveIdxProperty.SetValue(1);
  EnemyUnitBase* unit = Spawn(1);
  ASSERT_NE(unit, nullptr);
  StepSeconds(0.6);
  // Large enough that the hit of 1234567890123 does not kill, so one enemy serves for all the
  // cases.
  unit->Info.Hp = unit->Info.StartHp = 1e15;
  struct Case {
    double hit;
    const char* shown;
  };
  // Whole numbers appear in full without an exponent, and fractions have at most six decimals
  // without trailing zeros.
  const Case cases[] = {
      {12, "12"}, {12.5, "12.5"}, {0.25, "0.25"}, {0, "0"}, {1234567890123, "1234567890123"}, {2.0 / 3.0, "0.666667"}};
  for (const Case& c : cases) {
    unit->Damage(c.hit, Status::Damage, 0, false, 0);
    StepSeconds(2 * kFrame);
    std::vector<std::string> texts;
    // Gathers every number on the canvas, so the comparison also fails when an older one is still
    // shown or a hit makes two.
    for (const DamageTextEffect* number :
         root()->WorldCanvas->gameObject()->GetComponentsInChildren<DamageTextEffect>())
      texts.push_back(number->text->text);
    EXPECT_EQ(texts, std::vector<std::string>{c.shown}) << c.hit;
    StepSeconds(1.1);  // the number goes before the next hit
  }
}

TEST_F(WaveScenarioTest, TheBarsAndTheShieldBadgeFollowTheHits) {
  stage().WaveIdxProperty.SetValue(1);
  EnemyUnitBase* plated = Spawn(7);  // a regular enemy with a shield of 40
  EnemyUnitBase* middle = Spawn(101);
  ASSERT_TRUE(plated != nullptr && middle != nullptr);
  StepSeconds(0.6);
  InGameEnemyHpProgress* bar = plated->InGameHpProgress.Get();
  ASSERT_NE(bar, nullptr) << "a regular enemy has the small bar";
  EXPECT_EQ(plated->InGameMiddleHpProgress.Get(), nullptr);
  EXPECT_FALSE(bar->gameObject()->activeSelf()) << "the bar waits for the first hit";
  ASSERT_NE(middle->InGameMiddleHpProgress.Get(), nullptr) << "a mid-boss has its own bar";
  EXPECT_EQ(middle->InGameHpProgress.Get(), nullptr);
  ASSERT_NE(plated->InGameProtectedBuff.Get(), nullptr);

  // 40 of the 45 go into the shield and 5 reach the health, so the bar has a real loss to show.
  plated->Damage(45, Status::Damage, 0, false, 0);
  EXPECT_TRUE(bar->gameObject()->activeSelf());
  EXPECT_DOUBLE_EQ(bar->CurHp, plated->Info.Hp);
  EXPECT_DOUBLE_EQ(bar->MaxHp, plated->Info.StartHp);
  middle->Damage(10, Status::Damage, 0, false, 0);
  EXPECT_TRUE(middle->InGameMiddleHpProgress->gameObject()->activeSelf());

  plated->Damage(1e9, Status::Damage, 0, false, 0);
  StepSeconds(1);
  EXPECT_TRUE(bar->isHide) << "a dead enemy's bar goes";
  // The mid-boss is still alive, so its bar can only have been hidden by the end of the run.
  battle()->StageClear();
  StepSeconds(1);
  EXPECT_TRUE(middle->InGameMiddleHpProgress->isHide) << "the run's end hides every bar";
  EXPECT_TRUE(plated->InGameProtectedBuff->isHide);
}

TEST_F(WaveScenarioTest, ASlowCutsTheSpeedOnceInEveryLife) {
  stage().WaveIdxProperty.SetValue(1);
  EnemyUnitBase* unit = Spawn(1);
  ASSERT_NE(unit, nullptr);
  // The second round repeats the same percents on the reused enemy. If the slows already taken
  // were not forgotten with the old life, its first 20 percent would be ignored.
  for (int life = 0; life < 2; ++life) {
    unit->Info.MoveSpeed = 2.0f;
    unit->Damage(1, Status::Slow, 20, false, 0);
    EXPECT_FLOAT_EQ(unit->Info.MoveSpeed, 1.6f) << "life " << life;
    unit->Damage(1, Status::Slow, 20, false, 0);
    EXPECT_FLOAT_EQ(unit->Info.MoveSpeed, 1.6f) << "the same percent again, life " << life;
    // A new percent cuts the speed already reduced: 2.0 x 0.8 = 1.6, then 1.6 x 0.9 = 1.44. A
    // repeated percent is skipped.
    unit->Damage(1, Status::Slow, 10, false, 0);
    EXPECT_FLOAT_EQ(unit->Info.MoveSpeed, 1.44f) << "life " << life;
    // The next life of the pooled enemy.
    unit->Damage(1e9, Status::Damage, 0, false, 0);
    StepSeconds(0.8);
    battle()->StageClear();
    // StageClear ended the run, so the flag is turned on again before the pooled enemy is asked
    // for.
    stage().IsStartBattle.SetValue(true);
    ASSERT_EQ(Spawn(1), unit);
    StepSeconds(0.6);
  }
}

TEST_F(WaveScenarioTest, PoisonTicksAndAPoisonKillStopsTheEnemyAsAHitKillDoes) {
  stage().WaveIdxProperty.SetValue(1);
  engine::GameObject* player = engine::GameObject::Create("Player");
  battle()->PlayerUnit = player;
  int playerHits = 0;
  RecordingPlayer recorder;
  recorder.onDamage = [&](double) { ++playerHits; };
  battle()->AttachPlayer(&recorder);
  EnemyUnitBase* unit = Spawn(1);
  ASSERT_NE(unit, nullptr);
  StepSeconds(0.6);
  unit->Info.Hp = unit->Info.StartHp = 1000;
  // The tint is read from the name of the first sprite's material, and an empty name stands for
  // the normal look.
  auto tint = [unit] { return unit->UnitSpriteList.front()->material().name; };
  // The 7 is the loss per tick and the 10 the duration in seconds, while the hit itself takes
  // nothing. Five ticks bring 1000 down to 965.
  unit->Damage(0, Status::Poison, 7, false, 10);
  EXPECT_EQ(tint(), "Poison");
  StepSeconds(12);
  EXPECT_DOUBLE_EQ(unit->Info.Hp, 1000 - 5 * 7) << "a poison of 10 s ticks 5 times";
  EXPECT_EQ(tint(), "") << "the poison's end brings back the normal look";
  unit->Damage(0, Status::Slow, 10, false, 0);
  unit->Damage(0, Status::Poison, 7, false, 3);
  EXPECT_EQ(tint(), "SlowCold") << "a poison does not cover a slow's tint";
  StepSeconds(3);
  EXPECT_EQ(tint(), "") << "the poison's end clears the slow's tint too";

  const int kills = stage().WaveDeathCountProerty.Value();
  unit->Info.Hp = 10;
  // No hit ever kills this enemy, so the count, the flags and the end of the clip checked below
  // must all come from the poison tick.
  unit->Damage(0, Status::Poison, 7, false, 10);
  StepSeconds(2.2);  // two ticks: 10 - 7 - 7
  EXPECT_TRUE(unit->IsDeathWaitCheck);
  EXPECT_TRUE(unit->IsDeath());
  EXPECT_EQ(stage().WaveDeathCountProerty.Value(), kills + 1);
  const engine::Vec3 at = unit->transform()->position();
  // Called by hand as the attack clip would do it. A dead enemy has to ignore it, so the player's
  // count stays at 0.
  unit->Attack();
  StepSeconds(0.5);
  EXPECT_EQ(unit->transform()->position(), at) << "a poisoned-dead enemy walks no further";
  EXPECT_EQ(playerHits, 0) << "nor does it swing";
  EXPECT_FALSE(unit->GetBodyObj()->activeSelf()) << "its death clip ended and it left the battle";
  EXPECT_NE(unit->transform()->position(), (engine::Vec3{0, 0, 0}));
  battle()->AttachPlayer(nullptr);
  battle()->PlayerUnit = nullptr;
}

TEST_F(WaveScenarioTest, TheRevivalHooksSpareTheDeadTheDyingAndTheBosses) {
  stage().WaveIdxProperty.SetValue(1);
  EnemyUnitBase* walker = Spawn(1, 1);
  EnemyUnitBase* dying = Spawn(1, 2);
  EnemyUnitBase* middle = Spawn(101, 3);
  ASSERT_TRUE(walker != nullptr && dying != nullptr && middle != nullptr);
  StepSeconds(0.6);
  dying->Damage(1e9, Status::Damage, 0, false, 0);
  // Raised so that the revival's damage is easy to read and does not kill. The dying enemy is hit
  // before the popup, so its state is Death when the push comes.
  walker->Info.Hp = walker->Info.StartHp = 1000;
  middle->Info.Hp = middle->Info.StartHp = 1000;

  battle()->PopupRevival();
  EXPECT_EQ(walker->CurState, State::ResurrectionKnockBack);
  EXPECT_EQ(middle->CurState, State::ResurrectionKnockBack);
  EXPECT_EQ(dying->CurState, State::Death) << "the dying enemy is not knocked back";
  EXPECT_EQ(player().InGameData().RevivalCount, 1);

  battle()->RevivalDamage(30);
  // The 30 acts as a percentage: 30 percent of 1000 is 300, which leaves 700.
  EXPECT_DOUBLE_EQ(walker->Info.Hp, 700);
  EXPECT_DOUBLE_EQ(middle->Info.Hp, 1000) << "the middle boss is spared";
  StepSeconds(0.8);
  EXPECT_EQ(walker->CurState, State::Move) << "the revival's push lasts 0.75 s";
}

TEST_F(WaveScenarioTest, ABossWithoutItsBarFightsAndPaysItsGemsOncePerStage) {
  stage().WaveIdxProperty.SetValue(5);
  // Taken before the first kill and not again, so the second kill must leave the total at 30 above
  // it and not at 60.
  const int32_t gems = stage().BossClearRewardGem;
  for (int kill = 0; kill < 2; ++kill) {
    // A new capture for each kill, so the single warning is expected from every spawn of the boss
    // and not just from the first.
    engine::LogCapture log;
    EnemyUnitBase* boss = Spawn(201);
    ASSERT_NE(boss, nullptr);
    EXPECT_TRUE(boss->IsBoss());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u) << "the missing bar is reported";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    StepSeconds(0.6);
    const int kills = stage().WaveDeathCountProerty.Value();
    boss->Damage(1e9, Status::Damage, 0, false, 0);
    EXPECT_EQ(stage().WaveDeathCountProerty.Value(), kills) << "a boss is not a kill of the wave";
    EXPECT_EQ(stage().BossClearRewardGem, gems + 30) << "kill " << kill;
    StepSeconds(1.5);
  }
  // The record is what remembers the payment. It stays at 1 after two kills, in line with the
  // gems.
  EXPECT_EQ(store()->GetRecordCount(Config::RecordCountKeys::FirstClearBoss, 1), 1);
}

TEST_F(WaveScenarioTest, EveryRunButTheFirstBattleDropsTheCrateWhosePickRaisesTheBag) {
  EXPECT_EQ(battle()->Supplies.Get(), nullptr) << "the first battle ever brings no crate";
  EXPECT_EQ(bag.nights, std::vector<bool>{true}) << "its tutorial raised the bag";
  // Leaves the first battle, so the start below counts as a later run, the kind that brings the
  // crate.
  stageObject()->ReturnMainScreen();
  StepSeconds(2.5);
  stageObject()->FirstStartWave(1, nullptr);
  StepSeconds(1.5);
  ASSERT_NE(battle()->Supplies.Get(), nullptr);
  EXPECT_TRUE(battle()->Supplies->gameObject()->activeSelf());
  EXPECT_EQ(bag.supplyPicks, 0);
  // Together with the 1.5 s before, 5.5 s have passed since the start, enough for the 4 s after
  // the drop. The check above shows that nothing opened early.
  StepSeconds(4);
  ASSERT_EQ(bag.supplyPicks, 1) << "the supplies pick opens 4 s after the drop";
  CloseShown<standin::PopupSuppliesSelected>();
  StepSeconds(0.2);
  EXPECT_EQ(bag.nights, (std::vector<bool>{true, true})) << "the pick raises the bag for the first night";
}

TEST_F(WaveScenarioTest, TheSupplyPickBelongsToTheRunThatDroppedTheCrate) {
  // A run after the first battle ever drops its crate at its start.
  stageObject()->ReturnMainScreen();
  StepSeconds(2.5);
  stageObject()->FirstStartWave(1, nullptr);
  StepSeconds(1.5);
  ASSERT_NE(battle()->Supplies.Get(), nullptr);
  const size_t nights = bag.nights.size();
  // The restart comes 1.5 s into the wait, and the 5 s that follow reach well past the moment when
  // the old crate's pick was due. The count of 0 means that the new run opened no pick in that
  // time either.
  stageObject()->ReStartWave(1, 1);  // a new run within the crate's 4 s
  StepSeconds(5);
  EXPECT_EQ(bag.supplyPicks, 0);
  EXPECT_FALSE(Shown<standin::PopupSuppliesSelected>());
  EXPECT_EQ(bag.nights.size(), nights) << "the old pick's close never raises the bag";
}

}  // namespace
}  // namespace Quorvane
