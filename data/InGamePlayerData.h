#pragma once
// The player's stat block of the current run (memory only): health, attack, critical, radius, luck and
// the defensive values the battle reads when the player fires, heals and is hit. SetInfo composes it
// from the character's row, the run's foods, the training room and the equipped skill cards (the last
// two through IRunBuffs), and from then on every food bought in the run applies its effect once.

#include <cstdint>

#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subscription.h"

namespace Quorvane {

struct FoodDataGroup;
struct PlayerCharInfoData;

// The stats SetPlayerValue computes.
enum class PlayerAbilityType : int32_t {
  PowerIncrease = 0,
  CriticalDamageIncrease = 1,
  CriticalPercentIncrease = 2,
  LuckIncrease = 3,
  ShieldIncrease = 4,
  LifeStealValue = 5,
  IncreaseMaxHealth = 6,
  HealIncrease = 7,
  EvaisionIncrease = 8,
  ReflectionDamage = 9,
  SmallWeaponAddAttackCount = 10,
};

struct InGamePlayerData {
  InGamePlayerData() = default;
  InGamePlayerData(const InGamePlayerData&) = delete;
  InGamePlayerData& operator=(const InGamePlayerData&) = delete;

  // Builds the stat block for a run of character unitidx, with full health, and starts watching the
  // run's foods. Without the character's PlayerCharInfo row only UnitIdx changes.
  void SetInfo(int32_t unitidx);
  // Recomputes one stat; nothing without the character's row.
  void SetPlayerValue(PlayerAbilityType type);
  // Applies food foodidx: recomputes the stat it feeds, or heals at once for the instant heal.
  void FoodPlayerValueConverter(int32_t foodidx);

  engine::ReactiveProperty<double> StartHp{0.0};  // maximum health
  engine::ReactiveProperty<double> CurHp{0.0};
  double HealValue = 0;
  double PowerValue = 0;
  double AttackCoolTime = 0;  // divisor of the firing intervals, 100 neutral
  double AttackRangeBuff = 0;
  double CriticalDamage = 0;   // percent
  double CriticalPercent = 0;  // percent
  double Raidus = 0;           // attack radius
  double LuckValue = 0;
  double ShieldGainValue = 0;
  double LifeStealValue = 0;
  double EvasionValue = 0;
  double ReflectionValue = 0;  // percent
  int32_t SmallWeaponAttackCount = 0;
  double SecondHpRegen = 0;  // percent of StartHp per second
  engine::ReactiveProperty<double> CurShiledValueProperty{0.0};
  double BaseRaidus = 5;
  int32_t UnitIdx = 0;  // PlayerCharInfo key
  engine::SubscriptionBag disposables;
  bool IsInvincible = false;
  FoodDataGroup* foods = nullptr;  // the container's run foods, which the stats read and watch

 private:
  const PlayerCharInfoData* CharRow() const;
  // The run's value of food foodidx: its level times its FoodInfo value, 0 when not bought.
  double FoodValue(int32_t foodidx) const;
  void SetMaxHealth(const PlayerCharInfoData& row);
  // The player unit's heal: nothing while dead, capped at the maximum.
  void Heal(int32_t value);
  void WatchFoods();
};

}  // namespace Quorvane
