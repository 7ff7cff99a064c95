#include "core/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace Quorvane {

namespace {

// "-0", "-0.00": a value that rounds to zero reads as zero.
void DropNegativeZero(std::string& text) {
  if (text.empty() || text.front() != '-') return;
  if (text.find_first_not_of("0.", 1) == std::string::npos) text.erase(0, 1);
}

}  // namespace

std::string NumberText::Fixed(double value, int decimals) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  decimals = std::clamp(decimals, 0, 15);
  // 309 integer digits, a sign, a point and the decimals.
  std::array<char, 340> buffer{};
  // to_chars with a precision rounds the exact binary value, ties to even.
  const auto [end, error] =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals);
  if (error != std::errc{}) return "0";
  std::string text(buffer.data(), end);
  DropNegativeZero(text);
  return text;
}

std::string NumberText::Float(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  const float magnitude = std::fabs(value);
  const bool exponent = magnitude != 0.0f && (magnitude >= 1e15f || magnitude < 1e-5f);
  std::array<char, 64> buffer{};
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                          exponent ? std::chars_format::scientific : std::chars_format::fixed);
  if (error != std::errc{}) return "0";
  std::string text(buffer.data(), end);
  if (exponent) {
    // 1.5e+20 -> 1.5E+20, as the game's texts have always written exponents.
    std::replace(text.begin(), text.end(), 'e', 'E');
  }
  DropNegativeZero(text);
  return text;
}

}  // namespace Quorvane
