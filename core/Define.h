#pragma once
// The table of tuning constants, text key to integer value. Readers use a row without testing for it, so
// every key the game reads is listed in RequiredKeys, and CheckRequiredKeys names all missing ones in one
// message at start-up so a damaged table stops the boot with a clear reason instead of odd play.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/DefineData.h"
#include "core/Table.h"

namespace Quorvane {

class Define final : public Table<DefineData, std::string> {
 public:
  Define() : Table("index") {}

  // Every Define key the game reads.
  static constexpr std::array<std::string_view, 63> RequiredKeys = {
      "version_aos",
      "boss_gem",
      "ingame_unit_count_max",
      "drill_bounce_max",
      "arrange_base",
      "unit_speed_min",
      "bagexpand_force_percent_increase",
      "bagexpand_force_percent_value",
      "bag_slot_open_percent",
      "difficult_shortwave",
      "boss_appear_wave",
      "unitcard_card_cost",
      "unitcard_card_amount_min",
      "unitcard_card_amount_max",
      "speed_cost",
      "speed_cost_increase",
      "card_cost",
      "card_max_level",
      "ads_gamespeed_multiple",
      "ads_gamespeed_time",
      "enemy_appear_min_time",
      "enemy_appear_max_time",
      "wave_item_count",
      "item_equip_wait_max",
      "chew_appear_percent",
      "player_attack_radious",
      "food_price",
      "food_reroll_value",
      "food_reroll_increase",
      "food_appear_carriage",
      "supply_appear_wave",
      "weapon_appear_count",
      "additional_item_value",
      "reroll_value",
      "reroll_value_increase",
      "wave_remaintime",
      "camera_open_bag",
      "camera_open_bag_4",
      "camera_close_bag",
      "camera_close_bag_4",
      "camera_open_night",
      "camera_open_night_4",
      "revive_damage",
      "revival_close_time",
      "bonus_caps",
      "stage_clear_candy",
      "free_gem_count",
      "shop_gem_ads_max",
      "shop_gem_free_time",
      "ads_forced_appear_wave",
      "forceads_short_first",
      "forceads_long_first",
      "forceads_long_second",
      "mineral_onetime_open_first",
      "mineral_onetime_open_repeat",
      "bank_gem_min",
      "restart_mineral_base",
      "restart_mineral_max_time",
      "labs_unlock_cost_1",
      "labs_unlock_cost_2",
      "ads_gem_reward_cooltime",
      "ads_cash_reward_cooltime",
      "ads_reward_time",
  };

  // The value of key; 0 with an error logged when it has no row (CheckRequiredKeys catches that at boot).
  int32_t GetValue(std::string_view key) const;

  // Replaces the value of an existing row (remote configuration overrides rows by key); false, changing
  // nothing, when the key has no row: remote keys never add constants.
  bool OverrideValue(std::string_view key, int32_t value);

  // The keys of keys that have no row, in the order given.
  std::vector<std::string_view> MissingKeys(std::span<const std::string_view> keys = RequiredKeys) const;

  // Null when every key has a row; otherwise one message naming every missing key (also when the table
  // itself is missing: define null), logged as an error.
  static std::optional<std::string> CheckRequiredKeys(const Define* define,
                                                      std::span<const std::string_view> keys = RequiredKeys);
};

}  // namespace Quorvane
