#pragma once
// The analytics service of this build: every event is appended as one JSON line to a file, so a run can be
// checked afterwards. A line is {"event": name} plus, when the event has a parameter list,
// "params": [{"key": k, "int"|"float"|"text": v}, ...] in the order given (keys may repeat). A file that
// cannot be written is reported once in the log; the game goes on without it.

#include <filesystem>
#include <fstream>

#include "platform/AnalyticsSink.h"

namespace platform {

class LocalAnalyticsSink final : public AnalyticsSink {
 public:
  explicit LocalAnalyticsSink(std::filesystem::path file);

  void LogEvent(const std::string& name, const std::optional<std::vector<AnalyticsParam>>& params) override;

  const std::filesystem::path& file() const { return file_; }

 private:
  void Fail(const std::string& why);

  std::filesystem::path file_;
  std::ofstream out_;
  bool failed_ = false;
};

}  // namespace platform
