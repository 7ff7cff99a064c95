#pragma once
// The foods of the wave shop by the stat each one buys: their ids are the FoodInfo keys, and every food the
// table holds must be one of these.

#include <array>
#include <cstdint>

namespace Quorvane {

class FoodBuff final {
 public:
  static constexpr int32_t Attack = 1;
  static constexpr int32_t CriticalPercent = 2;
  static constexpr int32_t CriticalDamage = 3;
  static constexpr int32_t MaxHealth = 4;
  static constexpr int32_t ShieldGain = 5;
  static constexpr int32_t Luck = 6;
  static constexpr int32_t Reflection = 11;
  static constexpr int32_t LifeSteal = 12;
  static constexpr int32_t InstantHeal = 13;
  static constexpr int32_t SmallWeaponAttack = 14;
  static constexpr int32_t Evasion = 15;

  static constexpr std::array<int32_t, 11> All = {
      Attack,     CriticalPercent, CriticalDamage, MaxHealth,         ShieldGain, Luck,
      Reflection, LifeSteal,       InstantHeal,    SmallWeaponAttack, Evasion};
};

}  // namespace Quorvane
