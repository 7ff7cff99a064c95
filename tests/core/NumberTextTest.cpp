/*
 * Checks the exact text of numbers in fixed-decimal and shortest form. The expected strings are
 * literal, so rounding, a minus sign before zero, exponents and non-finite values are all pinned
 * down.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/NumberText.h"

namespace Quorvane {
namespace {

// A tie goes to the even digit: 1.75 becomes 1.8 but 2.25 becomes 2.2. A negative value that
// rounds to zero loses its sign, so -0.04 gives 0.0.
TEST(NumberText, FixedTextsRoundTheBinaryValueHalfToEven) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  };
  const Case cases[] = {
      {1.75, 1, "1.8"},   {2.25, 1, "2.2"},   {1.75, 2, "1.75"}, {2.25, 2, "2.25"}, {0.125, 2, "0.12"},
      {0.375, 2, "0.38"}, {2.5, 0, "2"},      {3.5, 0, "4"},     {1.0, 1, "1.0"},   {1.0, 2, "1.00"},
      {0.0, 1, "0.0"},    {10.0, 1, "10.0"},  {120.0, 0, "120"}, {1.05, 1, "1.1"},  // 1.05 is just above
      {-0.04, 1, "0.0"},  {-1.25, 1, "-1.2"}, {1.5, 1, "1.5"},   {3.0, 2, "3.00"},  {1e20, 0, "100000000000000000000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NumberText::Fixed(c.value, c.decimals), c.text) << c.value << " with " << c.decimals << " decimals";
  }
  EXPECT_EQ(NumberText::F1(2.25), "2.2");
  EXPECT_EQ(NumberText::F2(1.0), "1.00");
  EXPECT_EQ(NumberText::F0(0.5), "0");
}

// Floats near 110 lie about 0.0000076 apart, so 110.00001 is enough to read back the last value,
// while one digit fewer would give 110.
TEST(NumberText, TheDefaultFloatTextIsTheShortestThatReadsBack) {
  struct Case {
    float value;
    const char* text;
  };
  const Case cases[] = {
      {120.0f, "120"}, {1.5f, "1.5"},           {0.1f, "0.1"},    {1.75f, "1.75"},   {0.0f, "0"},
      {-0.0f, "0"},    {1200000.0f, "1200000"}, {1e20f, "1E+20"}, {-2.25f, "-2.25"}, {110.000008f, "110.00001"}};
  for (const Case& c : cases) EXPECT_EQ(NumberText::Float(c.value), c.text) << c.value;
}

TEST(NumberText, ValuesThatAreNoNumberStillGiveAText) {
  EXPECT_EQ(NumberText::Fixed(std::numeric_limits<double>::quiet_NaN(), 1), "NaN");
  EXPECT_EQ(NumberText::Fixed(std::numeric_limits<double>::infinity(), 1), "Infinity");
  EXPECT_EQ(NumberText::Float(-std::numeric_limits<float>::infinity()), "-Infinity");
  EXPECT_EQ(NumberText::Fixed(1.25, 99), "1.250000000000000") << "decimals are capped at 15";
}

}  // namespace
}  // namespace Quorvane
