#pragma once
// The one place where screens turn numbers into text, so every screen rounds alike: fixed-point texts
// with a given count of decimals ("F0", "F1", "F2") round the exact binary value half to even (1.75 is
// "1.8", 2.25 is "2.2"), and the default float text is the shortest text that reads back as the same
// single-precision value ("120", "1.5", "0.1"), in exponent form only for very large or small values. A
// result that rounds to zero never shows a minus sign. The decimal separator is always '.'.

#include <string>

namespace Quorvane {

class NumberText final {
 public:
  // decimals is clamped to 0..15.
  static std::string Fixed(double value, int decimals);
  static std::string F0(double value) { return Fixed(value, 0); }
  static std::string F1(double value) { return Fixed(value, 1); }
  static std::string F2(double value) { return Fixed(value, 2); }
  // The default text of a single-precision value.
  static std::string Float(float value);
};

}  // namespace Quorvane
