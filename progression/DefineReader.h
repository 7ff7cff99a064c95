#pragma once
// Reads the tuning constants of the loaded Define table for the holders that copy them once. A missing
// table or row reads as 0 with an error in the log (the boot has already refused a table that lacks a key
// the game reads, so this only happens when a holder is created outside the boot).

#include <cstdint>
#include <string_view>

namespace Quorvane {

class Define;

class DefineReader final {
 public:
  DefineReader();
  int32_t Int(std::string_view key) const;
  // value / divisor in single precision: hundredths, tenths.
  float Fraction(std::string_view key, float divisor) const;

 private:
  const Define* define_ = nullptr;
};

}  // namespace Quorvane
