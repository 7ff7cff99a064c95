#include "engine/bigint/BigInteger.h"

#include <limits>

#include "engine/log/Log.h"

namespace engine {

namespace {

using boost::multiprecision::cpp_int;

constexpr size_t kChunkDigits = 18;  // 10^18 fits an int64

}  // namespace

BigInteger::BigInteger(int64_t value) : value_(value) {}

std::optional<BigInteger> BigInteger::Parse(std::string_view text) {
  bool negative = !text.empty() && text.front() == '-';
  std::string_view digits = negative ? text.substr(1) : text;
  if (digits.empty()) return std::nullopt;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  // Built from chunks of digits by hand: cpp_int's own text constructor reads a leading 0 as octal.
  cpp_int value;
  while (!digits.empty()) {
    size_t n = std::min(kChunkDigits, digits.size());
    int64_t chunk = 0;
    int64_t scale = 1;
    for (size_t i = 0; i < n; ++i) {
      chunk = chunk * 10 + (digits[i] - '0');
      scale *= 10;
    }
    value = value * scale + chunk;
    digits.remove_prefix(n);
  }
  if (negative) value = -value;
  return BigInteger(std::move(value));
}

std::string BigInteger::ToString() const { return value_.str(); }

int64_t BigInteger::ToInt64() const {
  static const cpp_int kMax = std::numeric_limits<int64_t>::max();
  static const cpp_int kMin = std::numeric_limits<int64_t>::min();
  if (value_ > kMax) return std::numeric_limits<int64_t>::max();
  if (value_ < kMin) return std::numeric_limits<int64_t>::min();
  return value_.convert_to<int64_t>();
}

double BigInteger::ToDouble() const { return value_.convert_to<double>(); }

bool BigInteger::IsZero() const { return value_.is_zero(); }

int BigInteger::Sign() const { return value_.sign(); }

BigInteger BigInteger::operator-() const { return BigInteger(cpp_int(-value_)); }

BigInteger& BigInteger::operator+=(const BigInteger& o) {
  value_ += o.value_;
  return *this;
}

BigInteger& BigInteger::operator-=(const BigInteger& o) {
  value_ -= o.value_;
  return *this;
}

BigInteger& BigInteger::operator*=(const BigInteger& o) {
  value_ *= o.value_;
  return *this;
}

BigInteger& BigInteger::operator/=(const BigInteger& o) {
  if (o.IsZero()) {
    Log::Error("BigInteger: {} / 0; the result is 0", ToString());
    value_ = 0;
    return *this;
  }
  value_ /= o.value_;
  return *this;
}

BigInteger& BigInteger::operator%=(const BigInteger& o) {
  if (o.IsZero()) {
    Log::Error("BigInteger: {} % 0; the result is 0", ToString());
    value_ = 0;
    return *this;
  }
  value_ %= o.value_;
  return *this;
}

BigInteger operator+(const BigInteger& a, const BigInteger& b) { return BigInteger(cpp_int(a.value_ + b.value_)); }
BigInteger operator-(const BigInteger& a, const BigInteger& b) { return BigInteger(cpp_int(a.value_ - b.value_)); }
BigInteger operator*(const BigInteger& a, const BigInteger& b) { return BigInteger(cpp_int(a.value_ * b.value_)); }

BigInteger operator/(const BigInteger& a, const BigInteger& b) {
  BigInteger r = a;
  return r /= b;
}

BigInteger operator%(const BigInteger& a, const BigInteger& b) {
  BigInteger r = a;
  return r %= b;
}

bool operator==(const BigInteger& a, const BigInteger& b) { return a.value_ == b.value_; }

std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) { return a.value_.compare(b.value_) <=> 0; }

}  // namespace engine
