/*
 * Turns an enemy's table row, the stage and the wave into the numbers of one life, then changes
 * them as hits, heals and debuffs come in. ComputeStats fills Info; after that TakeHit, Heal and
 * the poison tick move Info.Hp, and ApplyDebuff lowers the speed. RunDebuffTimers takes the
 * elapsed time and reports what happened for the caller to act on. Start leaves the debuff table
 * alone, so a new life needs ClearDebuffs as well.
 */
#include "battle/EnemyStats.h"

#include <algorithm>
#include <cmath>

#include "core/QvUtility.h"
#include "data/ProjectUtility.h"
#include "data/tables/EnemyInfoData.h"

namespace Quorvane {
namespace {

using Status = ConfigEnums::WeaponStatusType;

constexpr float kPoisonPeriod = 1.0f;

}  // namespace

void EnemyStats::Start(const EnemyInfoData& row, const StatInput& in) {
  Info = ComputeStats(row, in);
  Shield = std::max(row.protect_value, 0);
}

double EnemyStats::TakeHit(double damage) {
  const double loss = ShieldAbsorb(damage, Shield);
  Info.Hp -= loss;
  return loss;
}

// A living enemy already at full health still returns true.
bool EnemyStats::Heal(int32_t heal) {
  if (Info.Hp <= 0) return false;
  Info.Hp = std::min(Info.StartHp, Info.Hp + heal);
  return true;
}

bool EnemyStats::PoisonHit(int32_t tick) {
  if (Info.Hp <= 1.0) return false;
  Info.Hp -= tick;
  return true;
}

void EnemyStats::ApplyDebuff(Status type, int32_t value, float time, float speedFloor) {
  if (type != Status::Slow && type != Status::Poison && type != Status::Stun) return;
  const int32_t key = static_cast<int32_t>(type);
  auto [it, added] = debuffs_.try_emplace(key, EnemyDebuffData{key, value, time, 0});
  EnemyDebuffData& entry = it->second;
  // Only the last percent is remembered, and a cut is taken from the speed as it stands: speed 2
  // under slow 20 becomes 1.6, then slow 50 makes it 0.8.
  const bool changed = added || entry.BuffValue != value;
  entry.Time = time;
  entry.BuffValue = value;
  if (type == Status::Slow && changed) Info.MoveSpeed = SlowedSpeed(Info.MoveSpeed, value, speedFloor);
}

EnemyStats::DebuffStep EnemyStats::RunDebuffTimers(float dt) {
  DebuffStep step;
  // The table is ordered by type: slow, poison, then stun, so a poison kill comes before a stun's end.
  for (auto& [key, entry] : debuffs_) {
    if (entry.Time <= 0) continue;
    if (key == static_cast<int32_t>(Status::Stun)) {
      entry.Time -= dt;
      if (entry.Time <= 0) step.stunEnded = true;
    } else if (key == static_cast<int32_t>(Status::Poison)) {
      entry.Time -= dt;
      entry.DebuffDelTime += dt;
      // A tick needs more than a full second and takes an extra second off the time. With 4
      // seconds and steps of 0.25, the fifth step ticks and leaves 1.75; the tenth ticks again and
      // ends the poison.
      if (entry.DebuffDelTime > kPoisonPeriod) {
        entry.DebuffDelTime = 0;
        entry.Time -= kPoisonPeriod;
        if (PoisonHit(entry.BuffValue)) {
          step.poisonTicked = true;
          step.poisonTick = entry.BuffValue;
          if (IsDead()) {
            step.killed = true;
            StopDebuffTimers();
          }
        }
      }
      // A killing tick also lands here, because StopDebuffTimers has just set this entry's time to
      // -1, so the poison's end is reported with the kill.
      if (entry.Time <= 0) {
        entry.Time = -1;
        step.poisonEnded = true;
      }
    }
    if (step.killed) break;
  }
  return step;
}

void EnemyStats::StopDebuffTimers() {
  for (auto& [key, entry] : debuffs_) entry.Time = -1;
}

int32_t EnemyStats::WaveFactor(int32_t wave) {
  // Two neighbouring Fibonacci numbers add up to the next one: wave 4 gives a = 3 and b = 4, so 2
  // + 3 = 5 and the factor is 105.
  const int a = static_cast<int>(static_cast<float>(wave + 3) * 0.5f);
  const int b = static_cast<int>(static_cast<float>(wave + 5) * 0.5f);
  const float sum =
      static_cast<float>(QvUtility::FibonacciDynamic(a)) + static_cast<float>(QvUtility::FibonacciDynamic(b));
  return static_cast<int32_t>(std::floor(sum)) + 100;
}

int32_t EnemyStats::WrapProduct(int64_t a, int64_t b, int64_t c) {
  // Wrapped through unsigned arithmetic, which is defined for every value.
  const uint64_t product = static_cast<uint64_t>(a) * static_cast<uint64_t>(b) * static_cast<uint64_t>(c);
  return static_cast<int32_t>(static_cast<uint32_t>(product));
}

EnemyStats::UnitInfo EnemyStats::ComputeStats(const EnemyInfoData& row, const StatInput& in) {
  UnitInfo info;
  const int32_t f = WaveFactor(in.wave);
  const int32_t s = in.newestStage;
  // With hp_value 50, hp_value_stage 10, stage 2 and factor 105: (20 + 100) x 105 x 50 / 10000 =
  // 63 health.
  info.StartHp = WrapProduct(static_cast<int64_t>(row.hp_value_stage) * s + 100, f, row.hp_value) / 10000.0;
  info.Hp = info.StartHp - ProjectUtility::CalcPercentGetValue(info.StartHp, static_cast<float>(in.hpDecrease));
  info.AttackDamage = WrapProduct(row.power_value, f, static_cast<int64_t>(row.power_value_stage) * s + 100) / 10000.0;
  info.AttackSpeed = static_cast<float>(row.attack_speed) / 100.0f;
  const float m = static_cast<float>(row.move_speed) / 100.0f;
  info.MoveSpeed = m - static_cast<float>(static_cast<double>(m) * in.moveDecrease / 100.0);
  info.HealRange = static_cast<float>(row.atk_range_factor) / 100.0f;
  if (in.runWaveCount <= 10) {
    info.Hp *= in.shortWave;
    info.AttackDamage *= in.shortWave;
  }
  return info;
}

double EnemyStats::CriticalHit(double damage, double criticalDamage) {
  return std::nearbyint(damage * criticalDamage / 100.0);  // the default rounding mode: halves to even
}

double EnemyStats::ShieldAbsorb(double damage, int32_t& shield) {
  if (damage <= shield) {
    // The remaining shield is cut to a whole number: 10 less a hit of 2.5 leaves 7.
    shield = static_cast<int32_t>(shield - damage);
    return 0;
  }
  const double loss = damage - shield;
  shield = 0;
  return loss;
}

float EnemyStats::SlowedSpeed(float speed, int32_t percent, float floor) {
  const float slowed = speed - speed * static_cast<float>(percent) / 100.0f;
  return std::max(slowed, floor);
}

float EnemyStats::DropChance(int32_t order, int32_t waveUnits, int32_t waveItems) {
  // With 12 units and 2 items, the fifth enemy has 5 / 10 = 0.5, and from the tenth on the chance
  // is 1 or more.
  return static_cast<float>(order) / static_cast<float>(waveUnits - waveItems);
}

bool EnemyStats::CriticalRoll(double criticalPercent, double waveBuffs, float roll) {
  return criticalPercent > 1.0 && criticalPercent + waveBuffs >= roll;
}

bool EnemyStats::ChewRoll(double cardBuff, int32_t appearPercent, double trainingBuff, float roll) {
  // A buff of 1.5, 10 percent and 5.9 training points give 150 x 10 / 100 + 5 = 20.
  const int64_t card = static_cast<int64_t>(cardBuff * 100);
  const int64_t threshold = card * appearPercent / 100 + static_cast<int64_t>(trainingBuff);
  return roll <= static_cast<float>(threshold);
}

}  // namespace Quorvane
