#pragma once
// Holds the battle's unit tuning constants, copied once from the Define table at the root's service
// initialisation (and again when the first stage is prepared), and answers two questions about the
// current run: the picture of a stage and the seconds since the run (or the player's first run) started,
// from the start times the run start stores in the preferences.

#include <cstdint>
#include <string_view>

#include "core/RootSystem.h"

namespace Quorvane {

class UnitSystem final : public RootSystem {
 public:
  // The board size before the bag-slot card.
  static constexpr int DefaultBagCount = 9;
  // Preference entries holding a point in time as the decimal text of a tick count (app clock, local time).
  static constexpr std::string_view PlayerFirstStartStageTimeKey = "player_first_start_stagetime";
  static constexpr std::string_view PlayerStartStageTimeKey = "player_start_stagetime";
  // Stage pictures repeat after this many stages.
  static constexpr int kStageImageCount = 20;

  UnitSystem() : RootSystem("UnitSystem") {}

  void Initialize() override { Create(); }
  void Create();

  int ingame_unit_count_max() const { return ingame_unit_count_max_; }
  int drill_bounce_max() const { return drill_bounce_max_; }
  float arrange_base() const { return arrange_base_; }
  float unit_speed_min() const { return unit_speed_min_; }
  int bagexpand_force_percent_increase() const { return bagexpand_force_percent_increase_; }
  int bagexpand_force_percent_value() const { return bagexpand_force_percent_value_; }
  int bag_slot_open_percent() const { return bag_slot_open_percent_; }
  double difficult_shortwave() const { return difficult_shortwave_; }
  int boss_appear_wave() const { return boss_appear_wave_; }

  // index up to 20 as it is, beyond it index - 20.
  static int GetStageImageIdx(int index);
  // Whole seconds from the stored start time to now; 0 when the entry is missing or not a whole number.
  static int GetOrderRealStartTime();
  static int GetOrderFirstRealStartTime();

 private:
  static int SecondsSince(std::string_view key);

  int ingame_unit_count_max_ = 0;
  int drill_bounce_max_ = 0;
  float arrange_base_ = 0;
  float unit_speed_min_ = 0;
  int bagexpand_force_percent_increase_ = 0;
  int bagexpand_force_percent_value_ = 0;
  int bag_slot_open_percent_ = 0;
  double difficult_shortwave_ = 0;
  int boss_appear_wave_ = 0;
};

}  // namespace Quorvane
