#pragma once
// An integer of any size (gold and damage counts that outgrow 64 bits), written as decimal text in saves
// and tables. Division and remainder truncate toward zero, as integer division does; dividing by zero is
// logged and gives 0 instead of throwing, so a bad table value cannot stop a frame.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class BigInteger final {
 public:
  BigInteger();
  // Implicit, so that an int64 mixes with a BigInteger in arithmetic and comparisons.
  BigInteger(int64_t value);
  BigInteger(const BigInteger& o);
  BigInteger(BigInteger&& o) noexcept;
  BigInteger& operator=(const BigInteger& o);
  BigInteger& operator=(BigInteger&& o) noexcept;
  ~BigInteger();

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

  friend BigInteger operator+(const BigInteger& a, const BigInteger& b);
  friend BigInteger operator-(const BigInteger& a, const BigInteger& b);
  friend BigInteger operator*(const BigInteger& a, const BigInteger& b);
  friend BigInteger operator/(const BigInteger& a, const BigInteger& b);
  friend BigInteger operator%(const BigInteger& a, const BigInteger& b);
  friend bool operator==(const BigInteger& a, const BigInteger& b);
  friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b);

 private:
  // Boost's integer lives in this storage, built and read only by BigInteger.cpp: the header stays free of
  // Boost, which every file of gold and damage counts would otherwise compile. Inline rather than on the
  // heap, so a small number costs no allocation, as before; the cpp checks that the size and alignment fit.
  struct Value;
  Value& value();
  const Value& value() const;

  alignas(16) std::byte storage_[32];
};

}  // namespace engine
