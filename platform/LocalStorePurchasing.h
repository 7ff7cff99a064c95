#pragma once
// The store of this build: it sells every catalogue product at a local price (0.99 USD unless a test sets
// another), a purchase completes in the next frame with an order id of its own, and owned non-consumables
// keep their receipt for the rest of the process. Tests script failures and products owned beforehand.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/MainThreadReporter.h"
#include "platform/StorePurchasing.h"

namespace platform {

class LocalStorePurchasing final : public StorePurchasing {
 public:
  void StartServices(const std::string& environment,
                     std::function<void(const std::optional<std::string>& error)> onDone) override;
  void Initialize(std::vector<ProductDefinition> catalogue, StoreListener listener) override;
  bool IsInitialized() const override { return initialized_; }
  std::optional<StoreProduct> GetProduct(const std::string& id) const override;
  void Purchase(const std::string& productId) override;
  void RestoreTransactions(std::function<void(bool success, const std::string& message)> onEnd) override;

  // ---- scripting ----
  void FailNextInitialize(StoreInitFailure reason) { nextInitFailure_ = reason; }
  void FailNextPurchase(PurchaseFailure reason) { nextPurchaseFailure_ = reason; }
  // The player holds a receipt for the product, as if bought on an earlier install.
  void SetOwned(const std::string& productId);
  void SetPrice(const std::string& productId, std::string text, double price, std::string currency);

 private:
  struct Price {
    std::string text;
    double value;
    std::string currency;
  };
  StoreProduct& Apply(StoreProduct& product) const;

  bool initialized_ = false;
  bool purchasePending_ = false;
  int nextOrder_ = 1;
  std::optional<StoreInitFailure> nextInitFailure_;
  std::optional<PurchaseFailure> nextPurchaseFailure_;
  std::map<std::string, StoreProduct> products_;
  std::map<std::string, Price> prices_;
  std::set<std::string> owned_;
  std::map<std::string, std::string> receiptOrders_;  // product id -> order id of its receipt
  StoreListener listener_;
  MainThreadReporter reporter_;
};

}  // namespace platform
