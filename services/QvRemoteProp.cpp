#include "services/QvRemoteProp.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>

#include "engine/assets/Assets.h"
#include "engine/assets/JsonReader.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "engine/time/Time.h"

namespace Quorvane {

using engine::Log;

namespace {

constexpr double kDefaultTimeoutSeconds = 5;

struct RemoteSettings {
  std::filesystem::path source;
  double timeoutSeconds = kDefaultTimeoutSeconds;
};

// The source to read, or nothing when there is none (the reason logged).
std::optional<RemoteSettings> ReadSettings() {
  auto& assets = engine::Engine::Current().assets();
  const auto file = assets.PathOf("settings", "remote_config", ".json");
  const engine::Assets::Json json = assets.ReadJson(file);  // logs a missing or broken file itself
  if (json == nullptr) return std::nullopt;
  if (!json->is_object()) {
    Log::Warning("QvRemoteProp: {} is not a JSON object; Define keeps its authored values", file.string());
    return std::nullopt;
  }
  RemoteSettings s;
  if (auto it = json->find("source"); it != json->end() && !it->is_string()) {
    Log::Warning("QvRemoteProp: {}: \"source\" is not a text; Define keeps its authored values", file.string());
    return std::nullopt;
  } else if (it != json->end()) {
    s.source = it->get<std::string>();
  }
  if (s.source.empty()) {
    Log::Info("QvRemoteProp: no remote configuration source is set; Define keeps its authored values");
    return std::nullopt;
  }
  if (s.source.is_relative()) s.source = assets.root() / s.source;
  if (auto it = json->find("timeoutSeconds"); it != json->end()) {
    if (it->is_number() && std::isfinite(it->get<double>()) && it->get<double>() > 0) {
      s.timeoutSeconds = it->get<double>();
    } else {
      Log::Warning("QvRemoteProp: {}: \"timeoutSeconds\" {} is not a positive number; {} s is used", file.string(),
                   it->dump(), kDefaultTimeoutSeconds);
    }
  }
  return s;
}

// Touched on the main thread only: the reader hands its result over through the main-thread queue.
struct ReadJob {
  bool done = false;
  std::optional<std::string> text;  // nothing: the file could not be read
};

bool StartRead(const std::shared_ptr<ReadJob>& job, const std::filesystem::path& file) {
  try {
    // Detached: a source on a stuck file system must not hold up the game's exit. The job is shared and
    // the sender drops a result that comes after the engine has gone, so the worker touches nothing that
    // can go away before it ends.
    std::thread([job, file, sender = engine::Engine::Current().mainThread().sender()] {
      std::optional<std::string> text;
      if (std::ifstream in(file, std::ios::binary); in) {
        std::ostringstream buffer;
        buffer << in.rdbuf();
        if (!in.bad()) text = buffer.str();
      }
      sender.Post([job, text = std::move(text)]() mutable {
        job->text = std::move(text);
        job->done = true;
      });
    }).detach();
    return true;
  } catch (const std::system_error& e) {
    Log::Error("QvRemoteProp: cannot start reading {}: {}; Define keeps its authored values", file.string(), e.what());
    return false;
  }
}

// The value as a 32-bit integer, or nothing with the reason in why.
std::optional<int32_t> ToInt32(const nlohmann::json& value, std::string& why) {
  constexpr int64_t lo = std::numeric_limits<int32_t>::min();
  constexpr int64_t hi = std::numeric_limits<int32_t>::max();
  int64_t v = 0;
  if (value.is_number_unsigned()) {
    if (value.get<uint64_t>() > static_cast<uint64_t>(hi)) {
      why = "does not fit in 32 bits";
      return std::nullopt;
    }
    v = static_cast<int64_t>(value.get<uint64_t>());
  } else if (value.is_number_integer()) {
    v = value.get<int64_t>();
  } else if (value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec == std::errc::result_out_of_range) {
      why = "does not fit in 32 bits";
      return std::nullopt;
    }
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) {
      why = "is not an integer";
      return std::nullopt;
    }
  } else {
    why = "is not an integer";
    return std::nullopt;
  }
  if (v < lo || v > hi) {
    why = "does not fit in 32 bits";
    return std::nullopt;
  }
  return static_cast<int32_t>(v);
}

void Apply(const std::string& text, const std::filesystem::path& source, RemoteConfigTarget& define) {
  std::string parseError;
  const std::optional<nlohmann::json> parsed = engine::JsonReader::Parse(text, parseError);
  if (!parsed) {
    Log::Error("QvRemoteProp: {}: {}; Define keeps its authored values", source.string(), parseError);
    return;
  }
  const nlohmann::json& json = *parsed;
  if (!json.is_object()) {
    Log::Error("QvRemoteProp: {}: expected an object of key to integer; Define keeps its authored values",
               source.string());
    return;
  }
  // The integers first, so that a rule between two keys sees both fetched values.
  std::map<std::string, int32_t, std::less<>> fetched;
  for (const auto& [key, value] : json.items()) {
    std::string why;
    if (std::optional<int32_t> v = ToInt32(value, why)) {
      fetched.emplace(key, *v);
    } else {
      Log::Warning("QvRemoteProp: {}: \"{}\" = {} {}; its Define row keeps its value", source.string(), key,
                   value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), why);
    }
  }
  // A value in range whose partner is refused is checked against the partner's kept value.
  std::map<std::string, int32_t, std::less<>> usable;
  for (const auto& [key, value] : fetched) {
    if (!define.Refuses(key, value, fetched)) usable.emplace(key, value);
  }
  int written = 0;
  for (const auto& [key, value] : fetched) {
    if (std::optional<std::string> why = define.Refuses(key, value, usable)) {
      Log::Warning("QvRemoteProp: {}: \"{}\" = {} {}; its Define row keeps its value", source.string(), key, value,
                   *why);
    } else if (define.Overwrite(key, value)) {
      ++written;
    } else {
      Log::Info("QvRemoteProp: \"{}\" names no Define row; ignored", key);
    }
  }
  Log::Info("QvRemoteProp: {} Define values written from {}", written, source.string());
}

}  // namespace

engine::Routine QvRemoteProp::FetchRemote(RemoteConfigTarget& define) {
  const std::optional<RemoteSettings> settings = ReadSettings();
  if (!settings) co_return;
  auto job = std::make_shared<ReadJob>();
  if (!StartRead(job, settings->source)) co_return;
  // Wall time: a fixed-step run passes five seconds of frames in a moment, long before any source answers.
  const double deadline = engine::Time::wallTimeSinceStartup() + settings->timeoutSeconds;
  engine::WaitUntil read([job, deadline] { return job->done || engine::Time::wallTimeSinceStartup() >= deadline; });
  co_await read;
  if (!job->done) {
    Log::Warning("QvRemoteProp: {} was not read within {} s; Define keeps its authored values",
                 settings->source.string(), settings->timeoutSeconds);
    co_return;
  }
  std::optional<std::string> text = std::move(job->text);
  if (!text) {
    Log::Warning("QvRemoteProp: cannot read {}; Define keeps its authored values", settings->source.string());
    co_return;
  }
  Apply(*text, settings->source, define);
}

}  // namespace Quorvane
