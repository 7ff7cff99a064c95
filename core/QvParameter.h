#pragma once
// One named analytics parameter: an integer, a floating value or a text. The unused slots hold -1 or the
// empty text, as the analytics adapters expect.

#include <cstdint>
#include <string>
#include <vector>

namespace Quorvane {

struct QvParameter {
  enum class Kind { Integer, Double, Text };
  std::string key;
  int64_t value = -1;
  double dvalue = -1;
  std::string strvalue;
  Kind kind = Kind::Integer;  // which of the three the parameter carries

  QvParameter(std::string k, int64_t v) : key(std::move(k)), value(v) {}
  QvParameter(std::string k, int v) : QvParameter(std::move(k), static_cast<int64_t>(v)) {}
  QvParameter(std::string k, double v) : key(std::move(k)), dvalue(v), kind(Kind::Double) {}
  QvParameter(std::string k, std::string v) : key(std::move(k)), strvalue(std::move(v)), kind(Kind::Text) {}
  QvParameter(std::string k, const char* v) : QvParameter(std::move(k), std::string(v)) {}
};

enum class IngameEventType { None = 0 };

using QvParameters = std::vector<QvParameter>;

}  // namespace Quorvane
