#pragma once
// Where analytics events go: a name and, optionally, a list of typed parameters (integer, floating or
// text) in the order given. An event without parameters differs from one with an empty list.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

struct AnalyticsParam {
  std::string key;
  std::variant<int64_t, double, std::string> value;
};

class AnalyticsSink {
 public:
  virtual ~AnalyticsSink() = default;

  virtual void LogEvent(const std::string& name, const std::optional<std::vector<AnalyticsParam>>& params) = 0;
};

}  // namespace platform
