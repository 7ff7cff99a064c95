/*
 * Checks that three holder classes copy Define constants when Initialize runs, each with its own
 * scale, and that they read zero when no table is loaded. The fixture loads the tables through an
 * engine and overrides single rows, so a case sets a row, initialises the holders and then reads
 * the getter. The remaining tests need no tables: they cover creating the holders by name, the
 * stage picture index and the seconds since a stored run start. RootServices is shared by all
 * tests of the process, so those that fill it also reset it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "battle/BattleRegistration.h"
#include "battle/InGameUnitSystem.h"
#include "battle/UnitSystem.h"
#include "core/Define.h"
#include "core/RootServices.h"
#include "core/Tables.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "engine/prefs/Preferences.h"
#include "engine/time/DateTime.h"
#include "progression/ProgressionRegistration.h"
#include "progression/UnitCardSystem.h"
#include "tests/core/CoreTestSupport.h"
#include "tests/core/RootServiceFakes.h"

namespace Quorvane {
namespace {

// The shipped design tables, with single Define rows changed per case.
class TuningHoldersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RootServices::Get().Reset();
    // A failed ASSERT here skips the test body, so no test runs with a null table.
    test::RunCreate<Tables>(engine);
    ASSERT_NE(Tables::Instance(), nullptr);
    define = Tables::Instance()->GetTable<Define>();
    ASSERT_NE(define, nullptr);
  }
  void TearDown() override { RootServices::Get().Reset(); }

  // ASSERT needs a void function and leaves only this helper, so after a failed override the
  // calling test still goes on.
  void Set(const char* key, int value) { ASSERT_TRUE(define->OverrideValue(key, value)) << key; }

  engine::Engine engine;
  Define* define = nullptr;
};

TEST_F(TuningHoldersTest, HoldersCopyTheirConstantsWithTheirScales) {
  struct Case {
    const char* key;
    int value;
    double expected;
    std::function<double()> read;
  };
  UnitSystem unit;
  InGameUnitSystem inGame;
  UnitCardSystem cards;
  // The scale belongs to the constant: 250 becomes 2 through whole division by 100 for one row and
  // 2.5 for another, while 6 in tenths becomes 0.6. The lambdas capture the holders by reference
  // and so read them after Initialize.
  const Case cases[] = {
      {"difficult_shortwave", 250, 2.0, [&] { return unit.difficult_shortwave(); }},
      {"difficult_shortwave", 150, 1.0, [&] { return unit.difficult_shortwave(); }},  // whole hundredths only
      {"difficult_shortwave", 99, 0.0, [&] { return unit.difficult_shortwave(); }},
      {"arrange_base", 250, 2.5, [&] { return unit.arrange_base(); }},
      {"unit_speed_min", 30, 0.3, [&] { return unit.unit_speed_min(); }},
      {"boss_appear_wave", 7, 7, [&] { return unit.boss_appear_wave(); }},
      {"bag_slot_open_percent", 35, 35, [&] { return unit.bag_slot_open_percent(); }},
      {"bagexpand_force_percent_increase", 12, 12, [&] { return unit.bagexpand_force_percent_increase(); }},
      {"ingame_unit_count_max", 6, 6, [&] { return unit.ingame_unit_count_max(); }},
      {"enemy_appear_min_time", 6, 0.6, [&] { return inGame.enemy_appear_min_time(); }},
      {"enemy_appear_max_time", 15, 1.5, [&] { return inGame.enemy_appear_max_time(); }},
      {"player_attack_radious", 450, 4.5, [&] { return inGame.player_attack_radious(); }},
      {"wave_item_count", 4, 4, [&] { return inGame.wave_item_count(); }},
      {"chew_appear_percent", 40, 40, [&] { return inGame.chew_appear_percent(); }},
      {"unitcard_card_amount_max", 5, 5, [&] { return cards.unitcard_card_amount_max(); }},
      {"unitcard_card_amount_min", 2, 2, [&] { return cards.unitcard_card_amount_min(); }},
      {"bag_slot_open_percent", 25, 25, [&] { return cards.bag_slot_open_percent(); }},
  };
  // Overrides stay in the table from case to case, so the last row must replace the 35 set earlier
  // for the same key with 25.
  for (const Case& c : cases) {
    Set(c.key, c.value);
    unit.Initialize();
    inGame.Initialize();
    cards.Initialize();
    EXPECT_NEAR(c.read(), c.expected, 1e-6) << c.key << " = " << c.value;
  }
}

TEST_F(TuningHoldersTest, HoldersReadTheValueOfTheirInitialisationNotOfTheirCreation) {
  UnitSystem unit;
  Set("boss_appear_wave", 3);
  unit.Initialize();
  Set("boss_appear_wave", 9);  // remote configuration after the copy changes nothing
  EXPECT_EQ(unit.boss_appear_wave(), 3);
}

// Without the fixture no Tables are created. The capture has to exist before Initialize, which is
// where the error is logged.
TEST(TuningHoldersWithoutTablesTest, HoldersReadZeroAndSaySo) {
  engine::Engine engine;  // nothing loaded
  engine::LogCapture log;
  UnitSystem unit;
  unit.Initialize();
  EXPECT_EQ(unit.boss_appear_wave(), 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Define: the table is not loaded"));
}

TEST(BattleRegistrationTest, TheRootBuildsTheBattleHolders) {
  RootServices::Get().Reset();
  const BattleRegistration battle;
  const ProgressionRegistration progression;
  // The cast gives null for a missing object as well as for one of another type, so each line
  // checks both the name and the class behind it.
  EXPECT_NE(dynamic_cast<UnitSystem*>(RootServices::Get().Create("UnitSystem").get()), nullptr);
  EXPECT_NE(dynamic_cast<InGameUnitSystem*>(RootServices::Get().Create("InGameUnitSystem").get()), nullptr);
  EXPECT_NE(dynamic_cast<UnitCardSystem*>(RootServices::Get().Create("UnitCardSystem").get()), nullptr);
  RootServices::Get().Reset();
}

TEST(UnitSystemTest, StagePicturesRepeatAfterTwentyStages) {
  // The index counts from 1, so 20 and 40 must give 20, where a plain remainder would give 0.
  const int cases[][2] = {{1, 1}, {20, 20}, {21, 1}, {35, 15}, {40, 20}};
  for (const auto& c : cases) EXPECT_EQ(UnitSystem::GetStageImageIdx(c[0]), c[1]) << "stage " << c[0];
}

TEST(UnitSystemTest, RunStartTimesCountWholeSecondsFromTheStoredTicks) {
  RootServices& services = RootServices::Get();
  services.Reset();
  engine::Engine engine;
  engine::Preferences prefs;
  services.preferences = &prefs;
  const engine::DateTime now(engine::DateTime::UnixEpochTicks + 1'700'000'000LL * engine::DateTime::TicksPerSecond,
                             engine::DateTimeKind::Local);
  test::FakeNetworkTime clock;
  clock.now = now;
  services.Register<INetworkTime>(&clock);
  const auto ticksBefore = [&](double seconds) {
    return std::to_string(now.Ticks() - static_cast<int64_t>(seconds * engine::DateTime::TicksPerSecond));
  };

  struct Case {
    const char* text;  // null: no entry
    int seconds;
  };
  // The case table keeps a pointer into this string, so it must outlive the loop. The 125.9 s are
  // cut to 125, not rounded to 126.
  const std::string run = ticksBefore(125.9);
  const Case cases[] = {{nullptr, 0}, {"", 0}, {"abc", 0}, {"12x", 0}, {" 5", 0}, {run.c_str(), 125}};
  for (const Case& c : cases) {
    // Deleting first keeps the text of the case before from answering for the case without an
    // entry.
    prefs.DeleteKey(UnitSystem::PlayerStartStageTimeKey);
    if (c.text != nullptr) prefs.SetString(UnitSystem::PlayerStartStageTimeKey, c.text);
    EXPECT_EQ(UnitSystem::GetOrderRealStartTime(), c.seconds) << (c.text ? c.text : "(no entry)");
  }
  // The first run's time is its own entry.
  prefs.SetString(UnitSystem::PlayerFirstStartStageTimeKey, ticksBefore(3600));
  EXPECT_EQ(UnitSystem::GetOrderFirstRealStartTime(), 3600);
  // The last case left its entry in place, so 125 shows that writing the other key did not touch
  // it.
  EXPECT_EQ(UnitSystem::GetOrderRealStartTime(), 125);
  // The services hold plain pointers to the local preferences and clock, so they are cleared
  // before those go out of scope.
  services.Reset();
}

}  // namespace
}  // namespace Quorvane
