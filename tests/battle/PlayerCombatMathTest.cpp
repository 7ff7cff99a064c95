// The player unit's numbers: shot damage with its distance bonuses and wave buffs, heal, shield, armour,
// evasion, reflection, regeneration, life steal, money, and the arc of projectiles.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "battle/EnemyInGameBullet.h"
#include "battle/InGamePlayerMath.h"

namespace Quorvane {
namespace {

using M = InGamePlayerMath;

// The bare hit is D = power x v / 100. Multipliers scale it, wave buffs add percents of it, and
// the distance bonuses are whole numbers measured against it.
TEST(PlayerShotDamage, DistanceBonusesAndWaveBuffsFollowTheChain) {
  // v is the weapon's percentage of the power; q is the distance ratio, where 1 stands for the
  // edge of the radius.
  struct Case {
    const char* what;
    M::ShotInputs in;
    int32_t v;
    float q;
    double expected;
  };
  M::ShotInputs plain;
  plain.power = 101;
  // The inputs are built by copying, so a row differs from its parent in few fields: edge adds tr6
  // to plain, and both adds cb6 to edge.
  M::ShotInputs edge = plain;
  edge.tr6 = 1.5;
  M::ShotInputs both = edge;
  both.cb6 = 1.2;
  M::ShotInputs cards;
  cards.power = 200;
  cards.cb1 = 1.5;
  cards.tr1 = 1.1;
  M::ShotInputs buffs = plain;
  buffs.waveAttackBuff = 20;
  buffs.attackBuff = 10;
  M::ShotInputs closeIn = edge;
  // Both distance bonuses are taken from the bare 101 and then summed, 101 + 51 + 20 = 172, so
  // they do not compound. The card row does compound: 200 x 0.5 = 100, x 1.1 x 1.5 = 165. The wave
  // buffs again add up: 10 % and 20 % of 101 give 131.3.
  const Case cases[] = {
      {"no distance buffs: exactly power x v / 100", plain, 100, 1.0f, 101.0},
      {"training bonus at the radius edge: RoundEven(151.5) - 101 = 51", edge, 100, 1.0f, 152.0},
      {"training bonus only counts beyond D: at q 0.5 it would be negative", closeIn, 100, 0.5f, 101.0},
      // D 101, bT = RoundEven(151.5) - 101 = 51, bC = RoundEven(121.2) - 101 = 20.
      {"card and training bonuses add up", both, 100, 1.0f, 172.0},
      {"card and training multipliers", cards, 50, 0.0f, 200 * 0.5 * 1.1 * 1.5},
      // D = 101 x 10 / 100 + (101 x 20 / 100 + 101)
      {"wave buffs 201 and 101 add their percents", buffs, 100, 0.0f, 10.1 + 20.2 + 101},
  };
  // Sums such as 10.1 + 20.2 + 101 are not exact in binary, hence a tolerance instead of equality.
  for (const Case& c : cases) {
    EXPECT_NEAR(M::ShotDamage(c.in, c.v, c.q), c.expected, 1e-9) << c.what;
  }
}

// The ratio is distance over radius, 2.5 / 5 = 0.5, held at 1 from the edge outwards. A zero
// radius has to be handled apart from the division.
TEST(PlayerShotDamage, TheDistanceRatioIsClampedToTheRadius) {
  EXPECT_FLOAT_EQ(M::DistanceRatio(2.5f, 5.0f), 0.5f);
  EXPECT_FLOAT_EQ(M::DistanceRatio(7.0f, 5.0f), 1.0f) << "beyond the radius counts as its edge";
  EXPECT_FLOAT_EQ(M::DistanceRatio(3.0f, 0.0f), 0.0f) << "a radius of 0 gives no bonus rather than infinity";
}

TEST(PlayerSupportNumbers, HealShieldMoneyAndLifeSteal) {
  // ((HealValue x v / 100) x v + v) x StartHp / 100: ((10 x 5 / 100) x 5 + 5) x 200 / 100 = 15.
  EXPECT_EQ(M::HealAmount(10, 5, 200), 15);
  // With a HealValue of 0 the inner term vanishes and 3 x 250 / 100 = 7.5 remains; the tie goes to
  // the even neighbour.
  EXPECT_EQ(M::HealAmount(0, 3, 250), 8) << "RoundEven(7.5) is 8";
  struct Shield {
    double before;
    double gain;
    int32_t v;
    double expected;
  };
  // The gain is v plus a rounded percentage of v: 20 with gain 50 gives 20 + 10 = 30. The cap
  // applies to the new total, not to the gain.
  const Shield shields[] = {
      {990, 0, 20, 999},                   // capped, not 1010
      {0, 0, 20, 20},    {0, 50, 20, 30},  // bonus RoundEven(10) = 10
      {0, 25, 10, 12},                     // bonus RoundEven(2.5) = 2
      {979, 0, 20, 999},                   // exactly the cap
  };
  for (const Shield& s : shields) {
    EXPECT_EQ(M::ShieldAfterGain(s.before, M::ShieldGain(s.gain, s.v), 999), s.expected)
        << "shield " << s.before << " + weapon " << s.v << " with gain " << s.gain;
  }
  EXPECT_EQ(M::MoneyAmount(7, 2), 14) << "a MoneyX2 buff of 2 doubles";
  EXPECT_EQ(M::MoneyAmount(7, 1), 7);
  // A factor of 0 means that no buff is active, so it must leave the grant whole rather than wipe
  // it out.
  EXPECT_EQ(M::MoneyAmount(7, 0), 7);
  EXPECT_EQ(M::MoneyAmount(std::numeric_limits<int32_t>::max(), 2), std::numeric_limits<int32_t>::max())
      << "a grant past the 32-bit range saturates instead of wrapping negative";
  // 10 x 35 / 100 = 3.5 is rounded up, unlike healing, which rounds to even.
  EXPECT_EQ(M::LifeStealAmount(10, 35), 4) << "ceiling(3.5)";
}

TEST(PlayerDefenceNumbers, ArmourEvasionReflectionAndRegeneration) {
  struct Armour {
    double hit;
    double armour;
    double expected;
  };
  // Armour counts twice, first as a percentage and then as a flat amount: 50 against 10 gives 45 -
  // 10 = 35, and 51 gives 45.9 - 10 = 35.9, cut to 35. Without armour the fraction survives, as
  // 37.9 shows.
  const Armour armours[] = {
      {50, 10, 35},                   // 90 x 50 / 100 - 10
      {10, 10, 0},                    // 9 - 10 < 0: blocked
      {50, 0, 50},  {37.9, 0, 37.9},  // no armour: the hit as it came
      {51, 10, 35},                   // 35.9 truncated
  };
  for (const Armour& a : armours) {
    EXPECT_EQ(M::AfterArmour(a.hit, a.armour), a.expected) << a.hit << " against armour " << a.armour;
  }
  // The draws include both ends of the range. Evasion 1 must fail even for a draw of 0, which a
  // bare draw <= evasion test would let through.
  for (float draw : {0.0f, 0.5f, 1.0f, 50.0f, 100.0f}) {
    EXPECT_FALSE(M::Evades(1, draw)) << "evasion 1 never evades, draw " << draw;
    EXPECT_TRUE(M::Evades(100, draw)) << "evasion 100 always evades, draw " << draw;
  }
  // The comparison is inclusive: a draw equal to the evasion still evades.
  EXPECT_TRUE(M::Evades(30, 30.0f));
  EXPECT_FALSE(M::Evades(30, 30.5f));
  EXPECT_EQ(M::ReflectedByBuffs(35, 0.25), 9) << "ceiling(8.75)";
  EXPECT_EQ(M::ReflectedByBuffs(0, 0.25), 0);
  EXPECT_EQ(M::ReflectedByShield(35, 40), 14);
  EXPECT_EQ(M::ReflectedByShield(35, 0), 0);
  // Regeneration is a percentage of the second argument: 1 % of 250 is 2.5 and 1 % of 350 is 3.5.
  // The two ties go opposite ways, which tells rounding to even from rounding half up.
  EXPECT_EQ(M::RegenAmount(1, 250), 2) << "RoundEven(2.5) is 2";
  EXPECT_EQ(M::RegenAmount(1, 350), 4) << "RoundEven(3.5) is 4";
  EXPECT_EQ(M::RegenAmount(0, 350), 0);
}

TEST(ProjectileNumbers, HitsAreWholeAndExplosionsRoundHalfToEven) {
  EXPECT_EQ(M::ToInt(12.9), 12) << "a plain hit truncates";
  EXPECT_EQ(M::ToInt(37.9), 37) << "an enemy projectile's hit truncates";
  EXPECT_EQ(M::RoundEven(12.5), 12);
  EXPECT_EQ(M::RoundEven(13.5), 14);
  EXPECT_EQ(M::RoundEven(10.5), 10) << "a meteor of 10.5 deals 10";
  EXPECT_EQ(M::RoundEven(11.5), 12);
  // In C++ a plain cast of NaN or of an out-of-range double to int is undefined, so ToInt has to
  // settle both cases itself: 0 and the 32-bit limit.
  EXPECT_EQ(M::ToInt(std::nan("")), 0);
  EXPECT_EQ(M::ToInt(1e12), std::numeric_limits<int32_t>::max());
}

TEST(ProjectileFlight, TheArcRisesWithDistanceUpToItsHeight) {
  struct Case {
    float distance;
    float apex;
  };
  // With a height of 4 the apex is 0.4 of the distance until it reaches 4 at distance 10: 6 gives
  // 2.4, and 12 stays at 4.
  const Case cases[] = {{5, 2.0f}, {6, 2.4f}, {10, 4.0f}, {12, 4.0f}, {0, 0.0f}};
  for (const Case& c : cases) {
    const engine::Vec3 start{0, 0, 0};
    const engine::Vec3 end{c.distance, 0, 0};
    const engine::Vec3 mid = M::ArcMid(start, end, 4);
    EXPECT_FLOAT_EQ(mid.x, c.distance / 2) << "distance " << c.distance;
    EXPECT_NEAR(mid.y, c.apex, 1e-5) << "apex above the midpoint at distance " << c.distance;
    // The path goes through mid at half time. A Bezier curve using mid as its control point would
    // reach just half that height.
    const engine::Vec3 top = M::ParabolicLerp(start, mid, end, 0.5f);
    EXPECT_NEAR(top.y, c.apex, 1e-5) << "the middle of the flight is the apex";
    const engine::Vec3 landed = M::ParabolicLerp(start, mid, end, 1.0f);
    EXPECT_NEAR(landed.x, end.x, 1e-5) << "the flight ends on the target";
    EXPECT_NEAR(landed.y, end.y, 1e-5);
  }
  // A quarter of the flight is halfway from start to mid: 3 / 2 = 1.5 and 2.4 / 2 = 1.2.
  const engine::Vec3 quarter = M::ParabolicLerp({0, 0, 0}, {3, 2.4f, 0}, {6, 0, 0}, 0.25f);
  EXPECT_FLOAT_EQ(quarter.x, 1.5f);
  EXPECT_FLOAT_EQ(quarter.y, 1.2f);
}

TEST(EnemyProjectileNumbers, TheThrowGrowsWithTheWaveAndTheNewestStage) {
  struct Case {
    int32_t power, perStage, wave, stage;
    double expected;
  };
  // Damage is power x wave factor x stage percent / 10000, and perStage is multiplied by the stage
  // number itself: stage 2 at 10 gives 120, so the second row is 100 x 105 x 120 / 10000 = 126.
  const Case cases[] = {
      {100, 0, 0, 1, 100 * 102 * 100 / 10000.0},   // wave 0: factor 102
      {100, 10, 3, 2, 100 * 105 * 120 / 10000.0},  // wave 3: factor 105, stage 2 at 10 % per stage
      {37, 0, 9, 1, 37 * 121 * 100 / 10000.0},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(EnemyInGameBullet::ThrowDamage(c.power, c.perStage, c.wave, c.stage), c.expected)
        << "power " << c.power << " wave " << c.wave << " stage " << c.stage;
  }
}

}  // namespace
}  // namespace Quorvane
