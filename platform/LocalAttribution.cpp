/*
 * Records calls in member vectors and strings at once, while the start-up answer and deep links go
 * through the reporter a frame later. Those reports read their state when they run, not when they
 * are posted.
 */
#include "platform/LocalAttribution.h"

#include "engine/log/Log.h"

namespace platform {

using engine::Log;

void LocalAttribution::Start(const std::string& devKey, const std::string& appId,
                             std::function<void(int statusCode)> onStartResponse) {
  (void)devKey;
  Log::Info("attribution: starting for app '{}'", appId);
  // The status is read inside the report, so SetStartStatus still counts if called after Start but
  // before the frame drains.
  reporter_.Post([this, onStartResponse = std::move(onStartResponse)] {
    Log::Info("attribution: start-up answered with status {}", startStatus_);
    if (onStartResponse) onStartResponse(startStatus_);
  });
}

void LocalAttribution::SetDeepLinkHandler(std::function<void(const std::optional<std::string>& value)> handler) {
  deepLinkHandler_ = std::move(handler);
}

void LocalAttribution::SetCustomerUserId(const std::string& id) {
  customerUserId_ = id;
  Log::Info("attribution: customer user id set");
}

void LocalAttribution::SetCurrencyCode(const std::string& code) {
  currencyCode_ = code;
  Log::Info("attribution: currency code {}", code);
}

void LocalAttribution::LogEvent(const std::string& name, const std::optional<TextParams>& params) {
  if (params)
    Log::Info("attribution: event '{}' with {} parameters", name, params->size());
  else
    Log::Info("attribution: event '{}' without parameters", name);
  // The optional is stored as given, so a test can tell an event without parameters from one with
  // an empty set.
  events_.push_back({name, params});
}

void LocalAttribution::LogAdRevenue(const AdRevenueRecord& record) {
  Log::Info("attribution: ad revenue {} {} from '{}'", record.revenue, record.currency, record.network);
  adRevenue_.push_back(record);
}

// An empty value reports "not found" to the handler. The handler is looked up at delivery, so one
// set after this call but before the drain still gets the link.
void LocalAttribution::DeliverDeepLink(std::optional<std::string> value) {
  reporter_.Post([this, value = std::move(value)] {
    Log::Info("attribution: deep link {}", value ? "found" : "not found");
    if (deepLinkHandler_) deepLinkHandler_(value);
  });
}

}  // namespace platform
