/*
 * Checks a calendar type that counts ticks of 100 ns from 0001-01-01, by comparing it with known
 * values and by converting there and back. Fields, Unix seconds and HTTP header text each become
 * ticks, and the tests read the fields, ticks and kind back. Invalid fields or text give an empty
 * optional, while out-of-range arithmetic is clamped and logged as an error. Tests of local time
 * set the TZ variable of the process, which their fixture restores afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <ostream>
#include <string>

#include "engine/log/Log.h"
#include "engine/time/DateTime.h"

namespace engine {

namespace {

// An invalid date is reported but the test goes on with a default DateTime, since the fatal ASSERT
// macros cannot be used in a function that returns a value.
DateTime Make(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, DateTimeKind kind = DateTimeKind::Utc) {
  std::optional<DateTime> v = DateTime::FromYMDHMS(y, mo, d, h, mi, s, kind);
  EXPECT_TRUE(v.has_value()) << "test date " << y << "-" << mo << "-" << d << " should be valid";
  return v.value_or(DateTime());
}

}  // namespace

struct KnownDate {
  int year, month, day, hour, minute, second;
  int64_t ticks;
  // GoogleTest finds PrintTo through the argument's type and uses it to show the parameter as a
  // readable date instead of raw bytes.
  friend void PrintTo(const KnownDate& k, std::ostream* os) {
    *os << k.year << "-" << k.month << "-" << k.day << " " << k.hour << ":" << k.minute << ":" << k.second;
  }
};

class DateTimeKnownDates : public ::testing::TestWithParam<KnownDate> {};

// Ticks are whole days times 864000000000 plus the time of day. For 1970-01-01, 719162 days have
// passed since 0001-01-01, which gives 621355968000000000.
TEST_P(DateTimeKnownDates, HaveTheirTickCountAndFieldsBack) {
  const KnownDate& k = GetParam();
  DateTime d = Make(k.year, k.month, k.day, k.hour, k.minute, k.second);
  EXPECT_EQ(d.Ticks(), k.ticks);
  DateTime back(k.ticks);
  EXPECT_EQ(back.Year(), k.year);
  EXPECT_EQ(back.Month(), k.month);
  EXPECT_EQ(back.Day(), k.day);
  EXPECT_EQ(back.Hour(), k.hour);
  EXPECT_EQ(back.Minute(), k.minute);
  EXPECT_EQ(back.Second(), k.second);
}

INSTANTIATE_TEST_SUITE_P(Dates, DateTimeKnownDates,
                         ::testing::Values(KnownDate{1, 1, 1, 0, 0, 0, 0},
                                           KnownDate{1970, 1, 1, 0, 0, 0, 621355968000000000},
                                           KnownDate{1994, 11, 6, 8, 49, 37, 629197085770000000},
                                           KnownDate{1600, 12, 31, 0, 0, 0, 504910368000000000},
                                           KnownDate{2000, 1, 1, 0, 0, 0, 630822816000000000},
                                           KnownDate{2024, 2, 29, 12, 34, 56, 638448068960000000},
                                           KnownDate{9999, 12, 31, 23, 59, 59, 3155378975990000000}));

TEST(DateTime, EveryDayOfTheCalendarRoundTrips) {
  // Covers the ends of the 4-, 100- and 400-year cycles, where a day-count split most often slips.
  const int64_t lastDay = DateTime::MaxTicks / TimeSpan::TicksPerDay;
  int previousDay = 0;
  // The division above drops the time of day, so lastDay is a zero-based day index and the loop
  // has to include it. The last known date, 9999-12-31, is day 3652058.
  for (int64_t n = 0; n <= lastDay; ++n) {
    DateTime d(n * TimeSpan::TicksPerDay);
    std::optional<DateTime> back = DateTime::FromYMDHMS(d.Year(), d.Month(), d.Day(), 0, 0, 0);
    ASSERT_TRUE(back.has_value()) << "day " << n << " gave " << d.Year() << "-" << d.Month() << "-" << d.Day();
    // Fatal assertions end the loop at the first bad day; otherwise one slip could print a failure
    // for millions of days.
    ASSERT_EQ(back->Ticks(), d.Ticks()) << "day " << n;
    // The round trip alone could hide a date that both directions skip, so the day must also go up
    // by one or restart at 1. Starting previousDay at 0 lets the very first day pass.
    ASSERT_TRUE(d.Day() == previousDay + 1 || d.Day() == 1) << "day " << n << " skipped a date";
    previousDay = d.Day();
  }
}

TEST(DateTime, LeapYearsFollowTheGregorianRules) {
  // 1600, 2000 and 2400 are divisible by 400 and stay leap years, while 1700, 1900 and 2100 are
  // divisible only by 100 and do not.
  for (int year : {4, 1600, 2000, 2024, 2400}) EXPECT_TRUE(DateTime::IsLeapYear(year)) << year;
  for (int year : {1, 1700, 1900, 2023, 2100}) EXPECT_FALSE(DateTime::IsLeapYear(year)) << year;
  EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
  EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
  EXPECT_EQ(Make(2024, 2, 28, 23, 59, 59).AddSeconds(1).Day(), 29);
  EXPECT_EQ(Make(2023, 2, 28, 23, 59, 59).AddSeconds(1).Month(), 3);
  // The span from one 1 January to the next covers the earlier year, so the leap year 2000 gives
  // 366 days and 2100 gives 365.
  EXPECT_EQ((Make(2001, 1, 1) - Make(2000, 1, 1)).TotalDays(), 366);
  EXPECT_EQ((Make(2101, 1, 1) - Make(2100, 1, 1)).TotalDays(), 365);
}

struct BadFields {
  int year, month, day, hour, minute, second;
  friend void PrintTo(const BadFields& b, std::ostream* os) {
    *os << b.year << "-" << b.month << "-" << b.day << " " << b.hour << ":" << b.minute << ":" << b.second;
  }
};

class DateTimeBadFields : public ::testing::TestWithParam<BadFields> {};

TEST_P(DateTimeBadFields, AreRejected) {
  const BadFields& b = GetParam();
  EXPECT_EQ(DateTime::FromYMDHMS(b.year, b.month, b.day, b.hour, b.minute, b.second), std::nullopt);
}

// Each row breaks one field and keeps the others valid, so a rejection points to that field. The
// 29th of February 2023 and the 31st of April pass a plain 1 to 31 check and need the length of
// the month. Hour 24 and second 60 are refused too.
INSTANTIATE_TEST_SUITE_P(Fields, DateTimeBadFields,
                         ::testing::Values(BadFields{0, 1, 1, 0, 0, 0}, BadFields{10000, 1, 1, 0, 0, 0},
                                           BadFields{2024, 0, 1, 0, 0, 0}, BadFields{2024, 13, 1, 0, 0, 0},
                                           BadFields{2024, 1, 0, 0, 0, 0}, BadFields{2023, 2, 29, 0, 0, 0},
                                           BadFields{2024, 4, 31, 0, 0, 0}, BadFields{2024, 1, 1, 24, 0, 0},
                                           BadFields{2024, 1, 1, 0, 60, 0}, BadFields{2024, 1, 1, 0, 0, 60},
                                           BadFields{2024, 1, 1, -1, 0, 0}));

TEST(DateTime, UnixSecondsRoundDownAndStayInRange) {
  EXPECT_EQ(DateTime::FromUnixSeconds(0).Ticks(), DateTime::UnixEpochTicks);
  EXPECT_EQ(DateTime::FromUnixSeconds(0).Kind(), DateTimeKind::Utc);
  // One second before the epoch is 1969-12-31 23:59:59.
  DateTime before = DateTime::FromUnixSeconds(-1);
  EXPECT_EQ(before.Year(), 1969);
  EXPECT_EQ(before.Second(), 59);
  // A single tick before the epoch must give -1. Plain integer division truncates toward zero and
  // would give 0, the same second as the epoch itself.
  EXPECT_EQ(DateTime(DateTime::UnixEpochTicks - 1, DateTimeKind::Utc).ToUnixSeconds(), -1);
  // The ticks of this date less those of the epoch are 17092100960000000, and dividing by 10000000
  // ticks per second gives the expected number.
  EXPECT_EQ(Make(2024, 2, 29, 12, 34, 56).ToUnixSeconds(), 1709210096);

  // The capture starts here so that the count covers just the three clamped values below, one
  // error for each.
  LogCapture log;
  EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MAX).Ticks(), DateTime::MaxTicks);
  EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MIN).Ticks(), 0);
  EXPECT_EQ(DateTime(-5).Ticks(), 0);
  EXPECT_EQ(log.Count(LogLevel::Error), 3u);
}

TEST(DateTime, AddSecondsAndDifferences) {
  DateTime start = Make(2024, 3, 10, 8, 0, 0);
  DateTime later = start.AddSeconds(90.5);
  // 90.5 s times 10000000 ticks per second.
  EXPECT_EQ(later.Ticks() - start.Ticks(), 905000000);
  EXPECT_EQ(later.Kind(), DateTimeKind::Utc);
  EXPECT_DOUBLE_EQ((later - start).TotalSeconds(), 90.5);
  EXPECT_DOUBLE_EQ((start - later).TotalSeconds(), -90.5);
  EXPECT_DOUBLE_EQ((start.AddSeconds(-86400.0 * 3) - start).TotalDays(), -3);
  EXPECT_LT(start, later);
  EXPECT_EQ(start, DateTime(start.Ticks(), DateTimeKind::Local)) << "the kind does not take part in equality";

  LogCapture log;
  // 1e15 s would be 1e22 ticks, far beyond the 9.2e18 an int64_t can hold, so the limit has to be
  // applied before the sum is stored as an integer. NaN has no direction to clamp to and leaves
  // the date unchanged.
  EXPECT_EQ(start.AddSeconds(1e15).Ticks(), DateTime::MaxTicks);
  EXPECT_EQ(start.AddSeconds(-1e15).Ticks(), 0);
  EXPECT_EQ(start.AddSeconds(std::nan("")), start);
  EXPECT_EQ(log.Count(LogLevel::Error), 3u);
}

// Runs with a fixed time zone so local-time results are known; the machine's zone is put back after.
class DateTimeInZone : public ::testing::Test {
 protected:
  // The value is copied into a string because a later setenv may invalidate the pointer from
  // getenv. The flag keeps an unset variable apart from one that is set but empty.
  void SetUp() override {
    const char* tz = std::getenv("TZ");
    hadZone_ = tz != nullptr;
    if (hadZone_) oldZone_ = tz;
  }
  // Runs after a failed assertion as well, so the zone does not leak into later tests. The tzset
  // call makes the C library read the restored variable again.
  void TearDown() override {
    if (hadZone_)
      ::setenv("TZ", oldZone_.c_str(), 1);
    else
      ::unsetenv("TZ");
    ::tzset();
  }
  // Has to be called before the first conversion of a test, because SetUp only remembers the old
  // zone and sets none.
  static void UseZone(const char* zone) {
    ::setenv("TZ", zone, 1);
    ::tzset();
  }

 private:
  bool hadZone_ = false;
  std::string oldZone_;
};

TEST_F(DateTimeInZone, ConvertsBetweenUtcAndLocal) {
  // POSIX zone strings count hours west of Greenwich as positive, so -9 means nine hours ahead of
  // UTC: 20:30:15 on the 1st becomes 05:30:15 on the 2nd.
  UseZone("KST-9");
  DateTime utc = Make(2024, 1, 1, 20, 30, 15);
  DateTime local = utc.ToLocal();
  EXPECT_EQ(local.Kind(), DateTimeKind::Local);
  EXPECT_EQ(local.Day(), 2);
  EXPECT_EQ(local.Hour(), 5);
  EXPECT_EQ(local.Minute(), 30);
  EXPECT_EQ(local.ToUtc().Ticks(), utc.Ticks());
  EXPECT_EQ(local.ToUtc().Kind(), DateTimeKind::Utc);
  EXPECT_EQ(local.ToUnixSeconds(), utc.ToUnixSeconds());
  // A quarter of a second is 2500000 ticks, which a conversion through whole seconds alone would
  // lose.
  EXPECT_EQ(utc.AddSeconds(0.25).ToLocal().Ticks() - local.Ticks(), 2500000) << "fractions of a second are kept";
  EXPECT_EQ(DateTime(utc.Ticks()).ToLocal().Ticks(), local.Ticks()) << "unspecified counts as UTC going local";
  EXPECT_EQ(DateTime(local.Ticks()).ToUtc().Ticks(), utc.Ticks()) << "unspecified counts as local going to UTC";
}

TEST_F(DateTimeInZone, FollowsSummerTime) {
  // One hour ahead of UTC in winter and two in summer, which runs from the last Sunday of March to
  // the last Sunday of October. Noon UTC is therefore 13:00 in January and 14:00 in July.
  UseZone("CET-1CEST,M3.5.0,M10.5.0/3");
  EXPECT_EQ(Make(2024, 1, 15, 12).ToLocal().Hour(), 13);
  EXPECT_EQ(Make(2024, 7, 15, 12).ToLocal().Hour(), 14);
  EXPECT_EQ(Make(2024, 7, 15, 14, 0, 0, DateTimeKind::Local).ToUtc().Hour(), 12);
}

TEST(DateTime, NowIsLocalAndMatchesUtcNow) {
  DateTime now = DateTime::Now();
  DateTime utcNow = DateTime::UtcNow();
  EXPECT_EQ(now.Kind(), DateTimeKind::Local);
  EXPECT_EQ(utcNow.Kind(), DateTimeKind::Utc);
  // The two clock readings are taken one after the other, so they are compared with a tolerance; a
  // wrong zone offset would usually be off by far more than a minute.
  EXPECT_LT(std::abs((now.ToUtc() - utcNow).TotalSeconds()), 60.0);
  EXPECT_GT(utcNow.Year(), 2000);
}

struct HttpCase {
  const char* text;
  // Empty when the text must be refused.
  std::optional<int64_t> ticks;
  friend void PrintTo(const HttpCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

class DateTimeHttpDate : public ::testing::TestWithParam<HttpCase> {};

TEST_P(DateTimeHttpDate, ParsesOnlyTheExactForm) {
  const HttpCase& c = GetParam();
  std::optional<DateTime> parsed = DateTime::ParseHttpDate(c.text);
  // Fatal on purpose: if a text that should be refused were parsed, going on would dereference the
  // empty expected value below.
  ASSERT_EQ(parsed.has_value(), c.ticks.has_value()) << "\"" << c.text << "\"";
  if (parsed) {
    EXPECT_EQ(parsed->Ticks(), *c.ticks) << c.text;
    EXPECT_EQ(parsed->Kind(), DateTimeKind::Utc);
  }
}

// The weekday has to agree with the date: 6 November 1994 was a Sunday, so the same text with Mon
// is refused. The year -994 fills the four columns of a year, so a check of the length alone would
// let it through.
INSTANTIATE_TEST_SUITE_P(
    Headers, DateTimeHttpDate,
    ::testing::Values(HttpCase{"Sun, 06 Nov 1994 08:49:37 GMT", 629197085770000000},
                      HttpCase{"Thu, 01 Jan 1970 00:00:00 GMT", 621355968000000000},
                      HttpCase{"Thu, 29 Feb 2024 12:34:56 GMT", 638448068960000000},
                      HttpCase{"Fri, 31 Dec 9999 23:59:59 GMT", 3155378975990000000},
                      HttpCase{"Mon, 06 Nov 1994 08:49:37 GMT", std::nullopt},  // wrong weekday
                      HttpCase{"Thu, 29 Feb 2023 12:34:56 GMT", std::nullopt},  // no such day
                      HttpCase{"Sun, 6 Nov 1994 08:49:37 GMT", std::nullopt},   // one-digit day
                      HttpCase{"sun, 06 Nov 1994 08:49:37 GMT", std::nullopt},  // names are case-sensitive
                      HttpCase{"Sun, 06 nov 1994 08:49:37 GMT", std::nullopt},
                      HttpCase{"Sun, 06 Nov 1994 08:49:37 UTC", std::nullopt},
                      HttpCase{"Sun, 06 Nov 1994 08:49:37 GMT ", std::nullopt},
                      HttpCase{" Sun, 06 Nov 1994 08:49:37 GMT", std::nullopt},
                      HttpCase{"Sunday, 06-Nov-94 08:49:37 GMT", std::nullopt},  // the obsolete RFC 850 form
                      HttpCase{"Sun Nov  6 08:49:37 1994", std::nullopt},        // the asctime form
                      HttpCase{"Sun, 06 Nov 1994 24:00:00 GMT", std::nullopt},
                      HttpCase{"Sun, 06 Nov 1994 08:60:37 GMT", std::nullopt},
                      HttpCase{"Sun, 06 Nov 1994 08:49:60 GMT", std::nullopt},
                      HttpCase{"Sun, 06 Nov 1994 08:49:3a GMT", std::nullopt},
                      HttpCase{"Sun, 06 Nov 1994 08-49-37 GMT", std::nullopt},
                      HttpCase{"Sun, 06 Nov -994 08:49:37 GMT", std::nullopt},
                      HttpCase{"Mon, 01 Jan 0000 00:00:00 GMT", std::nullopt}, HttpCase{"", std::nullopt}));

}  // namespace engine
