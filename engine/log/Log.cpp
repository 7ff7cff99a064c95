#include "engine/log/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace engine {

namespace {

struct LogState {
  std::mutex mutex;
  std::vector<LogCapture*> captures;
  std::shared_ptr<spdlog::logger> logger;
  LogLevel level = LogLevel::Info;
};

LogState& State() {
  static LogState state;
  return state;
}

spdlog::logger& Logger(LogState& s) {
  if (!s.logger) {
    s.logger = std::make_shared<spdlog::logger>("dunecrawl", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    s.logger->set_pattern("[%H:%M:%S.%e] [%l] %v");
    s.logger->set_level(spdlog::level::trace);
  }
  return *s.logger;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return spdlog::level::info;
    case LogLevel::Warning:
      return spdlog::level::warn;
    case LogLevel::Error:
      return spdlog::level::err;
  }
  return spdlog::level::info;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  for (LogCapture* c : s.captures) c->Add(level, message);
  if (level >= s.level) Logger(s).log(ToSpd(level), message);
}

void Log::SetLevel(LogLevel level) {
  std::lock_guard lock(State().mutex);
  State().level = level;
}

LogLevel Log::Level() {
  std::lock_guard lock(State().mutex);
  return State().level;
}

bool Log::ParseLevel(std::string_view text, LogLevel& out) {
  if (text == "info")
    out = LogLevel::Info;
  else if (text == "warning")
    out = LogLevel::Warning;
  else if (text == "error")
    out = LogLevel::Error;
  else
    return false;
  return true;
}

void Log::AddFileSink(const std::string& path) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  try {
    Logger(s).sinks().push_back(std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, false));
  } catch (const spdlog::spdlog_ex& e) {
    Logger(s).error("Log: cannot open log file {}: {}", path, e.what());
  }
}

LogCapture::LogCapture() {
  std::lock_guard lock(State().mutex);
  State().captures.push_back(this);
}

LogCapture::~LogCapture() {
  std::lock_guard lock(State().mutex);
  auto& v = State().captures;
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

void LogCapture::Add(LogLevel level, std::string_view message) {
  std::lock_guard lock(mutex_);
  lines_.push_back({level, std::string(message)});
}

std::vector<LogLine> LogCapture::Lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

bool LogCapture::Contains(std::string_view text) const {
  std::lock_guard lock(mutex_);
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const LogLine& l) { return l.message.find(text) != std::string::npos; });
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  std::lock_guard lock(mutex_);
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const LogLine& l) { return l.level == level && l.message.find(text) != std::string::npos; });
}

size_t LogCapture::Count(LogLevel level) const {
  std::lock_guard lock(mutex_);
  return static_cast<size_t>(
      std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.level == level; }));
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

}  // namespace engine
