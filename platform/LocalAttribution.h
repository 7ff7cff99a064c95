#pragma once
// The attribution service of this build: it confirms its start-up with status 200 (or a scripted code) in
// the next frame, keeps what it was sent for tests to read, and logs it. Keys and the customer user id
// are never logged.

#include <optional>
#include <string>
#include <vector>

#include "platform/Attribution.h"
#include "platform/MainThreadReporter.h"

namespace platform {

class LocalAttribution final : public Attribution {
 public:
  struct Event {
    std::string name;
    std::optional<TextParams> params;
  };

  void Start(const std::string& devKey, const std::string& appId,
             std::function<void(int statusCode)> onStartResponse) override;
  void SetDeepLinkHandler(std::function<void(const std::optional<std::string>& value)> handler) override;
  void SetCustomerUserId(const std::string& id) override;
  void SetCurrencyCode(const std::string& code) override;
  void LogEvent(const std::string& name, const std::optional<TextParams>& params) override;
  void LogAdRevenue(const AdRevenueRecord& record) override;
  std::string AttributionId() const override { return "local-install"; }

  // ---- scripting ----
  void SetStartStatus(int statusCode) { startStatus_ = statusCode; }
  // Reports a deep link to the handler in the next frame, as if the app had been opened through one.
  void DeliverDeepLink(std::optional<std::string> value);

  const std::vector<Event>& events() const { return events_; }
  const std::vector<AdRevenueRecord>& adRevenue() const { return adRevenue_; }
  const std::string& customerUserId() const { return customerUserId_; }
  const std::string& currencyCode() const { return currencyCode_; }

 private:
  int startStatus_ = 200;
  std::function<void(const std::optional<std::string>&)> deepLinkHandler_;
  std::vector<Event> events_;
  std::vector<AdRevenueRecord> adRevenue_;
  std::string customerUserId_;
  std::string currencyCode_;
  MainThreadReporter reporter_;
};

}  // namespace platform
