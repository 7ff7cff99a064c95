/*
 * Reads the tuning constants in one pass and turns stored start times into elapsed seconds. The
 * two public time queries share SecondsSince and differ only in the preference key. The current
 * time comes from the network time service, while the start time is text that must parse in full
 * or the answer is 0.
 */
#include "battle/UnitSystem.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

#include "core/RootServices.h"
#include "engine/prefs/Preferences.h"
#include "engine/time/DateTime.h"
#include "progression/DefineReader.h"

namespace Quorvane {

void UnitSystem::Create() {
  const DefineReader define;
  ingame_unit_count_max_ = define.Int("ingame_unit_count_max");
  drill_bounce_max_ = define.Int("drill_bounce_max");
  arrange_base_ = define.Fraction("arrange_base", 100.0f);
  unit_speed_min_ = define.Fraction("unit_speed_min", 100.0f);
  bagexpand_force_percent_increase_ = define.Int("bagexpand_force_percent_increase");
  bagexpand_force_percent_value_ = define.Int("bagexpand_force_percent_value");
  bag_slot_open_percent_ = define.Int("bag_slot_open_percent");
  // Whole hundredths only: 150 is held as 1.0, as the enemy growth has always been tuned.
  difficult_shortwave_ = static_cast<double>(define.Int("difficult_shortwave") / 100);
  boss_appear_wave_ = define.Int("boss_appear_wave");
}

// Stage 20 keeps picture 20, stage 21 shows picture 1 and stage 40 shows picture 20.
int UnitSystem::GetStageImageIdx(int index) { return index <= kStageImageCount ? index : index - kStageImageCount; }

int UnitSystem::GetOrderRealStartTime() { return SecondsSince(PlayerStartStageTimeKey); }

int UnitSystem::GetOrderFirstRealStartTime() { return SecondsSince(PlayerFirstStartStageTimeKey); }

int UnitSystem::SecondsSince(std::string_view key) {
  RootServices& services = RootServices::Get();
  const engine::Preferences* prefs = services.preferences;
  if (prefs == nullptr || !prefs->HasKey(key)) return 0;
  const std::string text = prefs->GetString(key);
  int64_t ticks = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), ticks);
  // from_chars stops at the first character that is not a digit without reporting an error, so the
  // end check is what rejects text such as "12a".
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return 0;
  const engine::DateTime now = services.Service<INetworkTime>().GetCurTime();
  // Both sides are within the calendar's range, so the difference cannot overflow; the seconds are
  // clamped to what the analytics field holds.
  const int64_t clampedStart = std::clamp<int64_t>(ticks, 0, engine::DateTime::MaxTicks);
  // Integer division drops the fraction, so 2.9 s counts as 2. A stored time later than now gives
  // a negative result, which is passed on.
  const int64_t seconds = (now.Ticks() - clampedStart) / engine::DateTime::TicksPerSecond;
  return static_cast<int>(
      std::clamp<int64_t>(seconds, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace Quorvane
