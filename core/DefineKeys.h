#pragma once
// Every Define key the game reads and the values it can play with, declared once: the table's loader
// holds each row to its key's range, the boot refuses a value outside it, and the remote configuration
// refuses one with a warning. The scale of each value is in the table's #scale column. Pairs of keys that
// bound one draw or one gap must also keep their order (KeyOrders).

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Quorvane {

struct DefineKey {
  std::string_view key;
  int32_t min;
  int32_t max;
};

// lower <= upper, or lower < upper when strict.
struct DefineKeyOrder {
  std::string_view lower;
  std::string_view upper;
  bool strict;
};

class DefineKeys final {
 public:
  static constexpr int32_t kCamera = 1000;  // hundredths: the camera stays within ten units of the player

  static constexpr std::array<DefineKey, 63> Keys = {{
      {"version_aos", 0, 1000000},
      {"boss_gem", 0, 10000},
      {"ingame_unit_count_max", 1, 20},
      {"drill_bounce_max", 0, 100},
      {"arrange_base", 10, 1000},
      {"unit_speed_min", 1, 500},
      {"bagexpand_force_percent_increase", 0, 1000},
      {"bagexpand_force_percent_value", 0, 1000},
      {"bag_slot_open_percent", 0, 100},
      {"difficult_shortwave", 10, 1000},
      {"boss_appear_wave", 1, 100},
      {"unitcard_card_cost", 0, 1000000},
      {"unitcard_card_amount_min", 1, 100},
      {"unitcard_card_amount_max", 2, 100},
      {"speed_cost", 1, 1000000},
      {"speed_cost_increase", 0, 100},
      {"card_cost", 0, 100000},
      {"card_max_level", 1, 100},
      {"ads_gamespeed_multiple", 100, 1000},
      {"ads_gamespeed_time", 1, 86400},
      {"enemy_appear_min_time", 0, 50},  // 0: no gap, every enemy of the wave at once
      {"enemy_appear_max_time", 0, 50},
      {"wave_item_count", 0, 100},
      {"item_equip_wait_max", 0, 1000},
      {"chew_appear_percent", 0, 100},
      {"player_attack_radious", 50, 2000},
      {"food_price", 0, 100000},
      {"food_reroll_value", 0, 100000},
      {"food_reroll_increase", 0, 100000},
      {"food_appear_carriage", 1, 100},
      {"supply_appear_wave", 1, 100},
      {"weapon_appear_count", 1, 5},
      {"additional_item_value", 0, 100},
      {"reroll_value", 0, 100000},
      {"reroll_value_increase", 0, 100000},
      {"wave_remaintime", 1, 600},
      {"camera_open_bag", -kCamera, kCamera},
      {"camera_open_bag_4", -kCamera, kCamera},
      {"camera_close_bag", -kCamera, kCamera},
      {"camera_close_bag_4", -kCamera, kCamera},
      {"camera_open_night", -kCamera, kCamera},
      {"camera_open_night_4", -kCamera, kCamera},
      {"revive_damage", 0, 100},
      {"revival_close_time", 1, 60},
      {"bonus_caps", 1, 100},
      {"stage_clear_candy", 0, 10000},
      {"free_gem_count", 0, 100000},
      {"shop_gem_ads_max", 0, 1000},
      {"shop_gem_free_time", 1, 604800},
      {"ads_forced_appear_wave", 0, 1000},
      {"forceads_short_first", 0, 1000},
      {"forceads_long_first", 0, 1000},
      {"forceads_long_second", 0, 1000},
      {"mineral_onetime_open_first", 0, 1000},
      {"mineral_onetime_open_repeat", 0, 1000},
      {"bank_gem_min", 0, 1000000},
      {"restart_mineral_base", 0, 100000},
      {"restart_mineral_max_time", 0, 604800},
      {"labs_unlock_cost_1", 0, 100000000},
      {"labs_unlock_cost_2", 0, 100000000},
      {"ads_gem_reward_cooltime", 0, 86400},
      {"ads_cash_reward_cooltime", 0, 86400},
      {"ads_reward_time", 0, 3600},
  }};

  static constexpr std::array<DefineKeyOrder, 2> KeyOrders = {{
      {"enemy_appear_min_time", "enemy_appear_max_time", false},
      // The draw is below the upper bound, so it needs room for one value.
      {"unitcard_card_amount_min", "unitcard_card_amount_max", true},
  }};

  // The declared range of key; nothing for a key the game does not read.
  static constexpr std::optional<DefineKey> Find(std::string_view key) {
    for (const DefineKey& k : Keys) {
      if (k.key == key) return k;
    }
    return std::nullopt;
  }
};

}  // namespace Quorvane
