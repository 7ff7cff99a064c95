#pragma once
// Store purchasing: a cloud-services bootstrap, then the store initialised with the game's catalogue; it
// answers product queries (price, currency, whether the player holds a receipt), runs one purchase at a
// time and restores owned products. Purchases and failures are reported to the listener; every report
// arrives on the main thread.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class ProductType { Consumable, NonConsumable, Subscription };

struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
};

struct StoreProduct {
  std::string id;
  ProductType type = ProductType::Consumable;
  bool availableToPurchase = true;
  std::string localizedPriceString;
  double localizedPrice = 0;
  std::string isoCurrencyCode;
  bool hasReceipt = false;  // the player owns it (non-consumables and subscriptions)
};

enum class StoreInitFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailure {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown,
};

inline const char* ToString(StoreInitFailure reason) {
  switch (reason) {
    case StoreInitFailure::PurchasingUnavailable:
      return "PurchasingUnavailable";
    case StoreInitFailure::NoProductsAvailable:
      return "NoProductsAvailable";
    case StoreInitFailure::AppNotKnown:
      return "AppNotKnown";
  }
  return "Unknown";
}

inline const char* ToString(PurchaseFailure reason) {
  switch (reason) {
    case PurchaseFailure::PurchasingUnavailable:
      return "PurchasingUnavailable";
    case PurchaseFailure::ExistingPurchasePending:
      return "ExistingPurchasePending";
    case PurchaseFailure::ProductUnavailable:
      return "ProductUnavailable";
    case PurchaseFailure::SignatureInvalid:
      return "SignatureInvalid";
    case PurchaseFailure::UserCancelled:
      return "UserCancelled";
    case PurchaseFailure::PaymentDeclined:
      return "PaymentDeclined";
    case PurchaseFailure::DuplicateTransaction:
      return "DuplicateTransaction";
    case PurchaseFailure::Unknown:
      return "Unknown";
  }
  return "Unknown";
}

struct StoreListener {
  std::function<void()> initialized;
  std::function<void(StoreInitFailure reason, const std::string& message)> initializeFailed;
  std::function<void(const std::string& productId, const std::string& orderId)> purchaseProcessed;
  std::function<void(const std::string& productId, PurchaseFailure reason, const std::string& description)>
      purchaseFailed;
};

class StorePurchasing {
 public:
  virtual ~StorePurchasing() = default;

  // onDone receives the error text, or nothing when the services are up.
  virtual void StartServices(const std::string& environment,
                             std::function<void(const std::optional<std::string>& error)> onDone) = 0;
  virtual void Initialize(std::vector<ProductDefinition> catalogue, StoreListener listener) = 0;
  virtual bool IsInitialized() const = 0;
  // Nothing before initialisation or for an id outside the catalogue.
  virtual std::optional<StoreProduct> GetProduct(const std::string& id) const = 0;
  virtual void Purchase(const std::string& productId) = 0;
  // Reports every owned product again through purchaseProcessed, then calls onEnd.
  virtual void RestoreTransactions(std::function<void(bool success, const std::string& message)> onEnd) = 0;
};

}  // namespace platform
