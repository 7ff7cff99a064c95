#pragma once
// The engine's log: three levels (information, warning, error) on spdlog. Tests attach a LogCapture to
// assert on what was written.

#include <fmt/format.h>

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

class Log final {
 public:
  template <class... Args>
  static void Info(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
  }

  static void Write(LogLevel level, std::string_view message);
  // Messages below this level are not printed (captures still see every message).
  static void SetLevel(LogLevel level);
  static LogLevel Level();
  // Parses "info", "warning" or "error".
  static bool ParseLevel(std::string_view text, LogLevel& out);
  // Also write to this file (appending), in addition to the console.
  static void AddFileSink(const std::string& path);
};

struct LogLine {
  LogLevel level;
  std::string message;
};

// Records every message written while it lives; safe from any thread.
class LogCapture final {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogLine> Lines() const;
  bool Contains(std::string_view text) const;
  bool Contains(LogLevel level, std::string_view text) const;
  size_t Count(LogLevel level) const;
  void Clear();

 private:
  friend class Log;
  void Add(LogLevel level, std::string_view message);
  mutable std::mutex mutex_;
  std::vector<LogLine> lines_;
};

}  // namespace engine
