#pragma once
// The wave shop's constants, read once from Define, and the buff value of a food bought in the current
// run: its level times its FoodInfo value. The run's foods themselves are the player data's.

#include <cstdint>
#include <vector>

#include "core/RootSystem.h"
#include "progression/ActivePlayerData.h"

namespace Quorvane {

class FoodSystem final : public RootSystem {
 public:
  static constexpr const char* kName = "FoodSystem";

  // The food ids, keys of FoodInfo.
  enum class FoodType : int32_t {
    AttackIncrease = 1,
    CriticalPercentIncrease = 2,
    CriticalDamage = 3,
    IncreaseMaxHealth = 4,
    IncreaseShieldGain = 5,
    IncreaseLuck = 6,
    Reflection = 11,
    LifeSteal = 12,
    InstantHeal = 13,
    SmallWeaponAttack = 14,
    Evasion = 15,
  };

  FoodSystem() : RootSystem(kName) {}

  void Initialize() override { Create(); }
  void Create();

  // The bought food's level times its value; for a food not bought (or without a row) 1 when asked as
  // a multiplier, else 0.
  double FindBuffValue(int32_t foodidx, bool ismulti) const;

  int32_t food_price = 0;            // held; the wave shop reads the key itself
  int32_t food_reroll_increase = 0;  // price step of each further reroll
  int32_t food_reroll_value = 0;     // price of the first reroll
  int32_t food_appear_carriage = 0;  // period in waves of the wave-shop night
  int32_t supply_appear_wave = 0;    // period in waves of the supply night
  std::vector<int32_t> LogFoodList;  // foods bought in the current wave-shop visit

 private:
  ActivePlayerData player_{kName};
};

}  // namespace Quorvane
