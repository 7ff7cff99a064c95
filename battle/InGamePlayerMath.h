#pragma once
// The player unit's numbers, apart from the scene so they can be checked case by case: the shot damage
// with its distance bonuses and wave buffs, heals, shield gains, armour, evasion, reflection and
// regeneration, and the arced flight of projectiles. Rounding is half to even (std::nearbyint under the
// default mode); conversions to integers truncate toward zero and saturate at the 32-bit limits.

#include <cstdint>

#include "engine/math/Vector.h"

namespace Quorvane {

struct InGamePlayerMath final {
  // What the shot damage reads besides the weapon's value: the player's power, the card (CB) and
  // training-room (TR) multipliers of buffs 1 and 6, the run buffs 201 and 101 in whole percents.
  struct ShotInputs {
    double power = 0;
    double cb1 = 1, tr1 = 1;
    double cb6 = 1, tr6 = 1;
    int32_t waveAttackBuff = 0;  // run buff 201
    int32_t attackBuff = 0;      // run buff 101
  };

  // q: the target's distance over the attack radius, clamped to [0, 1]; 0 for a radius of 0 or less.
  static float DistanceRatio(float distance, float radius);
  // The damage of one projectile shot with effect value v at distance ratio q, not yet rounded.
  static double ShotDamage(const ShotInputs& in, int32_t v, float q);
  // A heal weapon's amount for value v.
  static int32_t HealAmount(double healValue, int32_t v, double startHp);
  // What a shield weapon of value v adds: v and the player's shield-gain bonus on it.
  static int32_t ShieldGain(double shieldGainValue, int32_t v);
  // The shield after adding added; at most cap.
  static double ShieldAfterGain(double shield, int32_t added, int32_t cap);
  // The hit left after armour a (TR(13) + CB(13)); never below 0, whole.
  static double AfterArmour(double damage, double armour);
  // Evasion's draw: a value of 1 or less never evades; otherwise it evades when the value is at least
  // draw, a number from 0 to 100.
  static bool Evades(double evasionValue, float draw);
  // What a reflection factor f sends back of hit d: ceiling(d x f); 0 when nothing is sent.
  static int32_t ReflectedByBuffs(double d, double f);
  // What the shield's reflection percent sends back of hit d, before the enemy's intake truncates it: a
  // share below 1 is still a hit (of 0).
  static double ReflectedByShield(double d, double reflectionValue);
  // One second of regeneration: percent of startHp, narrowed to single precision, rounded half to even.
  static int32_t RegenAmount(double secondHpRegen, double startHp);
  // The life stolen from a shot of damage: ceiling(percent x damage / 100).
  static double LifeStealAmount(double lifeStealValue, double damage);
  // Money of a money weapon: v times the start buff when it is above 1; saturating.
  static int32_t MoneyAmount(int32_t v, int32_t moneyBuff);

  // Double to a 32-bit integer, truncating toward zero and saturating (NaN gives 0).
  static int32_t ToInt(double value);
  static double RoundEven(double value);

  // Arced flight: the control point above the middle of start and end, raised by the apex height.
  static float ApexHeight(float distance, float maxHeight);
  static engine::Vec3 ArcMid(engine::Vec3 start, engine::Vec3 end, float maxHeight);
  static engine::Vec3 ParabolicLerp(engine::Vec3 start, engine::Vec3 mid, engine::Vec3 end, float t);
};

}  // namespace Quorvane
