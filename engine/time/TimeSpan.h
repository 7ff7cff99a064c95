#pragma once
// A length of time in ticks of 100 ns: the difference of two DateTimes.

#include <compare>
#include <cstdint>

namespace engine {

struct TimeSpan {
  static constexpr int64_t TicksPerSecond = 10'000'000;
  static constexpr int64_t TicksPerDay = TicksPerSecond * 86'400;

  int64_t ticks = 0;

  double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
  double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }

  friend auto operator<=>(const TimeSpan&, const TimeSpan&) = default;
};

}  // namespace engine
