#pragma once
// Holds the wave director's and the enemies' tuning constants, copied once from the Define table at the
// root's service initialisation: the spawn gaps (seconds), the weapon drops per wave, the material drop
// chance and the player's base attack radius.

#include "core/RootSystem.h"

namespace Quorvane {

class InGameUnitSystem final : public RootSystem {
 public:
  InGameUnitSystem() : RootSystem("InGameUnitSystem") {}

  void Initialize() override { Create(); }
  void Create();

  float enemy_appear_min_time() const { return enemy_appear_min_time_; }
  float enemy_appear_max_time() const { return enemy_appear_max_time_; }
  int wave_item_count() const { return wave_item_count_; }
  int item_equip_wait_max() const { return item_equip_wait_max_; }
  int chew_appear_percent() const { return chew_appear_percent_; }
  float player_attack_radious() const { return player_attack_radious_; }

 private:
  float enemy_appear_min_time_ = 0;
  float enemy_appear_max_time_ = 0;
  int wave_item_count_ = 0;
  int item_equip_wait_max_ = 0;
  int chew_appear_percent_ = 0;
  float player_attack_radious_ = 0;
};

}  // namespace Quorvane
