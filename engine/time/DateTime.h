#pragma once
// A calendar date and time of day as ticks of 100 ns since 0001-01-01 00:00:00 (proleptic Gregorian,
// years 1 to 9999), with a Kind saying whether it is UTC, the machine's local time or unspecified. The
// Kind does not take part in comparisons; conversions treat Unspecified as UTC when going to local time
// and as local when going to UTC. Values out of range are logged and clamped, never thrown.

#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/time/TimeSpan.h"

namespace engine {

enum class DateTimeKind { Unspecified, Utc, Local };

class DateTime final {
 public:
  static constexpr int64_t TicksPerSecond = TimeSpan::TicksPerSecond;
  static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;      // 9999-12-31 23:59:59.9999999
  static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 00:00:00

  DateTime() = default;
  explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);

  // Nothing when a field is out of range (month 13, 30 February, hour 24...).
  static std::optional<DateTime> FromYMDHMS(int year, int month, int day, int hour, int minute, int second,
                                            DateTimeKind kind = DateTimeKind::Unspecified);
  static DateTime FromUnixSeconds(int64_t seconds);
  static DateTime Now();
  static DateTime UtcNow();
  // An HTTP date header ("Sun, 06 Nov 1994 08:49:37 GMT"), exactly in that form, with the right weekday.
  static std::optional<DateTime> ParseHttpDate(std::string_view text);
  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);

  int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;

  DateTime AddSeconds(double seconds) const;
  DateTime ToLocal() const;
  DateTime ToUtc() const;
  // Whole seconds since 1970-01-01 UTC, rounded down; a local time is converted to UTC first.
  int64_t ToUnixSeconds() const;

  friend TimeSpan operator-(const DateTime& a, const DateTime& b) { return TimeSpan{a.ticks_ - b.ticks_}; }
  friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks_ == b.ticks_; }
  friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) { return a.ticks_ <=> b.ticks_; }

 private:
  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace engine
