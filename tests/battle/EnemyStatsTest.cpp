// An enemy's numbers without a scene: a life's start, hits through the shield, heals, poison ticks, the
// debuff table's timers and the rolls of a hit and a kill.

#include <gtest/gtest.h>

#include <cstdint>

#include "battle/EnemyStats.h"
#include "core/ConfigEnums.h"
#include "data/tables/EnemyInfoData.h"

namespace Quorvane {
namespace {

using Status = ConfigEnums::WeaponStatusType;

// The debuff table is keyed by the enum's integer value, so these casts serve as the keys for
// looking entries up.
constexpr int32_t kSlow = static_cast<int32_t>(Status::Slow);
constexpr int32_t kPoison = static_cast<int32_t>(Status::Poison);
constexpr int32_t kStun = static_cast<int32_t>(Status::Stun);

// Sets the health, the full health that heals stop at, and the shield. The rest of the stats keep
// their defaults, so a case that needs a speed sets it itself.
EnemyStats WithHealth(double hp, double startHp, int32_t shield = 0) {
  EnemyStats stats;
  stats.Info.Hp = hp;
  stats.Info.StartHp = startHp;
  stats.Shield = shield;
  return stats;
}

TEST(EnemyStats, AStartRewritesTheStatsAndTheShieldButNotTheDebuffs) {
  EnemyInfoData row;
  row.hp_value = 30;
  row.hp_value_stage = 10;
  row.power_value = 4;
  row.power_value_stage = 10;
  row.move_speed = 60;
  row.attack_speed = 120;
  const struct { int32_t protect, shield; } cases[] = {{25, 25}, {0, 0}, {-3, 0}};
  for (const auto& c : cases) {
    // The life begins with a wrong health, a shield of 99 and a running poison, so whatever Start
    // fails to rewrite shows up.
    EnemyStats stats = WithHealth(1, 1, 99);
    stats.ApplyDebuff(Status::Poison, 4, 3, 0);
    row.protect_value = c.protect;
    const EnemyStats::StatInput in{1, 1, 12, 0, 0, 1};
    stats.Start(row, in);
    // A negative protect_value counts as no shield: -3 gives 0, and the old 99 must not survive
    // either.
    EXPECT_EQ(stats.Shield, c.shield) << "protect_value " << c.protect;
    EXPECT_DOUBLE_EQ(stats.Info.Hp, EnemyStats::ComputeStats(row, in).Hp);
    EXPECT_FLOAT_EQ(stats.Info.MoveSpeed, 0.6f);
    // Start is not a full reset. An enemy used for another life needs ClearDebuffs as well, or it
    // carries the old poison along.
    EXPECT_EQ(stats.Debuffs().count(kPoison), 1u) << "only the life's own clear empties the table";
    stats.ClearDebuffs();
    EXPECT_TRUE(stats.Debuffs().empty());
  }
}

TEST(EnemyStats, HitsGoThroughTheShieldFirst) {
  const struct {
    const char* name;
    double hp;
    int32_t shield;
    double hit;
    double hpAfter;
    int32_t shieldAfter;
    bool dead;
  } cases[] = {
      {"the shield takes all of a small hit", 50, 30, 20, 50, 10, false},
      {"the rest of a big hit reaches the health", 50, 30, 45, 35, 0, false},
      {"no shield", 50, 0, 12, 38, 0, false},
      {"a hit through the shield kills", 10, 5, 15, 0, 0, true},
      {"overkill", 10, 0, 25, -15, 0, true},
  };
  for (const auto& c : cases) {
    EnemyStats stats = WithHealth(c.hp, 100, c.shield);
    // TakeHit returns the health lost, not the size of the hit: 45 on a shield of 30 returns 15.
    // It is not capped at what was left, so the overkill row returns the whole 25 and the health
    // goes to -15.
    EXPECT_DOUBLE_EQ(stats.TakeHit(c.hit), c.hp - c.hpAfter) << c.name;
    EXPECT_DOUBLE_EQ(stats.Info.Hp, c.hpAfter) << c.name;
    EXPECT_EQ(stats.Shield, c.shieldAfter) << c.name;
    // Exactly 0 already counts as dead, as the hit of 15 on 10 health and 5 shield shows.
    EXPECT_EQ(stats.IsDead(), c.dead) << c.name;
  }
}

TEST(EnemyStats, HealsAndPoisonTicksKeepTheirLimits) {
  const struct {
    const char* name;
    double hp;
    int32_t heal;
    bool healed;
    double hpAfter;
  } heals[] = {
      {"up by the heal", 40, 15, true, 55},
      {"never above full", 95, 15, true, 100},
      {"a dead enemy stays dead", 0, 15, false, 0},
  };
  for (const auto& c : heals) {
    EnemyStats stats = WithHealth(c.hp, 100);
    // The result tells whether the heal took place. 95 + 15 stops at the full 100 and still
    // counts, while at 0 health nothing changes and the answer is false.
    EXPECT_EQ(stats.Heal(c.heal), c.healed) << c.name;
    EXPECT_DOUBLE_EQ(stats.Info.Hp, c.hpAfter) << c.name;
  }

  const struct {
    const char* name;
    double hp;
    int32_t tick;
    bool hurt;
    double hpAfter;
  } ticks[] = {
      {"a tick", 20, 5, true, 15},
      {"a tick may kill", 4, 5, true, -1},
      {"never on the last point", 1, 5, false, 1},
      {"nor below it", 0.5, 5, false, 0.5},
  };
  for (const auto& c : ticks) {
    EnemyStats stats = WithHealth(c.hp, 100);
    // Only the health before the tick is tested, and it must be above 1. From 4 a tick of 5 goes
    // through to -1 without being held at 1, while an enemy at 1 or 0.5 is left alone.
    EXPECT_EQ(stats.PoisonHit(c.tick), c.hurt) << c.name;
    EXPECT_DOUBLE_EQ(stats.Info.Hp, c.hpAfter) << c.name;
  }
}

TEST(EnemyStats, ASlowCutsTheSpeedOncePerNewPercentDownToTheFloor) {
  EnemyStats stats;
  stats.Info.MoveSpeed = 2.0f;
  // One enemy goes through the steps in order, each building on the last: 2.0 less 20 percent is
  // 1.6, the repeated 20 changes nothing, 50 percent of 1.6 leaves 0.8, and 60 percent would leave
  // 0.32, which the floor lifts to 0.5.
  const struct {
    const char* name;
    int32_t percent;
    float speed;
  } steps[] = {
      {"a first slow cuts", 20, 1.6f},
      {"the same percent again does not", 20, 1.6f},
      {"a different percent cuts the slowed speed", 50, 0.8f},
      {"down to the floor", 60, 0.5f},
  };
  for (const auto& s : steps) {
    stats.ApplyDebuff(Status::Slow, s.percent, 2, 0.5f);
    EXPECT_FLOAT_EQ(stats.Info.MoveSpeed, s.speed) << s.name;
    // The stored percent is what tells a repeated slow from a new one. It is replaced even when
    // the floor holds back part of the cut.
    EXPECT_EQ(stats.Debuffs().at(kSlow).BuffValue, s.percent) << s.name;
  }
  // Types without a timer of their own leave the table as it is.
  stats.ApplyDebuff(Status::Damage, 7, 3, 0.5f);
  stats.ApplyDebuff(Status::KnockBack, 7, 3, 0.5f);
  // The one entry is the slow from the steps above; neither of the two calls may have added its
  // own.
  EXPECT_EQ(stats.Debuffs().size(), 1u);
}

TEST(EnemyStats, APoisonHurtsOnceASecondAndItsTickShortensIt) {
  EnemyStats stats = WithHealth(50, 50);
  stats.ApplyDebuff(Status::Poison, 5, 3, 0);
  // Half-second steps: the tick comes on the third (more than a second gathered) and takes a second off the
  // poison's time besides, so a 3 s poison ends on the fourth step with one tick.
  const struct {
    // The poison's time left runs 3, 2.5, 2, then 1.5 less the tick's second = 0.5, then 0. On the
    // second step exactly one second has gathered, which is not yet more than a second, so no tick
    // comes.
    bool ticked, ended;
    double hp;
  } steps[] = {{false, false, 50}, {false, false, 50}, {true, false, 45}, {false, true, 45}, {false, false, 45}};
  int n = 0;
  for (const auto& s : steps) {
    ++n;
    const EnemyStats::DebuffStep step = stats.RunDebuffTimers(0.5f);
    EXPECT_EQ(step.poisonTicked, s.ticked) << "step " << n;
    // The amount is reported only on the step that ticked and is 0 otherwise, so a caller cannot
    // show an old tick again.
    EXPECT_EQ(step.poisonTick, s.ticked ? 5 : 0) << "step " << n;
    EXPECT_EQ(step.poisonEnded, s.ended) << "step " << n;
    EXPECT_FALSE(step.killed) << "step " << n;
    EXPECT_DOUBLE_EQ(stats.Info.Hp, s.hp) << "step " << n;
  }
  // A time of -1 marks a stopped timer. The entry itself stays in the table, which is why at()
  // still finds it and why the fifth step reports no second end.
  EXPECT_FLOAT_EQ(stats.Debuffs().at(kPoison).Time, -1);
}

TEST(EnemyStats, AStunEndsAfterItsTimeUnlessAPoisonTickKillsFirst) {
  {
    EnemyStats stats = WithHealth(50, 50);
    stats.ApplyDebuff(Status::Stun, 0, 1.0f, 0);
    EXPECT_FALSE(stats.RunDebuffTimers(0.5f).stunEnded);
    // Two half seconds bring the 1 s stun to exactly 0, and that already counts as ended.
    EXPECT_TRUE(stats.RunDebuffTimers(0.5f).stunEnded);
    EXPECT_FALSE(stats.RunDebuffTimers(0.5f).stunEnded) << "an ended stun ends once";
  }
  {
    EnemyStats stats = WithHealth(4, 50);
    stats.ApplyDebuff(Status::Poison, 5, 10, 0);
    // At the second step 1.2 s have passed, so this stun would run out in the same call as the
    // tick that takes the health from 4 to -1. That makes the order visible: the poison is handled
    // first, and its kill keeps the stun's end from being reported.
    stats.ApplyDebuff(Status::Stun, 0, 1.1f, 0);
    stats.ApplyDebuff(Status::Slow, 10, 10, 0);
    EXPECT_FALSE(stats.RunDebuffTimers(0.6f).poisonTicked);
    const EnemyStats::DebuffStep step = stats.RunDebuffTimers(0.6f);
    EXPECT_TRUE(step.poisonTicked);
    EXPECT_TRUE(step.killed);
    EXPECT_TRUE(step.poisonEnded) << "the kill ends the poison's tint too";
    EXPECT_FALSE(step.stunEnded) << "nothing runs after a killing tick";
    EXPECT_TRUE(stats.IsDead());
    // The kill stops the slow and the stun along with the poison, though the slow still had most
    // of its 10 s left.
    for (const auto& [key, entry] : stats.Debuffs()) EXPECT_FLOAT_EQ(entry.Time, -1) << "debuff " << key;
    const EnemyStats::DebuffStep after = stats.RunDebuffTimers(1.0f);
    EXPECT_FALSE(after.poisonTicked || after.stunEnded || after.poisonEnded) << "stopped timers stay stopped";
  }
  {
    // A hit kill stops the timers the same way.
    EnemyStats stats = WithHealth(50, 50);
    stats.ApplyDebuff(Status::Stun, 0, 1.0f, 0);
    stats.ApplyDebuff(Status::Poison, 5, 10, 0);
    stats.StopDebuffTimers();
    EXPECT_FLOAT_EQ(stats.Debuffs().at(kStun).Time, -1);
    // Two seconds would be enough both to end the stun and to bring a poison tick, so silence here
    // shows that the timers are really stopped.
    const EnemyStats::DebuffStep step = stats.RunDebuffTimers(2.0f);
    EXPECT_FALSE(step.stunEnded || step.poisonTicked);
  }
}

TEST(EnemyStats, TheRollsOfAHitAndAKill) {
  // A roll at or below the percent plus the wave buffs is critical, so 30.0 against 30 still hits.
  // 39.9 hits only thanks to the extra 10. The test for a percent of 1 or less comes before the
  // buffs are added, or 1 + 50 would win against a roll of 0.
  const struct {
    double percent, waveBuffs;
    float roll;
    bool critical;
  } criticals[] = {
      {30, 0, 29.5f, true},  {30, 0, 30.0f, true}, {30, 0, 30.5f, false},
      {30, 10, 39.9f, true}, {1, 50, 0.0f, false},  // a percent of 1 or less never hits, whatever the wave adds
      {0, 50, 0.0f, false},
  };
  for (const auto& c : criticals) {
    EXPECT_EQ(EnemyStats::CriticalRoll(c.percent, c.waveBuffs, c.roll), c.critical)
        << c.percent << " + " << c.waveBuffs << " against " << c.roll;
  }

  // The card's factor scales the percent, the training value is added afterwards, and a roll at or
  // below the sum wins. Each part is cut to a whole number first: 10 + 2.9 counts as 12, so 12.5
  // loses although the uncut sum would let it win.
  const struct {
    double card;
    int32_t percent;
    double training;
    float roll;
    bool chew;
  } chews[] = {
      {1.0, 10, 0, 10.0f, true},                                  // 100 x 10 / 100 = 10
      {1.0, 10, 0, 10.5f, false},   {1.5, 15, 0, 22.0f, true},    // 150 x 15 / 100 = 22.5, cut to 22
      {1.5, 15, 0, 22.4f, false},   {1.0, 10, 2.9, 12.0f, true},  // the training room's 2.9 adds 2
      {1.0, 10, 2.9, 12.5f, false}, {1.0, 0, 0, 0.0f, true},      // a roll of exactly 0 against nothing
      {1.0, 0, 0, 0.1f, false},
  };
  for (const auto& c : chews) {
    EXPECT_EQ(EnemyStats::ChewRoll(c.card, c.percent, c.training, c.roll), c.chew)
        << "card " << c.card << ", percent " << c.percent << ", training " << c.training << " against " << c.roll;
  }
}

}  // namespace
}  // namespace Quorvane
