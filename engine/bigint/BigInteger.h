#pragma once
// An integer of any size (gold and damage counts that outgrow 64 bits), written as decimal text in saves
// and tables. Division and remainder truncate toward zero, as integer division does; dividing by zero is
// logged and gives 0 instead of throwing, so a bad table value cannot stop a frame.

#include <boost/multiprecision/cpp_int.hpp>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class BigInteger final {
 public:
  BigInteger() = default;
  // Implicit, so that an int64 mixes with a BigInteger in arithmetic and comparisons.
  BigInteger(int64_t value);

  // Decimal digits with an optional leading '-'; anything else (spaces, '+', signs alone) is rejected.
  static std::optional<BigInteger> Parse(std::string_view text);
  std::string ToString() const;

  // The nearest int64 (clamped at its limits).
  int64_t ToInt64() const;
  // The nearest double; infinity past its range.
  double ToDouble() const;
  bool IsZero() const;
  int Sign() const;

  BigInteger operator-() const;
  BigInteger& operator+=(const BigInteger& o);
  BigInteger& operator-=(const BigInteger& o);
  BigInteger& operator*=(const BigInteger& o);
  BigInteger& operator/=(const BigInteger& o);
  BigInteger& operator%=(const BigInteger& o);

  // Defined out of line: inlining cpp_int into every caller trips GCC's maybe-uninitialized warning.
  friend BigInteger operator+(const BigInteger& a, const BigInteger& b);
  friend BigInteger operator-(const BigInteger& a, const BigInteger& b);
  friend BigInteger operator*(const BigInteger& a, const BigInteger& b);
  friend BigInteger operator/(const BigInteger& a, const BigInteger& b);
  friend BigInteger operator%(const BigInteger& a, const BigInteger& b);
  friend bool operator==(const BigInteger& a, const BigInteger& b);
  friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b);

 private:
  explicit BigInteger(boost::multiprecision::cpp_int value) : value_(std::move(value)) {}

  boost::multiprecision::cpp_int value_;
};

}  // namespace engine
