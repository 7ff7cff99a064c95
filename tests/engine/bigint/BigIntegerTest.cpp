/*
 * Checks arbitrary-size integer arithmetic, mostly by comparing decimal strings, since the values
 * do not fit a built-in type. Tables of parameters cover parsing, rejected text and the five
 * operators. Plain tests then cover mixing with int64, division by zero, narrowing conversions and
 * the ownership of storage on copy and move. Operands too long for a literal go through Parse, so
 * a parsing failure also shows up in the arithmetic tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <utility>

#include "engine/bigint/BigInteger.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

// Turns a literal into a value for the other tests. A text that does not parse marks the test as
// failed and yields zero; it cannot use ASSERT, which needs a function returning void.
BigInteger Big(const std::string& text) {
  std::optional<BigInteger> v = BigInteger::Parse(text);
  EXPECT_TRUE(v.has_value()) << "test value " << text << " should parse";
  return v.value_or(BigInteger());
}

}  // namespace

struct TextCase {
  std::string text;
  std::string expected;
  // GoogleTest finds this by argument lookup and uses it to print the parameter in readable form
  // when a case fails.
  friend void PrintTo(const TextCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

class BigIntegerText : public ::testing::TestWithParam<TextCase> {};

TEST_P(BigIntegerText, ParsesToTheSameDecimal) {
  std::optional<BigInteger> v = BigInteger::Parse(GetParam().text);
  ASSERT_TRUE(v.has_value()) << GetParam().text;
  EXPECT_EQ(v->ToString(), GetParam().expected);
}

// Output is canonical: leading zeros go and negative zero loses its sign. 9223372036854775808 is
// one more than the int64 maximum, so a parser that went through int64 would get it wrong.
INSTANTIATE_TEST_SUITE_P(Values, BigIntegerText,
                         ::testing::Values(TextCase{"0", "0"}, TextCase{"-0", "0"}, TextCase{"-7", "-7"},
                                           TextCase{"007", "7"},  // decimal, not octal
                                           TextCase{"1000000000000000000", "1000000000000000000"},
                                           TextCase{"9223372036854775808", "9223372036854775808"},
                                           TextCase{"123456789012345678901234567890123456789",
                                                    "123456789012345678901234567890123456789"},
                                           TextCase{"-" + std::string(120, '9'), "-" + std::string(120, '9')},
                                           TextCase{"000000000000000000000000000000000000012", "12"}));

class BigIntegerJunk : public ::testing::TestWithParam<std::string> {};

TEST_P(BigIntegerJunk, IsRejected) { EXPECT_EQ(BigInteger::Parse(GetParam()), std::nullopt) << GetParam(); }

// Parsing takes an optional minus and digits and nothing else, with no trimming and no plus sign.
// The "5\0" case passes its length explicitly because a conversion from the bare literal would
// stop at the NUL and become a valid "5".
INSTANTIATE_TEST_SUITE_P(Texts, BigIntegerJunk,
                         ::testing::Values("", "-", "+5", " 5", "5 ", "12a", "0x10", "1e5", "--5", "5-", "1,000", "1.0",
                                           std::string("5\0", 2), "\xff"));

struct ArithmeticCase {
  std::string a;
  char op;
  std::string b;
  std::string expected;
  friend void PrintTo(const ArithmeticCase& c, std::ostream* os) { *os << c.a << " " << c.op << " " << c.b; }
};

class BigIntegerArithmetic : public ::testing::TestWithParam<ArithmeticCase> {};

TEST_P(BigIntegerArithmetic, GivesTheExactResult) {
  const ArithmeticCase& c = GetParam();
  BigInteger a = Big(c.a);
  BigInteger b = Big(c.b);
  BigInteger r;
  // An operator outside these five would leave r at its default of zero.
  switch (c.op) {
    case '+':
      r = a + b;
      break;
    case '-':
      r = a - b;
      break;
    case '*':
      r = a * b;
      break;
    case '/':
      r = a / b;
      break;
    case '%':
      r = a % b;
      break;
  }
  EXPECT_EQ(r.ToString(), c.expected) << c.a << " " << c.op << " " << c.b;
}

// The first two cases step just past each end of the int64 range. The signed cases fit together as
// quotient * divisor + remainder = dividend: -3 * 2 + -1 = -7, and -3 * -2 + 1 = 7.
INSTANTIATE_TEST_SUITE_P(
    Operations, BigIntegerArithmetic,
    ::testing::Values(ArithmeticCase{"9223372036854775807", '+', "1", "9223372036854775808"},
                      ArithmeticCase{"-9223372036854775808", '-', "1", "-9223372036854775809"},
                      ArithmeticCase{"1000000000000000000000000000000", '*', "1000000000000000000000000000000",
                                     "1000000000000000000000000000000000000000000000000000000000000"},
                      ArithmeticCase{"1000000000000000000000000000001", '/', "1000000000000000000000000000000", "1"},
                      ArithmeticCase{"1000000000000000000000000000001", '%', "1000000000000000000000000000000", "1"},
                      ArithmeticCase{"5", '-', "1000000000000000000000", "-999999999999999999995"},
                      // Division truncates toward zero; the remainder takes the dividend's sign.
                      ArithmeticCase{"-7", '/', "2", "-3"}, ArithmeticCase{"-7", '%', "2", "-1"},
                      ArithmeticCase{"7", '/', "-2", "-3"}, ArithmeticCase{"7", '%', "-2", "1"}));

TEST(BigInteger, MixesWithInt64) {
  BigInteger gold = Big("100000000000000000000");
  EXPECT_EQ((gold * 3).ToString(), "300000000000000000000");
  EXPECT_EQ((3 * gold).ToString(), "300000000000000000000");
  EXPECT_EQ((gold - gold).Sign(), 0);
  EXPECT_TRUE((gold - gold).IsZero());
  EXPECT_EQ((-gold).Sign(), -1);
  // 10^20 is above the int64 maximum of about 9.2 * 10^18, so these comparisons would go wrong if
  // the big side were narrowed first.
  EXPECT_TRUE(gold > std::numeric_limits<int64_t>::max());
  EXPECT_TRUE(-gold < std::numeric_limits<int64_t>::min());
  EXPECT_TRUE(BigInteger(5) == 5);
  EXPECT_TRUE(BigInteger(-5) < BigInteger(4));
  // Step by step: 10 + 5 = 15, - 3 = 12, * 4 = 48, / 6 = 8, and 8 % 5 = 3.
  BigInteger total = 10;
  total += 5;
  total -= 3;
  total *= 4;
  total /= 6;
  total %= 5;
  EXPECT_EQ(total, 3);
}

TEST(BigInteger, DivisionByZeroGivesZeroAndIsLogged) {
  // Has to exist before the first division, so that it sees all three errors: one each from /, %
  // and /=.
  LogCapture log;
  BigInteger gold = Big("123456789012345678901234567890");
  EXPECT_TRUE((gold / 0).IsZero());
  EXPECT_TRUE((gold % BigInteger()).IsZero());
  // The two operators above return new values and leave gold alone; only this compound form
  // changes it to zero.
  gold /= 0;
  EXPECT_TRUE(gold.IsZero());
  EXPECT_EQ(log.Count(LogLevel::Error), 3u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "123456789012345678901234567890 / 0"));
}

TEST(BigInteger, ConvertsToInt64SaturatingAndToDouble) {
  EXPECT_EQ(Big("9223372036854775807").ToInt64(), std::numeric_limits<int64_t>::max());
  // One past the maximum stays at the maximum instead of wrapping to a negative number; the last
  // value below the minimum behaves the same way at the other end.
  EXPECT_EQ(Big("9223372036854775808").ToInt64(), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(Big("-9223372036854775808").ToInt64(), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(Big("-9223372036854775809").ToInt64(), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(Big("-123").ToInt64(), -123);
  EXPECT_DOUBLE_EQ(Big("100000000000000000000").ToDouble(), 1e20);
  // 10^400 is beyond the largest double, about 1.8 * 10^308, so the result is an infinity that
  // keeps the sign.
  EXPECT_EQ(Big("1" + std::string(400, '0')).ToDouble(), std::numeric_limits<double>::infinity());
  EXPECT_EQ(Big("-1" + std::string(400, '0')).ToDouble(), -std::numeric_limits<double>::infinity());
}

// Copies and moves are written by hand around the stored integer; a value past the inline limbs (heap
// storage) shows a shallow copy or a double free under the sanitizers.
TEST(BigInteger, CopiesAndMovesKeepTheirOwnValue) {
  const std::string huge = "9" + std::string(200, '8');
  BigInteger a = Big(huge);
  BigInteger copy = a;
  // The number ends in 8, so adding 1 only turns that digit into 9 with no carry, which is why 199
  // eights remain.
  copy += 1;
  EXPECT_EQ(a.ToString(), huge) << "changing a copy leaves the original";
  EXPECT_EQ(copy.ToString(), "9" + std::string(199, '8') + "9");

  BigInteger assigned = 5;
  assigned = a;
  // Changes the source after the assignment; if the two shared storage, assigned would change with
  // it.
  a *= 2;
  EXPECT_EQ(assigned.ToString(), huge) << "an assigned copy keeps the value it was given";

  BigInteger moved = std::move(assigned);
  EXPECT_EQ(moved.ToString(), huge);
  // The moved-from object is given a new value before it is read again, so the test assumes
  // nothing about what a move leaves behind.
  assigned = BigInteger(7);  // a moved-from value takes a new one
  EXPECT_EQ(assigned, 7);

  // The target already holds a large value of its own, which the move assignment has to replace.
  BigInteger target = Big("-" + huge);
  target = std::move(moved);
  EXPECT_EQ(target.ToString(), huge);

  // The reference makes source and target the same object; an assignment that released the old
  // storage before copying would lose the value here.
  BigInteger& self = target;
  target = self;
  EXPECT_EQ(target.ToString(), huge) << "assigning a value to itself keeps it";
  EXPECT_TRUE(BigInteger().IsZero()) << "a default value is zero";
}

}  // namespace engine
