// The numbers of the enemies and the waves: stats by wave and stage, the hit arithmetic, the drop chance,
// the night visitor and the revival blast.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "battle/EnemyStats.h"
#include "battle/InGameBattle.h"
#include "data/tables/EnemyInfoData.h"

namespace Quorvane {
namespace {

// Feeds plain numbers to the static arithmetic of EnemyStats and InGameBattle and compares the
// results, with no scene and no frames. The cases are mostly tables whose rows hold the inputs
// next to the expected value. The expected stats rest on the wave factors that the first table
// pins down, 103 for wave 1 and 333 for wave 20, so a changed factor fails in both places. Several
// rows sit exactly on a half, a limit or a shared multiple, where the choice of rounding or of
// order decides the outcome.
TEST(EnemyNumbers, TheWaveFactorGrowsByPairsOfWaves) {
  const struct {
    int32_t wave;
    int32_t factor;
  } cases[] = {{0, 102},  {1, 103},  {2, 103},  {3, 105},  {4, 105},  {5, 108},   {6, 108},  {7, 113},
               {8, 113},  {9, 121},  {10, 121}, {11, 134}, {12, 134}, {13, 155},  {14, 155}, {15, 189},
               {16, 189}, {17, 244}, {18, 244}, {19, 333}, {20, 333}, {29, 2684}, {30, 2684}};
  for (const auto& c : cases) EXPECT_EQ(EnemyStats::WaveFactor(c.wave), c.factor) << "wave " << c.wave;
}

TEST(EnemyNumbers, StatsFollowTheWaveTheNewestStageTheStartBuffsAndShortStages) {
  EnemyInfoData zombie;
  zombie.hp_value = 30;
  zombie.hp_value_stage = 10;
  zombie.power_value = 4;
  zombie.power_value_stage = 10;
  zombie.move_speed = 60;
  zombie.attack_speed = 120;
  zombie.atk_range_factor = 250;
  struct Case {
    const char* name;
    // The values stand for the wave, the newest stage, the stage's length, the health and speed
    // start buffs in percent, and the multiplier for short stages. The first row has a multiplier
    // of 1.5 too, but at a length of 12 it has no effect.
    EnemyStats::StatInput in;
    // The starting health and the full health are separate. A short stage starts an enemy above
    // its full health, 50.985 against 33.99, and the start buff puts it below.
    double hp, startHp, attack;
    float speed;
  };
  // Wave 1 (factor 103) on stage 1: (10 x 1 + 100) x 103 x 30 / 10000 = 33.99 health, 4 x 103 x 110 / 10000
  // = 4.532 attack.
  const Case cases[] = {
      {"a long stage", {1, 1, 12, 0, 0, 1.5}, 33.99, 33.99, 4.532, 0.6f},
      {"a short stage multiplies health and attack, not the full health",
       {1, 1, 5, 0, 0, 1.5},
       33.99 * 1.5,
       33.99,
       4.532 * 1.5,
       0.6f},
      {"the newest stage, not the run's, grows the stats", {1, 4, 12, 0, 0, 1}, 43.26, 43.26, 5.768, 0.6f},
      {"the health start buff lowers the health below full", {1, 1, 12, 20, 0, 1}, 33.99 * 0.8, 33.99, 4.532, 0.6f},
      {"the speed start buff", {1, 1, 12, 0, 10, 1}, 33.99, 33.99, 4.532, 0.54f},
      {"wave 20",
       {20, 1, 12, 0, 0, 1},
       110.0 * 333 * 30 / 10000,
       110.0 * 333 * 30 / 10000,
       4.0 * 333 * 110 / 10000,
       0.6f},
  };
  for (const Case& c : cases) {
    const EnemyStats::UnitInfo info = EnemyStats::ComputeStats(zombie, c.in);
    EXPECT_DOUBLE_EQ(info.Hp, c.hp) << c.name;
    EXPECT_DOUBLE_EQ(info.StartHp, c.startHp) << c.name;
    EXPECT_DOUBLE_EQ(info.AttackDamage, c.attack) << c.name;
    EXPECT_FLOAT_EQ(info.MoveSpeed, c.speed) << c.name;
    // The row's 120 and 250 are hundredths, giving 1.2 and 2.5. No input touches them, so one
    // expectation serves each case.
    EXPECT_FLOAT_EQ(info.AttackSpeed, 1.2f) << c.name;
    EXPECT_FLOAT_EQ(info.HealRange, 2.5f) << c.name;
  }
}

// The factors are 64 bits wide, so these products are formed without signed overflow and then cut
// to 32 bits. For example, 50000 x 50000 = 2500000000, and less 4294967296 that is -1794967296.
TEST(EnemyNumbers, StatProductsWrapAt32BitsWithoutOverflow) {
  const struct {
    int64_t a, b, c;
    int32_t wrapped;
  } cases[] = {
      {110, 103, 30, 339900},
      {100000, 100000, 1, 1410065408},  // 10^10 less two rounds of 2^32
      {50000, 50000, 1, -1794967296},   // past the positive limit
      {-5, 7, 3, -105},
  };
  for (const auto& c : cases) EXPECT_EQ(EnemyStats::WrapProduct(c.a, c.b, c.c), c.wrapped) << c.a << " " << c.b;
}

TEST(EnemyNumbers, TheHitArithmetic) {
  // Critical hits round halves to even.
  EXPECT_EQ(EnemyStats::CriticalHit(15, 150), 22);
  // 25.5 goes up to the even 26 while the 22.5 above goes down to 22. Together they rule out both
  // cutting and rounding halves up.
  EXPECT_EQ(EnemyStats::CriticalHit(17, 150), 26);
  EXPECT_EQ(EnemyStats::CriticalHit(10, 100), 10);

  // The shield is a whole number, so a broken hit costs it the rest of a point: 10 - 2.5 = 7.5 is
  // cut to 7, and no health is lost.
  const struct {
    double hit;
    int32_t shield, shieldAfter;
    double loss;
  } shields[] = {{20, 30, 10, 0}, {45, 30, 0, 15}, {30, 30, 0, 0}, {12, 0, 0, 12}, {2.5, 10, 7, 0}};
  for (const auto& c : shields) {
    int32_t shield = c.shield;
    EXPECT_DOUBLE_EQ(EnemyStats::ShieldAbsorb(c.hit, shield), c.loss) << c.hit << " on " << c.shield;
    EXPECT_EQ(shield, c.shieldAfter) << c.hit << " on " << c.shield;
  }

  // The cut is a percent of the current speed: 1.6 less 10 percent is 1.44. In the third row 0.35
  // would fall to 0.175 and is held at the floor of 0.3.
  const struct {
    float speed;
    int32_t percent;
    float floor, slowed;
  } slows[] = {{2.0f, 20, 0.3f, 1.6f}, {1.6f, 10, 0.3f, 1.44f}, {0.35f, 50, 0.3f, 0.3f}, {2.0f, 0, 0.3f, 2.0f}};
  for (const auto& c : slows)
    EXPECT_FLOAT_EQ(EnemyStats::SlowedSpeed(c.speed, c.percent, c.floor), c.slowed) << c.speed << " " << c.percent;
}

TEST(EnemyNumbers, TheLastEnemiesOfAWaveDropForSure) {
  // Wave of 8 with 3 drops: the chance grows with the order and reaches 1 at order 5.
  EXPECT_FLOAT_EQ(EnemyStats::DropChance(1, 8, 3), 0.2f);
  // The divisor is the wave less its drops, 8 - 3 = 5, so order 4 gives 4 / 5. From order 5 on the
  // checks ask for at least 1, which leaves open whether the chance is capped.
  EXPECT_FLOAT_EQ(EnemyStats::DropChance(4, 8, 3), 0.8f);
  EXPECT_GE(EnemyStats::DropChance(5, 8, 3), 1.0f);
  EXPECT_GE(EnemyStats::DropChance(8, 8, 3), 1.0f);
}

TEST(EnemyNumbers, TheNightVisitorByWave) {
  using V = InGameBattle::NightVisitor;
  // A visitor comes on the multiples of its interval, and on a shared multiple such as 15 the
  // supplies win, whichever interval is shorter. An interval of -1 brings the visitor after any
  // wave, as the rows with wave 7 show, and 0 turns it off, so it must not be used as a divisor.
  const struct {
    int32_t supply, carriage, wave;
    V visitor;
  } cases[] = {
      {5, 3, 3, V::Carriage},  {5, 3, 6, V::Carriage},  {5, 3, 9, V::Carriage},  {5, 3, 12, V::Carriage},
      {5, 3, 5, V::Supplies},  {5, 3, 10, V::Supplies}, {5, 3, 15, V::Supplies}, {5, 3, 1, V::None},
      {5, 3, 7, V::None},      {3, 5, 3, V::Supplies},  {3, 5, 5, V::Carriage},  {3, 5, 15, V::Supplies},
      {-1, 3, 7, V::Supplies}, {0, -1, 7, V::Carriage}, {0, 0, 6, V::None},      {0, 3, 6, V::Carriage},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(InGameBattle::VisitorAfterWave(c.wave, c.supply, c.carriage), c.visitor)
        << "wave " << c.wave << " with supply " << c.supply << ", carriage " << c.carriage;
  }
}

TEST(EnemyNumbers, TheRevivalBlastIsAPercentOfTheFullHealth) {
  EXPECT_EQ(InGameBattle::RevivalBlast(1000, 30), 300);
  // 33.99 x 30 / 100 = 10.197, and the blast is a whole 10.
  EXPECT_EQ(InGameBattle::RevivalBlast(33.99, 30), 10);
  EXPECT_EQ(InGameBattle::RevivalBlast(1000, 0), 0);
}

}  // namespace
}  // namespace Quorvane
