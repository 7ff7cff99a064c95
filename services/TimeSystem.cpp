#include "services/TimeSystem.h"

#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "core/GameRoot.h"
#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/objects/Engine.h"
#include "engine/time/Time.h"

namespace Quorvane {

using engine::DateTime;
using engine::Log;

namespace {

constexpr double kDefaultTimeoutSeconds = 5;

struct NetworkTimeSettings {
  std::string endpoint;  // empty: the device clock
  double timeoutSeconds = kDefaultTimeoutSeconds;
};

NetworkTimeSettings ReadSettings() {
  NetworkTimeSettings s;
  auto& assets = engine::Engine::Current().assets();
  const auto file = assets.PathOf("settings", "network_time", ".json");
  const engine::Assets::Json json = assets.ReadJson(file);  // logs a missing or broken file itself
  if (json == nullptr) return s;
  if (!json->is_object()) {
    Log::Warning("TimeSystem: {} is not a JSON object; the device clock is used", file.string());
    return s;
  }
  if (auto it = json->find("endpoint"); it != json->end()) {
    if (it->is_string())
      s.endpoint = it->get<std::string>();
    else
      Log::Warning("TimeSystem: {}: \"endpoint\" is not a text; the device clock is used", file.string());
  }
  if (auto it = json->find("timeoutSeconds"); it != json->end()) {
    if (it->is_number() && std::isfinite(it->get<double>()) && it->get<double>() > 0) {
      s.timeoutSeconds = it->get<double>();
      // The boot waits no longer than this; a longer wait would be cut short with the clock unset.
      if (s.timeoutSeconds > GameRoot::kNetworkTimeLimit) {
        Log::Warning("TimeSystem: {}: \"timeoutSeconds\" {} is longer than the boot waits; {} s is used", file.string(),
                     s.timeoutSeconds, GameRoot::kNetworkTimeLimit);
        s.timeoutSeconds = GameRoot::kNetworkTimeLimit;
      }
    } else {
      Log::Warning("TimeSystem: {}: \"timeoutSeconds\" {} is not a positive number; {} s is used", file.string(),
                   it->dump(), kDefaultTimeoutSeconds);
    }
  }
  return s;
}

struct PendingRequest {
  bool done = false;
  engine::HttpResponse response;
};

// The server's universal time, or nothing (with the reason logged) when the answer does not give it.
std::optional<DateTime> ServerTime(const PendingRequest& request, const NetworkTimeSettings& s) {
  const engine::HttpResponse& r = request.response;
  if (!request.done) {
    Log::Warning("TimeSystem: no answer from {} within {} s; the device clock is used", s.endpoint, s.timeoutSeconds);
  } else if (!r.completed()) {
    Log::Warning("TimeSystem: network time from {} failed: {}; the device clock is used", s.endpoint, r.error);
  } else if (!r.succeeded()) {
    Log::Warning("TimeSystem: {} answered status {}; the device clock is used", s.endpoint, r.status);
  } else if (auto header = r.headers.Get("date"); !header) {
    Log::Warning("TimeSystem: the answer of {} has no date header; the device clock is used", s.endpoint);
  } else if (auto parsed = DateTime::ParseHttpDate(*header); !parsed) {
    Log::Warning("TimeSystem: the date header \"{}\" of {} does not parse; the device clock is used", *header,
                 s.endpoint);
  } else {
    return parsed;
  }
  return std::nullopt;
}

}  // namespace

engine::Routine TimeSystem::GetGoogleTime(std::function<void()> onLoad) {
  const NetworkTimeSettings settings = ReadSettings();
  // The device clock until the network answers, so a wait stopped from outside never leaves the clock unset.
  const DateTime deviceUtc = deviceClock_ ? deviceClock_() : DateTime::UtcNow();
  standardTime_ = deviceUtc.ToLocal();
  std::optional<DateTime> serverUtc;
  if (settings.endpoint.empty()) {
    Log::Info("TimeSystem: no network-time endpoint is set; the device clock is used");
  } else {
    // Shared with the request's callback, which may arrive after this routine has given up or gone.
    auto request = std::make_shared<PendingRequest>();
    engine::Engine::Current().Service<engine::HttpClient>().GetAsync(settings.endpoint, settings.timeoutSeconds,
                                                                     [request](engine::HttpResponse r) {
                                                                       request->response = std::move(r);
                                                                       request->done = true;
                                                                     });
    // Wall time, whatever clock drives the frames: the server answers in real seconds.
    const double deadline = engine::Time::wallTimeSinceStartup() + settings.timeoutSeconds;
    engine::WaitUntil answer(
        [request, deadline] { return request->done || engine::Time::wallTimeSinceStartup() >= deadline; });
    co_await answer;
    serverUtc = ServerTime(*request, settings);
  }
  if (serverUtc) standardTime_ = serverUtc->ToLocal();
  Log::Info("TimeSystem: the clock starts at {:04}-{:02}-{:02} {:02}:{:02}:{:02} local time, from the {}",
            standardTime_.Year(), standardTime_.Month(), standardTime_.Day(), standardTime_.Hour(),
            standardTime_.Minute(), standardTime_.Second(), serverUtc ? "network time" : "device clock");
  if (onLoad) onLoad();
}

DateTime TimeSystem::GetCurTime() { return standardTime_.AddSeconds(engine::Time::realtimeSinceStartup()); }

}  // namespace Quorvane
