/*
 * Turns tick counts into calendar fields and back with integer arithmetic on days, and uses the C
 * library's zone rules to move between UTC and local time. Ticks reach an object through a
 * constructor that clamps them to 0..MaxTicks, so the field getters can divide without checking
 * signs. The getters store nothing and decode ticks_ again on each call. Separate fields and HTTP
 * dates are validated and refused when wrong, while tick and second counts out of range are logged
 * and clamped.
 */
#include "engine/time/DateTime.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/log/Log.h"

namespace engine {

namespace {

constexpr int64_t kTicksPerMinute = DateTime::TicksPerSecond * 60;
constexpr int64_t kTicksPerHour = kTicksPerMinute * 60;
constexpr int64_t kTicksPerDay = TimeSpan::TicksPerDay;
// These two limits keep seconds * TicksPerSecond within 64 bits in FromUnixSeconds.
constexpr int64_t kMinUnixSeconds = -DateTime::UnixEpochTicks / DateTime::TicksPerSecond;
constexpr int64_t kMaxUnixSeconds = (DateTime::MaxTicks - DateTime::UnixEpochTicks) / DateTime::TicksPerSecond;

// Entry m is the number of days before month m + 1, so entry 1 is 31, the days before February.
// The 13th entry is the length of the year: it gives December its length and ends the month search
// in DateFromDays.
constexpr std::array<int, 13> kDaysToMonth365 = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr std::array<int, 13> kDaysToMonth366 = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
// Sunday comes first because ParseHttpDate compares the index with (day number + 1) % 7. 6
// November 1994 is day 728237, and 728238 % 7 is 0, Sunday.
constexpr std::array<std::string_view, 7> kDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> kMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

struct Date {
  int year;
  int month;
  int day;
};

// Day 0 is 0001-01-01. The fields must already be valid, since month indexes the table unchecked.
// For 1970-01-01, y is 1969 and the sum is 718685 + 492 - 19 + 4 = 719162 days, which is
// UnixEpochTicks once multiplied by kTicksPerDay.
int64_t DaysFromDate(int year, int month, int day) {
  int64_t y = year - 1;
  const auto& toMonth = DateTime::IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  return y * 365 + y / 4 - y / 100 + y / 400 + toMonth[month - 1] + day - 1;
}

// Splits a day count into the 400-, 100-, 4- and 1-year cycles of the Gregorian calendar.
Date DateFromDays(int64_t days) {
  int64_t n = days;
  int64_t y400 = n / 146097;
  n -= y400 * 146097;
  // Day 146096, 31 December of year 400, divides to 4 here; without the cap it would come out in
  // year 401.
  int64_t y100 = std::min<int64_t>(n / 36524, 3);  // the last day of a 400-year cycle belongs to its 4th century
  n -= y100 * 36524;
  int64_t y4 = n / 1461;
  n -= y4 * 1461;
  // Day 1460, 31 December of year 4, is capped from 4 to 3, which leaves n = 365, the 366th day of
  // a leap year.
  int64_t y1 = std::min<int64_t>(n / 365, 3);  // likewise the last day of a leap cycle
  n -= y1 * 365;
  int year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
  const auto& toMonth = DateTime::IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  // n is now the zero-based day of the year. With n = 59 a common year gives 1 March and a leap
  // year 29 February.
  int month = 1;
  while (n >= toMonth[month]) ++month;
  return {year, month, static_cast<int>(n - toMonth[month - 1]) + 1};
}

int64_t ClampTicks(int64_t ticks, const char* what) {
  if (ticks >= 0 && ticks <= DateTime::MaxTicks) return ticks;
  Log::Error("DateTime: {} of {} ticks is outside years 1 to 9999; clamped", what, ticks);
  return ticks < 0 ? 0 : DateTime::MaxTicks;
}

// Division in C++ truncates toward zero, which would round moments before 1970 up. One tick before
// the epoch has to be second -1, not 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

// Reads exactly count digits at text[pos]; -1 when any is missing.
int Digits(std::string_view text, size_t pos, size_t count) {
  // The caller must make sure that pos + count lies within text. Signs and spaces are refused, so
  // a valid result is never negative and -1 can only mean failure.
  int value = 0;
  for (size_t i = pos; i < pos + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

template <size_t N>
int IndexOf(const std::array<std::string_view, N>& names, std::string_view name) {
  for (size_t i = 0; i < N; ++i) {
    if (names[i] == name) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ClampTicks(ticks, "a tick count")), kind_(kind) {}

bool DateTime::IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// The 0 for a bad month also keeps the index inside the table.
int DateTime::DaysInMonth(int year, int month) {
  if (month < 1 || month > 12) return 0;
  const auto& toMonth = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  return toMonth[month] - toMonth[month - 1];
}

std::optional<DateTime> DateTime::FromYMDHMS(int year, int month, int day, int hour, int minute, int second,
                                             DateTimeKind kind) {
  // The month is tested before DaysInMonth uses it. Second 60 is refused, so a leap second has no
  // representation here.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
      hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
    return std::nullopt;
  }
  int64_t ticks = DaysFromDate(year, month, day) * kTicksPerDay + hour * kTicksPerHour + minute * kTicksPerMinute +
                  second * TicksPerSecond;
  return DateTime(ticks, kind);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
  // This is checked before multiplying, because a huge count would overflow before the constructor
  // could clamp it.
  if (seconds < kMinUnixSeconds || seconds > kMaxUnixSeconds) {
    Log::Error("DateTime: {} Unix seconds is outside years 1 to 9999; clamped", seconds);
    return DateTime(seconds < kMinUnixSeconds ? 0 : MaxTicks, DateTimeKind::Utc);
  }
  return DateTime(UnixEpochTicks + seconds * TicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::UtcNow() {
  auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
  return DateTime(UnixEpochTicks + ticks, DateTimeKind::Utc);
}

DateTime DateTime::Now() { return UtcNow().ToLocal(); }

int DateTime::Year() const { return DateFromDays(ticks_ / kTicksPerDay).year; }
int DateTime::Month() const { return DateFromDays(ticks_ / kTicksPerDay).month; }
int DateTime::Day() const { return DateFromDays(ticks_ / kTicksPerDay).day; }
// The quotient counts whole hours since year 1, and the remainder by 24 leaves the hour of the
// day. Minute and Second work the same way with 60.
int DateTime::Hour() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
int DateTime::Minute() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
int DateTime::Second() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }

DateTime DateTime::AddSeconds(double seconds) const {
  // NaN would pass both range comparisons below, so it has to be caught first.
  if (!std::isfinite(seconds)) {
    Log::Error("DateTime: cannot add {} seconds; unchanged", seconds);
    return *this;
  }
  // The double serves only the range check. At present-day dates neighbouring doubles are 128
  // ticks apart, so the result itself is added in integers to keep ticks_ exact.
  double ticks = static_cast<double>(ticks_) + seconds * TicksPerSecond;
  if (ticks < 0 || ticks > static_cast<double>(MaxTicks)) {
    Log::Error("DateTime: adding {} seconds leaves years 1 to 9999; clamped", seconds);
    return DateTime(ticks < 0 ? 0 : MaxTicks, kind_);
  }
  return DateTime(ticks_ + std::llround(seconds * TicksPerSecond), kind_);
}

DateTime DateTime::ToLocal() const {
  if (kind_ == DateTimeKind::Local) return *this;
  // time_t carries whole seconds only. The fraction survives because the offset is added to ticks_
  // rather than to this rounded value.
  const int64_t unixSeconds = FloorDiv(ticks_ - UnixEpochTicks, TicksPerSecond);
  const std::time_t t = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  if (!::localtime_r(&t, &local)) {
    Log::Error("DateTime: the local time of {} Unix seconds is unknown; kept as UTC", unixSeconds);
    return DateTime(ticks_, DateTimeKind::Local);
  }
  // timegm reads the local fields as if they were UTC, which leaves the zone's offset at that moment.
  const int64_t offset = static_cast<int64_t>(::timegm(&local)) - unixSeconds;
  // In a zone two hours ahead of UTC the offset is 7200 seconds. Close to either end of the range
  // it can push the result outside, hence the clamp.
  return DateTime(ClampTicks(ticks_ + offset * TicksPerSecond, "the local time"), DateTimeKind::Local);
}

DateTime DateTime::ToUtc() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  const Date date = DateFromDays(ticks_ / kTicksPerDay);
  std::tm local{};
  // tm counts years from 1900 and months from 0.
  local.tm_year = date.year - 1900;
  local.tm_mon = date.month - 1;
  local.tm_mday = date.day;
  local.tm_hour = Hour();
  local.tm_min = Minute();
  local.tm_sec = Second();
  local.tm_isdst = -1;  // let the zone rules decide whether summer time applies
  const int64_t unixSeconds = static_cast<int64_t>(std::mktime(&local));
  // mktime works in whole seconds, so the fraction is set aside here and added back to the result.
  const int64_t subSecond = ticks_ % TicksPerSecond;
  return DateTime(ClampTicks(UnixEpochTicks + unixSeconds * TicksPerSecond + subSecond, "the UTC time"),
                  DateTimeKind::Utc);
}

int64_t DateTime::ToUnixSeconds() const {
  // Only Local is converted; an Unspecified time is counted as if it were UTC, unlike in ToUtc.
  const DateTime utc = kind_ == DateTimeKind::Local ? ToUtc() : *this;
  return FloorDiv(utc.ticks_ - UnixEpochTicks, TicksPerSecond);
}

std::optional<DateTime> DateTime::ParseHttpDate(std::string_view text) {
  // Fixed columns: "Sun, 06 Nov 1994 08:49:37 GMT".
  if (text.size() != 29 || text.substr(3, 2) != ", " || text[7] != ' ' || text[11] != ' ' || text[16] != ' ' ||
      text[19] != ':' || text[22] != ':' || text.substr(25) != " GMT") {
    return std::nullopt;
  }
  const int weekday = IndexOf(kDayNames, text.substr(0, 3));
  // A month that is not found gives -1 + 1 = 0, which is why the test below is month < 1. The
  // length check above keeps these fixed offsets inside the text.
  const int month = IndexOf(kMonthNames, text.substr(8, 3)) + 1;
  const int day = Digits(text, 5, 2);
  const int year = Digits(text, 12, 4);
  const int hour = Digits(text, 17, 2);
  const int minute = Digits(text, 20, 2);
  const int second = Digits(text, 23, 2);
  if (weekday < 0 || month < 1 || day < 0 || year < 0 || hour < 0 || minute < 0 || second < 0) return std::nullopt;
  std::optional<DateTime> result = FromYMDHMS(year, month, day, hour, minute, second, DateTimeKind::Utc);
  // Well-formed digits can still name no real date, such as year 0000 or 31 February.
  if (!result) return std::nullopt;
  // 0001-01-01 was a Monday.
  if ((result->ticks_ / kTicksPerDay + 1) % 7 != weekday) return std::nullopt;
  return result;
}

}  // namespace engine
