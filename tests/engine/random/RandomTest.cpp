/*
 * Pins down a random source that is shared by the whole program through static calls. Nearly every
 * test therefore seeds it first, and the order of the draws after that is part of the expected
 * result. The tests cover repeatable sequences, the bounds of the int, float and 64-bit ranges, an
 * even spread, and scripted values that are served before seeded ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <limits>
#include <map>
#include <ostream>
#include <vector>

#include "engine/log/Log.h"
#include "engine/random/Random.h"

namespace engine {

namespace {

// Mixes the three kinds of draw in a fixed order, 150 numbers in all, so a change in how much any
// of them consumes shifts the rest. A double holds every int and float exactly, so sequences can
// be compared with ==.
std::vector<double> Draws() {
  std::vector<double> out;
  for (int i = 0; i < 50; ++i) {
    out.push_back(Random::Range(0, 1000));
    out.push_back(Random::Range(-1.0f, 1.0f));
    out.push_back(Random::Value());
  }
  return out;
}

}  // namespace

TEST(Random, ASeedGivesTheSameNumbersEveryTime) {
  LogCapture log;
  Random::Seed(1234);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "seeded with 1234")) << "the seed should be logged for replays";
  std::vector<double> first = Draws();
  Random::Seed(1234);
  EXPECT_EQ(Draws(), first);
  Random::Seed(1235);
  EXPECT_NE(Draws(), first);
}

TEST(Random, IntRangesKeepTheirNumbersForAGivenSeed) {
  // Saved runs replay from a seed: the mapping from draws to ranges must not change.
  Random::Seed(42);
  std::vector<int> values;
  for (int i = 0; i < 8; ++i) values.push_back(Random::Range(0, 100));
  EXPECT_EQ(values, (std::vector<int>{42, 67, 76, 14, 26, 35, 20, 24}));
}

TEST(Random, IntRangeCoversMinUpToButNotMax) {
  Random::Seed(7);
  std::map<int, int> counts;
  for (int i = 0; i < 2000; ++i) ++counts[Random::Range(-2, 3)];
  // The range -2 to 3 without its end has five values, so 2000 draws give about 400 each. The map
  // is sorted, which puts the lowest value first and the highest last.
  ASSERT_EQ(counts.size(), 5u);
  EXPECT_EQ(counts.begin()->first, -2);
  EXPECT_EQ(counts.rbegin()->first, 2);
  for (auto [value, count] : counts) {
    EXPECT_GT(count, 300) << value << " should come up about 400 times in 2000";
    EXPECT_LT(count, 500) << value << " should come up about 400 times in 2000";
  }
}

// Here max is the excluded end passed to Range, while lowest and highest are the inclusive limits
// of what may come back.
struct IntCase {
  int min;
  int max;
  int lowest;
  int highest;
  friend void PrintTo(const IntCase& c, std::ostream* os) { *os << "Range(" << c.min << ", " << c.max << ")"; }
};

class RandomIntRange : public ::testing::TestWithParam<IntCase> {};

TEST_P(RandomIntRange, StaysWithinItsBounds) {
  const IntCase& c = GetParam();
  Random::Seed(99);
  for (int i = 0; i < 200; ++i) {
    int v = Random::Range(c.min, c.max);
    EXPECT_GE(v, c.lowest);
    EXPECT_LE(v, c.highest);
  }
}

// The last case spans 4294967295 values, more than an int can hold, so computing max - min in int
// would overflow.
INSTANTIATE_TEST_SUITE_P(Bounds, RandomIntRange,
                         ::testing::Values(IntCase{5, 5, 5, 5},  // empty: min
                                           IntCase{7, 3, 7, 7},  // reversed: min
                                           IntCase{0, 1, 0, 0},  // one value
                                           IntCase{INT_MAX - 1, INT_MAX, INT_MAX - 1, INT_MAX - 1},
                                           IntCase{INT_MIN, INT_MAX, INT_MIN, INT_MAX - 1}));

// Bounds may be drawn but need not be. Reversed ends still give a value between them, unlike the
// int range, which returns min.
TEST(Random, FloatRangesIncludeBothEnds) {
  Random::Seed(3);
  for (int i = 0; i < 10000; ++i) {
    float v = Random::Range(0.1f, 0.7f);
    ASSERT_GE(v, 0.1f);
    ASSERT_LE(v, 0.7f);
    float reversed = Random::Range(2.0f, -2.0f);
    ASSERT_GE(reversed, -2.0f);
    ASSERT_LE(reversed, 2.0f);
  }
  EXPECT_EQ(Random::Range(3.5f, 3.5f), 3.5f);
}

TEST(Random, ValueSpreadsOverZeroToOne) {
  Random::Seed(11);
  double sum = 0;
  // The extremes start at the opposite ends so that the draws pull them apart.
  float low = 1;
  float high = 0;
  for (int i = 0; i < 10000; ++i) {
    float v = Random::Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    sum += v;
    low = std::min(low, v);
    high = std::max(high, v);
  }
  // The mean of 10000 even draws strays by about 0.003, so 0.02 leaves ample room.
  EXPECT_NEAR(sum / 10000, 0.5, 0.02);
  EXPECT_LT(low, 0.01f);
  EXPECT_GT(high, 0.99f);
}

TEST(Random, WideRangeDrawsAsTheIntRangeWhenTheSpanFits) {
  Random::Seed(42);
  std::vector<int64_t> wide;
  for (int i = 0; i < 8; ++i) wide.push_back(Random::Range64(0, 100));
  // The same numbers as the int range gives for seed 42, so switching a call to the wide version
  // keeps old replays valid.
  EXPECT_EQ(wide, (std::vector<int64_t>{42, 67, 76, 14, 26, 35, 20, 24}));
}

TEST(Random, WideRangeReachesPastTheIntRange) {
  Random::Seed(3);
  const int64_t top = int64_t{1} << 40;
  bool above32 = false;
  for (int i = 0; i < 64; ++i) {
    const int64_t v = Random::Range64(0, top);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, top);
    // About one draw in 512 stays within the 32-bit limit, so 64 draws that all do would mean the
    // upper bits are lost.
    above32 = above32 || v > std::numeric_limits<int32_t>::max();
  }
  EXPECT_TRUE(above32) << "draws over a 2^40 span should leave the 32-bit range";
  EXPECT_EQ(Random::Range64(5, 5), 5);
}

TEST(Random, ScriptedDrawsComeFirstThenTheSeededSourceResumes) {
  Random::Seed(42);
  Random::Script({3, 7, 99});
  EXPECT_EQ(Random::Range(0, 10), 3);
  EXPECT_EQ(Random::Range(0, 10), 7);
  EXPECT_EQ(Random::Range(0, 100), 99);
  Random::Seed(42);
  // 42 is the first number of the pinned sequence for this seed.
  EXPECT_EQ(Random::Range(0, 100), 42) << "a new seed drops what is left of a script";
}

}  // namespace engine
