/*
 * Computes battle numbers and projectile paths from arguments alone and keeps nothing between
 * calls. Most amounts are worked out in double precision and pass through the shared rounding and
 * saturating conversion only at the end, so that fractions survive the intermediate steps.
 */
#include "battle/InGamePlayerMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/ProjectUtility.h"

namespace Quorvane {

int32_t InGamePlayerMath::ToInt(double value) {
  // NaN fails both range tests below and would reach the cast, which is undefined for it and for
  // values outside the 32-bit range.
  if (std::isnan(value)) return 0;
  const double t = std::trunc(value);
  if (t >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  if (t <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(t);
}

double InGamePlayerMath::RoundEven(double value) { return std::nearbyint(value); }

float InGamePlayerMath::DistanceRatio(float distance, float radius) {
  // The negated test also catches a NaN radius, and it keeps the division away from 0.
  if (!(radius > 0)) return 0;
  return std::clamp(distance / radius, 0.0f, 1.0f);
}

double InGamePlayerMath::ShotDamage(const ShotInputs& in, int32_t v, float q) {
  double d = in.power * v / 100.0;
  d = in.cb1 * (in.tr1 * d);
  const double qd = q;
  double bonusTraining = 0;
  // The distance bonus is only what exceeds the base. With d 100 and a multiplier of 2, a ratio of
  // 0.75 gives 150 and adds 50; a ratio of 0.5 or less adds nothing.
  if (in.tr6 > 1) bonusTraining = std::max(0.0, RoundEven(d * (in.tr6 * qd)) - d);
  double bonusCard = 0;
  if (in.cb6 > 1) bonusCard = std::max(0.0, RoundEven(d * (in.cb6 * qd)) - d);
  d = bonusTraining + (bonusCard + d);
  // Both run buffs are taken from the same d, so they add up and do not compound.
  return ProjectUtility::CalcPercentGetValue(d, static_cast<float>(in.attackBuff)) +
         (ProjectUtility::CalcPercentGetValue(d, static_cast<float>(in.waveAttackBuff)) + d);
}

int32_t InGamePlayerMath::HealAmount(double healValue, int32_t v, double startHp) {
  return ToInt(RoundEven(((healValue * v / 100.0) * v + v) * startHp / 100.0));
}

int32_t InGamePlayerMath::ShieldGain(double shieldGainValue, int32_t v) {
  // Half to even: a gain of 25 percent on 10 is 2.5, which rounds to 2 and gives 12 in total.
  const int32_t bonus = ToInt(RoundEven(static_cast<float>(shieldGainValue * v / 100.0)));
  return ToInt(static_cast<double>(v) + bonus);
}

double InGamePlayerMath::ShieldAfterGain(double shield, int32_t added, int32_t cap) {
  return shield + added >= cap ? cap : shield + added;
}

double InGamePlayerMath::AfterArmour(double damage, double armour) {
  if (!(armour > 0)) return damage;
  // Armour counts twice, first as a percentage and then as a flat amount: 50 against 10 is 45,
  // then 35. At 100 or more nothing gets through.
  const double d = (100.0 - armour) * damage / 100.0 - armour;
  return d <= 0 ? 0.0 : std::trunc(d);
}

bool InGamePlayerMath::Evades(double evasionValue, float draw) { return evasionValue > 1 && evasionValue >= draw; }

int32_t InGamePlayerMath::ReflectedByBuffs(double d, double f) {
  if (!(f > 0) || !(d * f > 0)) return 0;
  // Rounding up makes the smallest positive share send back at least 1.
  return ToInt(std::ceil(d * f));
}

double InGamePlayerMath::ReflectedByShield(double d, double reflectionValue) {
  if (!(reflectionValue > 0)) return 0;
  return d * reflectionValue / 100.0;
}

int32_t InGamePlayerMath::RegenAmount(double secondHpRegen, double startHp) {
  const float h = static_cast<float>(secondHpRegen * startHp / 100.0);
  return ToInt(RoundEven(h));
}

double InGamePlayerMath::LifeStealAmount(double lifeStealValue, double damage) {
  return std::ceil(lifeStealValue * damage / 100.0);
}

int32_t InGamePlayerMath::MoneyAmount(int32_t v, int32_t moneyBuff) {
  // Multiplied in 64 bits, so the product cannot overflow before it is clamped.
  const int64_t m = static_cast<int64_t>(v) * (moneyBuff > 1 ? moneyBuff : 1);
  return static_cast<int32_t>(
      std::clamp<int64_t>(m, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

float InGamePlayerMath::ApexHeight(float distance, float maxHeight) {
  // Grows with distance up to 10 units: 5 units give half the height, 10 or more the full one.
  return std::min(distance / 10.0f, 1.0f) * maxHeight;
}

engine::Vec3 InGamePlayerMath::ArcMid(engine::Vec3 start, engine::Vec3 end, float maxHeight) {
  const float dist = engine::Vec3::Distance(start, end);
  return {(start.x + end.x) * 0.5f, ApexHeight(dist, maxHeight) + (start.y + end.y) * 0.5f, (start.z + end.z) * 0.5f};
}

engine::Vec3 InGamePlayerMath::ParabolicLerp(engine::Vec3 start, engine::Vec3 mid, engine::Vec3 end, float t) {
  // Two straight legs that meet at mid when t is 0.5; t of 0.25 is halfway along the first.
  if (t < 0.5f) return start + (mid - start) * (2.0f * t);
  return mid + (end - mid) * (2.0f * (t - 0.5f));
}

}  // namespace Quorvane
