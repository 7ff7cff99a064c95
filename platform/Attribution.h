#pragma once
// The attribution service: started with the app's keys, it confirms its start-up with a status code, takes
// events (name and text parameters), ad-revenue records, the customer user id and the currency code, and
// reports deep links. Every report arrives on the main thread.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// Parameters in the order given; a key may repeat.
using TextParams = std::vector<std::pair<std::string, std::string>>;

struct AdRevenueRecord {
  std::string network;
  std::string mediationNetwork;
  double revenue = 0;
  std::string currency;
  TextParams params;
};

class Attribution {
 public:
  virtual ~Attribution() = default;

  // onStartResponse receives the status code of the service's start-up request (200 when it is up).
  virtual void Start(const std::string& devKey, const std::string& appId,
                     std::function<void(int statusCode)> onStartResponse) = 0;
  // The handler receives the deep link's value, or nothing when the link was not found.
  virtual void SetDeepLinkHandler(std::function<void(const std::optional<std::string>& value)> handler) = 0;
  virtual void SetCustomerUserId(const std::string& id) = 0;
  virtual void SetCurrencyCode(const std::string& code) = 0;
  // No parameters at all differs from an empty list.
  virtual void LogEvent(const std::string& name, const std::optional<TextParams>& params) = 0;
  virtual void LogAdRevenue(const AdRevenueRecord& record) = 0;
  // This install's id at the service.
  virtual std::string AttributionId() const = 0;
};

}  // namespace platform
