/*
 * Implements an arbitrary-size integer by keeping a Boost cpp_int inside the object's raw byte
 * storage. Constructors build that value in place, every operation reaches it through value(), and
 * the destructor ends it by hand. Division and remainder check for a zero divisor in their
 * compound forms, and the two-operand forms go through those. Parse and ToString convert to and
 * from decimal text.
 */
#include "engine/bigint/BigInteger.h"

#include <boost/multiprecision/cpp_int.hpp>
#include <limits>
#include <new>
#include <utility>

#include "engine/log/Log.h"

namespace engine {

namespace {

using boost::multiprecision::cpp_int;

// One more digit would make the scale 10^19, past the int64 limit of about 9.22 * 10^18.
constexpr size_t kChunkDigits = 18;  // 10^18 fits an int64

}  // namespace

struct BigInteger::Value {
  cpp_int n;
};

// Stops the build if cpp_int outgrows the buffer, where placement new would otherwise write past
// it. The numbers must match storage_ in the header.
static_assert(sizeof(cpp_int) <= 32 && alignof(cpp_int) <= 16, "BigInteger's storage is too small for cpp_int");

// storage_ is declared as bytes, so launder is needed to reach the object that placement new made
// there. Valid from the end of construction until the destructor.
BigInteger::Value& BigInteger::value() { return *std::launder(reinterpret_cast<Value*>(storage_)); }
const BigInteger::Value& BigInteger::value() const { return *std::launder(reinterpret_cast<const Value*>(storage_)); }

BigInteger::BigInteger() { new (storage_) Value{}; }
BigInteger::BigInteger(int64_t v) { new (storage_) Value{cpp_int(v)}; }
BigInteger::BigInteger(const BigInteger& o) { new (storage_) Value{o.value()}; }
// Moves the number but leaves a live Value in o, which o's own destructor still ends.
BigInteger::BigInteger(BigInteger&& o) noexcept { new (storage_) Value{std::move(o.value())}; }

// Assigns to the existing Value; building a new one over it would lose any heap memory the old
// number holds.
BigInteger& BigInteger::operator=(const BigInteger& o) {
  value().n = o.value().n;
  return *this;
}

BigInteger& BigInteger::operator=(BigInteger&& o) noexcept {
  value().n = std::move(o.value().n);
  return *this;
}

// The compiler sees plain bytes here, so without this call a large number's heap memory would
// leak.
BigInteger::~BigInteger() { value().~Value(); }

// All characters are checked before any arithmetic. Leading zeros are accepted, so "007" gives 7,
// and "-0" gives 0.
std::optional<BigInteger> BigInteger::Parse(std::string_view text) {
  bool negative = !text.empty() && text.front() == '-';
  std::string_view digits = negative ? text.substr(1) : text;
  if (digits.empty()) return std::nullopt;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  // Built from chunks of digits by hand: cpp_int's own text constructor reads a leading 0 as octal.
  BigInteger result;
  cpp_int& value = result.value().n;
  while (!digits.empty()) {
    size_t n = std::min(kChunkDigits, digits.size());
    int64_t chunk = 0;
    int64_t scale = 1;
    for (size_t i = 0; i < n; ++i) {
      chunk = chunk * 10 + (digits[i] - '0');
      scale *= 10;
    }
    // For "12345678901234567890" the first chunk is 123456789012345678; the second is 90 with
    // scale 100, which shifts the first two digits up. The scale follows the chunk's real length,
    // as the last may be short.
    value = value * scale + chunk;
    digits.remove_prefix(n);
  }
  // The sign comes last because the chunks are added as positive amounts.
  if (negative) value = -value;
  return result;
}

std::string BigInteger::ToString() const { return value().n.str(); }

// The limits are compared as big integers before converting, so 2^63 gives 9223372036854775807 and
// does not wrap.
int64_t BigInteger::ToInt64() const {
  static const cpp_int kMax = std::numeric_limits<int64_t>::max();
  static const cpp_int kMin = std::numeric_limits<int64_t>::min();
  const cpp_int& v = value().n;
  if (v > kMax) return std::numeric_limits<int64_t>::max();
  if (v < kMin) return std::numeric_limits<int64_t>::min();
  return v.convert_to<int64_t>();
}

double BigInteger::ToDouble() const { return value().n.convert_to<double>(); }

bool BigInteger::IsZero() const { return value().n.is_zero(); }

int BigInteger::Sign() const { return value().n.sign(); }

// Negating the smallest int64 is fine here: the result, 2^63, simply takes more room.
BigInteger BigInteger::operator-() const {
  BigInteger r;
  r.value().n = -value().n;
  return r;
}

BigInteger& BigInteger::operator+=(const BigInteger& o) {
  value().n += o.value().n;
  return *this;
}

BigInteger& BigInteger::operator-=(const BigInteger& o) {
  value().n -= o.value().n;
  return *this;
}

BigInteger& BigInteger::operator*=(const BigInteger& o) {
  value().n *= o.value().n;
  return *this;
}

BigInteger& BigInteger::operator/=(const BigInteger& o) {
  // cpp_int throws on a zero divisor, so the test comes first, and the message is written before
  // the dividend is overwritten.
  if (o.IsZero()) {
    Log::Error("BigInteger: {} / 0; the result is 0", ToString());
    value().n = 0;
    return *this;
  }
  value().n /= o.value().n;
  return *this;
}

BigInteger& BigInteger::operator%=(const BigInteger& o) {
  if (o.IsZero()) {
    Log::Error("BigInteger: {} % 0; the result is 0", ToString());
    value().n = 0;
    return *this;
  }
  // The remainder takes the dividend's sign: -7 % 2 is -1, matching -7 / 2 = -3.
  value().n %= o.value().n;
  return *this;
}

// As a non-member, it also converts an int64 on the left, so 5 + x works.
BigInteger operator+(const BigInteger& a, const BigInteger& b) {
  BigInteger r;
  r.value().n = a.value().n + b.value().n;
  return r;
}

BigInteger operator-(const BigInteger& a, const BigInteger& b) {
  BigInteger r;
  r.value().n = a.value().n - b.value().n;
  return r;
}

BigInteger operator*(const BigInteger& a, const BigInteger& b) {
  BigInteger r;
  r.value().n = a.value().n * b.value().n;
  return r;
}

// Works on a copy through /=, which keeps the zero check and its log in one place.
BigInteger operator/(const BigInteger& a, const BigInteger& b) {
  BigInteger r = a;
  return r /= b;
}

BigInteger operator%(const BigInteger& a, const BigInteger& b) {
  BigInteger r = a;
  return r %= b;
}

bool operator==(const BigInteger& a, const BigInteger& b) { return a.value().n == b.value().n; }

std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
  // compare returns a negative, zero or positive int, and comparing that with 0 turns it into an
  // ordering.
  return a.value().n.compare(b.value().n) <=> 0;
}

}  // namespace engine
