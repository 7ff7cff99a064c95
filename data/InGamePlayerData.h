#pragma once
// The player's stat block of the current run (memory only): health, attack, critical, radius, luck and
// the defensive values the battle reads when the player fires, heals and is hit.

#include <cstdint>

#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subscription.h"

namespace Quorvane {

struct InGamePlayerData {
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
};

}  // namespace Quorvane
