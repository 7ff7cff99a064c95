/*
 * Checks QvUtility's helpers with fixed inputs and expected results: money text, Fibonacci
 * numbers, switching objects on and off, ids from the time of day, tick conversion, random picks
 * and hex colours. Only the test on switching objects builds an Engine. Its own component counts
 * the enable and disable calls it receives, so a switch that changes nothing shows as an unchanged
 * count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "core/QvUtility.h"
#include "engine/objects/Component.h"
#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/random/Random.h"

namespace Quorvane {
namespace {

using engine::BigInteger;

struct MoneyCase {
  const char* value;
  const char* text;
};

TEST(MoneyText, ShortensAtEachSuffixBoundaryAndTruncatesTheDecimal) {
  // Digits are cut, not rounded: 999999 stays 999.9k. A suffix starts at 100000 of the smaller
  // one, so 1000000 is still 1,000k and 100m begins at 100000000. A zero decimal is dropped.
  // Nothing follows t, and the last positive row pins the single comma of 1000,000t.
  const MoneyCase cases[] = {
      {"0", "0"},
      {"99999", "99999"},
      {"100000", "100k"},
      {"123456", "123.4k"},
      {"999999", "999.9k"},
      {"1000000", "1,000k"},
      {"1234567", "1,234.5k"},
      {"12345678", "12,345.6k"},
      {"99999999", "99,999.9k"},
      {"100000000", "100m"},
      {"123456789", "123.4m"},
      {"1000000000", "1,000m"},
      {"99999999999", "99,999.9m"},
      {"100000000000", "100b"},
      {"12345678901234", "12,345.6b"},
      {"99999999999999", "99,999.9b"},
      {"100000000000000", "100t"},
      {"1000000000000000", "1,000t"},
      {"999999999999999999", "999,999.9t"},
      {"1000000000000000000", "1000,000t"},
      {"-123456", "-123.4k"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(QvUtility::CalculateMoneyToString(BigInteger::Parse(c.value).value()), c.text) << c.value;
  }
}

TEST(Fibonacci, CountsUpwardAndWrapsAt32Bits) {
  // -3 and 0 come back unchanged. 46 is the last index whose value fits a signed 32-bit integer,
  // whose maximum is 2147483647.
  const std::pair<int, int32_t> cases[] = {{-3, -3}, {0, 0}, {1, 1}, {2, 1}, {10, 55}, {46, 1836311903}};
  for (const auto& [n, expected] : cases) EXPECT_EQ(QvUtility::FibonacciDynamic(n), expected) << n;
  // F(47) = 2971215073 does not fit: it wraps to 2971215073 - 2^32.
  EXPECT_EQ(QvUtility::FibonacciDynamic(47), -1323752223);
  EXPECT_EQ(QvUtility::FibonacciBig(47).ToString(), "2971215073");
  EXPECT_EQ(QvUtility::FibonacciBig(100).ToString(), "354224848179261915075");
}

class ActiveCounter : public engine::Component {
 public:
  int enables = 0;
  int disables = 0;
  void OnEnable() override { ++enables; }
  void OnDisable() override { ++disables; }
};

TEST(SetActiveCheck, IsNullSafeAndOnlyChangesADifferentState) {
  engine::Engine engine;
  QvUtility::SetActiveCheck(static_cast<engine::GameObject*>(nullptr), true);
  QvUtility::SetActiveCheck(engine::Ref<engine::GameObject>(), false);

  engine::GameObject* object = engine::GameObject::Create("Panel");
  auto* counter = object->AddComponent<ActiveCounter>();
  // Adding the component to an active object may already have enabled it, so the next check
  // compares with this count instead of zero.
  const int enablesAtStart = counter->enables;
  QvUtility::SetActiveCheck(object, true);
  EXPECT_EQ(counter->enables, enablesAtStart);
  EXPECT_EQ(counter->disables, 0);
  QvUtility::SetActiveCheck(object, false);
  EXPECT_FALSE(object->activeSelf());
  EXPECT_EQ(counter->disables, 1);
  QvUtility::SetActiveCheck(engine::Ref<engine::GameObject>(object), false);
  EXPECT_EQ(counter->disables, 1);

  // A destroyed object behind a weak handle is left alone.
  engine::Ref<engine::GameObject> gone = object;
  engine::Object::Destroy(object);
  // The frame lets the destruction finish before the handle is used. The last call has no
  // expectation after it: returning normally is the whole check.
  engine.StepFrame(1.0 / 60.0);
  QvUtility::SetActiveCheck(gone, true);
}

TEST(UserId, IsTheTimeOfDayInTicksTimesTenPlusADigit) {
  EXPECT_EQ(QvUtility::UUIDFromTimeOfDay(0, 0), 0);
  EXPECT_EQ(QvUtility::UUIDFromTimeOfDay(0, 9), 9);
  const int64_t lastMillisecond = 24LL * 3600 * 1000 - 1;
  // One millisecond is 10,000 ticks, so 86,399,999 ms give 863,999,990,000 ticks, and the 9
  // becomes the last decimal digit. A full day would be 864,000,000,000 ticks; ten times that is
  // the exclusive bound below.
  EXPECT_EQ(QvUtility::UUIDFromTimeOfDay(lastMillisecond, 9), 863'999'990'000LL * 10 + 9);
  for (int i = 0; i < 20; ++i) {
    const int64_t id = QvUtility::GetUUID();
    EXPECT_GE(id, 0);
    EXPECT_LT(id, 8'640'000'000'000LL);
  }
}

TEST(UnixTime, ConvertsToTheGamesTickCount) {
  EXPECT_EQ(QvUtility::UnixSecondsToTicks(0), 621'355'968'000'000'000LL);
  // 2024-01-01 00:00:00 UTC.
  EXPECT_EQ(QvUtility::UnixSecondsToTicks(1'704'067'200), 638'396'640'000'000'000LL);
  // 9,999,999 ticks are one short of a second, so they must be dropped, not rounded up.
  EXPECT_EQ(QvUtility::TicksToUnixSeconds(638'396'640'000'000'000LL + 9'999'999), 1'704'067'200);
}

TEST(RandomPicks, GivesDistinctValuesFromTheRange) {
  engine::Random::Seed(1234);
  for (int round = 0; round < 50; ++round) {
    const auto picks = QvUtility::RandomPicks(3, 10, 5);
    ASSERT_EQ(picks.size(), 5u);
    std::set<int> distinct(picks.begin(), picks.end());
    EXPECT_EQ(distinct.size(), 5u);
    // The set is ordered, so its two ends are the smallest and the largest pick; 10 itself is
    // excluded.
    EXPECT_GE(*distinct.begin(), 3);
    EXPECT_LT(*distinct.rbegin(), 10);
  }
  auto all = QvUtility::RandomPicks(0, 3, 10);
  std::sort(all.begin(), all.end());
  EXPECT_EQ(all, (std::vector<int>{0, 1, 2})) << "asking for more than the range holds gives the whole range";
  EXPECT_TRUE(QvUtility::RandomPicks(5, 5, 3).empty());
}

TEST(HexColour, ParsesWithOrWithoutHashAndRejectsBadText) {
  EXPECT_EQ(QvUtility::HexToColor("#FF0000"), engine::Color(1, 0, 0, 1));
  // With eight digits the last pair is alpha: hex 80 is 128 of 255.
  EXPECT_EQ(QvUtility::HexToColor("00FF0080")->a, 128.0f / 255.0f);
  EXPECT_FALSE(QvUtility::HexToColor("#GG0000").has_value());
  EXPECT_FALSE(QvUtility::HexToColor("").has_value());
}

}  // namespace
}  // namespace Quorvane
