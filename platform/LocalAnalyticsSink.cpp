/*
 * Appends each event as one JSON line to a file that is opened lazily, on the first event, and
 * then kept open. The first failure of any step latches the sink, so later events reach the log
 * but not the file.
 */
#include "platform/LocalAnalyticsSink.h"

#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/log/Log.h"

namespace platform {

using engine::Log;

LocalAnalyticsSink::LocalAnalyticsSink(std::filesystem::path file) : file_(std::move(file)) {}

// Logs only the first failure; the flag is not reset, so a bad path costs one error line instead
// of one per event.
void LocalAnalyticsSink::Fail(const std::string& why) {
  if (!failed_) Log::Error("analytics: cannot write {}: {}; events are not recorded", file_.string(), why);
  failed_ = true;
}

void LocalAnalyticsSink::LogEvent(const std::string& name, const std::optional<std::vector<AnalyticsParam>>& params) {
  Log::Info("analytics: event '{}'", name);
  if (failed_) return;
  if (!out_.is_open()) {
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    if (ec) return Fail(ec.message());
    out_.open(file_, std::ios::binary | std::ios::app);
    if (!out_) return Fail("the file does not open");
  }
  // The ordered type keeps insertion order, so "event" stays ahead of "params". An empty list
  // still writes "params": [], distinct from no list.
  nlohmann::ordered_json line = {{"event", name}};
  if (params) {
    auto list = nlohmann::ordered_json::array();
    for (const AnalyticsParam& p : *params) {
      nlohmann::ordered_json entry = {{"key", p.key}};
      if (const auto* i = std::get_if<int64_t>(&p.value))
        entry["int"] = *i;
      else if (const auto* d = std::get_if<double>(&p.value))
        entry["float"] = *d;
      else
        entry["text"] = std::get<std::string>(p.value);
      list.push_back(std::move(entry));
    }
    line["params"] = std::move(list);
  }
  // Text that is not UTF-8 is replaced rather than refused, so one bad name cannot stop the record.
  out_ << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
  // Flushing per event keeps earlier lines readable if the run ends abruptly, and brings a write
  // error to light here.
  out_.flush();
  if (!out_) Fail("the write failed");
}

}  // namespace platform
