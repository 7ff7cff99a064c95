#pragma once
// An enemy's numbers for one life: its stats (from its row, the stage and the wave), its protect shield,
// its debuff table and what a hit, a heal or a poison tick does to them. Plain values, no scene: the enemy
// component owns one and shows what it reports; the rolls are drawn by the caller and passed in, so every
// rule here is deterministic.
//
// Invariants: Start rewrites every stat and the shield; ClearDebuffs empties the table; a poison tick that
// kills stops every debuff timer (as a killing hit does through StopDebuffTimers).

#include <cstdint>
#include <map>

#include "core/ConfigEnums.h"

namespace Quorvane {

struct EnemyInfoData;

class EnemyStats {
 public:
  // The current stats; every Start rewrites them.
  struct UnitInfo {
    double Hp = 0;
    double StartHp = 0;
    double AttackDamage = 0;
    float MoveSpeed = 0;
    float AttackSpeed = 0;
    float HealRange = 0;
  };

  // What the stats are computed from.
  struct StatInput {
    int32_t wave = 0;          // the current wave index
    int32_t newestStage = 1;   // the newest unlocked stage
    int32_t runWaveCount = 0;  // wave_count of the run's stage
    int32_t hpDecrease = 0;    // the start buff's health cut, percent
    int32_t moveDecrease = 0;  // the start buff's speed cut, percent
    double shortWave = 1;      // health and attack multiplier on stages of at most 10 waves
  };

  // One debuff entry: Slow (percent), Poison (tick damage) or Stun, by WeaponStatusType.
  struct EnemyDebuffData {
    int32_t DebuffIdx = 0;
    int32_t BuffValue = 0;
    float Time = -1;  // seconds left; 0 or less: not running
    float DebuffDelTime = 0;
  };

  // What one step of the debuff timers did, in the order it happened: a poison tick (and whether it
  // killed), the poison's end, the stun's end. Nothing after a killing tick runs.
  struct DebuffStep {
    bool poisonTicked = false;
    int32_t poisonTick = 0;
    bool killed = false;
    bool poisonEnded = false;
    bool stunEnded = false;
  };

  UnitInfo Info;
  int32_t Shield = 0;

  // A new life: stats from the row and the input, the row's shield.
  void Start(const EnemyInfoData& row, const StatInput& in);
  void ClearDebuffs() { debuffs_.clear(); }
  bool IsDead() const { return Info.Hp <= 0; }

  // The shield takes what it can, the health the rest; returns the health lost.
  double TakeHit(double damage);
  // Up to full health; nothing for a dead enemy. True when it healed.
  bool Heal(int32_t heal);
  // A poison tick never takes the last point of health above 1; true when it hurt.
  bool PoisonHit(int32_t tick);

  // Records a Slow, Poison or Stun (any other type is ignored). A slow cuts the speed once for each new
  // percent, never below speedFloor; the same percent again changes nothing.
  void ApplyDebuff(ConfigEnums::WeaponStatusType type, int32_t value, float time, float speedFloor);
  // dt of the running timers: the poison hurts once a second and its time runs twice as fast then.
  DebuffStep RunDebuffTimers(float dt);
  void StopDebuffTimers();
  const std::map<int32_t, EnemyDebuffData>& Debuffs() const { return debuffs_; }

  // 100 + Fib(floor((wave + 7) / 2)).
  static int32_t WaveFactor(int32_t wave);
  // (a x b x c) as a 32-bit integer: computed wide, then wrapped.
  static int32_t WrapProduct(int64_t a, int64_t b, int64_t c);
  static UnitInfo ComputeStats(const EnemyInfoData& row, const StatInput& in);
  // d x critical percent / 100, halves to even.
  static double CriticalHit(double damage, double criticalDamage);
  // The shield takes what it can; returns the health lost, shield updated.
  static double ShieldAbsorb(double damage, int32_t& shield);
  // The speed after a slow of percent, never below the floor.
  static float SlowedSpeed(float speed, int32_t percent, float floor);
  // The weapon-drop chance of the enemy of this spawn order.
  static float DropChance(int32_t order, int32_t waveUnits, int32_t waveItems);
  // A critical hit needs a critical percent above 1; the wave's critical buffs add to it. roll: 0 to 100.
  static bool CriticalRoll(double criticalPercent, double waveBuffs, float roll);
  // A kill drops a material when roll (0 to 100) is at most the card's share of the appear percent, both
  // cut to whole numbers, plus the training room's whole points.
  static bool ChewRoll(double cardBuff, int32_t appearPercent, double trainingBuff, float roll);

 private:
  std::map<int32_t, EnemyDebuffData> debuffs_;
};

}  // namespace Quorvane
