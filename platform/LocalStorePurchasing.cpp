/*
 * Simulates a store whose catalogue, prices and ownership live in maps keyed by product id.
 * Initialize builds the products, Purchase and SetOwned add receipts, and RestoreTransactions
 * replays those receipts through the same listener callback as a purchase. Outcomes arrive through
 * the reporter, and Apply keeps each product in step with the price and ownership maps.
 */
#include "platform/LocalStorePurchasing.h"

#include <fmt/format.h>

#include "engine/log/Log.h"

namespace platform {

using engine::Log;

void LocalStorePurchasing::StartServices(const std::string& environment,
                                         std::function<void(const std::optional<std::string>& error)> onDone) {
  Log::Info("store: starting services for environment '{}'", environment);
  reporter_.Post([onDone = std::move(onDone)] {
    if (onDone) onDone(std::nullopt);
  });
}

void LocalStorePurchasing::Initialize(std::vector<ProductDefinition> catalogue, StoreListener listener) {
  listener_ = std::move(listener);
  Log::Info("store: initialising with {} products", catalogue.size());
  // A scripted failure is used up here and takes precedence over the one for an empty catalogue.
  // On failure, existing products and the initialised flag stay as they were.
  std::optional<StoreInitFailure> failure = std::exchange(nextInitFailure_, std::nullopt);
  if (!failure && catalogue.empty()) failure = StoreInitFailure::NoProductsAvailable;
  reporter_.Post([this, failure, catalogue = std::move(catalogue)] {
    if (failure) {
      Log::Info("store: initialisation failed: {}", ToString(*failure));
      if (listener_.initializeFailed) listener_.initializeFailed(*failure, "local store refused to start");
      return;
    }
    // Only the catalogue is rebuilt; prices and ownership set before or between initialisations
    // survive and are put back by Apply. If an id occurs twice, the last definition wins.
    products_.clear();
    for (const ProductDefinition& d : catalogue) {
      StoreProduct p;
      p.id = d.id;
      p.type = d.type;
      products_[d.id] = Apply(p);
    }
    initialized_ = true;
    Log::Info("store: initialised");
    if (listener_.initialized) listener_.initialized();
  });
}

// Recomputes price and receipt from the maps, so it can be run again after any change. It edits
// its argument and returns the same reference. A consumable shows no receipt even when its id is
// in the owned set.
StoreProduct& LocalStorePurchasing::Apply(StoreProduct& p) const {
  if (auto it = prices_.find(p.id); it != prices_.end()) {
    p.localizedPriceString = it->second.text;
    p.localizedPrice = it->second.value;
    p.isoCurrencyCode = it->second.currency;
  } else {
    p.localizedPriceString = "$0.99";
    p.localizedPrice = 0.99;
    p.isoCurrencyCode = "USD";
  }
  p.hasReceipt = p.type != ProductType::Consumable && owned_.contains(p.id);
  return p;
}

std::optional<StoreProduct> LocalStorePurchasing::GetProduct(const std::string& id) const {
  if (!initialized_) return std::nullopt;
  auto it = products_.find(id);
  if (it == products_.end()) return std::nullopt;
  return it->second;
}

void LocalStorePurchasing::SetOwned(const std::string& productId) {
  owned_.insert(productId);
  // try_emplace keeps an order id that a real purchase already recorded; otherwise product "gems"
  // gets "LOCAL-EARLIER-gems".
  receiptOrders_.try_emplace(productId, "LOCAL-EARLIER-" + productId);
  if (auto it = products_.find(productId); it != products_.end()) Apply(it->second);
}

void LocalStorePurchasing::SetPrice(const std::string& productId, std::string text, double price,
                                    std::string currency) {
  prices_[productId] = {std::move(text), price, std::move(currency)};
  if (auto it = products_.find(productId); it != products_.end()) Apply(it->second);
}

void LocalStorePurchasing::Purchase(const std::string& productId) {
  Log::Info("store: purchase of '{}' asked", productId);
  if (!initialized_) Log::Warning("store: purchase of '{}' before the store is initialised", productId);
  // Failures are posted too, so the listener is not called from inside Purchase. The pending flag
  // is left alone, because a rejected second purchase must not end the first.
  auto fail = [this, productId](PurchaseFailure reason, std::string description) {
    reporter_.Post([this, productId, reason, description = std::move(description)] {
      Log::Info("store: purchase of '{}' failed: {}", productId, ToString(reason));
      if (listener_.purchaseFailed) listener_.purchaseFailed(productId, reason, description);
    });
  };
  if (!initialized_) return fail(PurchaseFailure::PurchasingUnavailable, "the store is not initialised");
  auto it = products_.find(productId);
  if (it == products_.end() || !it->second.availableToPurchase)
    return fail(PurchaseFailure::ProductUnavailable, "the product is not in the catalogue");
  if (purchasePending_) return fail(PurchaseFailure::ExistingPurchasePending, "another purchase is running");
  // Tested last, so a scripted failure stays armed while earlier checks reject the purchase.
  if (auto scripted = std::exchange(nextPurchaseFailure_, std::nullopt))
    return fail(*scripted, "the local store was told to fail this purchase");

  purchasePending_ = true;
  // Numbers are taken only by accepted purchases: the first gets LOCAL-1, and a failure after it
  // does not use up LOCAL-2.
  const std::string orderId = fmt::format("LOCAL-{}", nextOrder_++);
  reporter_.Post([this, productId, orderId] {
    // Cleared before the listener runs, so its callback can start another purchase without being
    // told one is pending.
    purchasePending_ = false;
    // Looked up again because the catalogue may have been rebuilt since the call. Consumables skip
    // this block: they are reported as processed but leave no receipt to restore.
    if (auto p = products_.find(productId); p != products_.end() && p->second.type != ProductType::Consumable) {
      owned_.insert(productId);
      receiptOrders_[productId] = orderId;
      Apply(p->second);
    }
    Log::Info("store: purchase of '{}' processed as order {}", productId, orderId);
    if (listener_.purchaseProcessed) listener_.purchaseProcessed(productId, orderId);
  });
}

void LocalStorePurchasing::RestoreTransactions(std::function<void(bool success, const std::string& message)> onEnd) {
  Log::Info("store: restore asked");
  if (!initialized_) {
    reporter_.Post([onEnd = std::move(onEnd)] {
      if (onEnd) onEnd(false, "the store is not initialised");
    });
    return;
  }
  for (const auto& [id, product] : products_) {
    if (!product.hasReceipt) continue;
    // The id and order id are copied into the report, which therefore does not depend on the map
    // entry still existing when it runs.
    reporter_.Post([this, id = id, orderId = receiptOrders_[id]] {
      Log::Info("store: '{}' restored", id);
      if (listener_.purchaseProcessed) listener_.purchaseProcessed(id, orderId);
    });
  }
  // Posted after the restored products so that the end is announced behind them; with nothing
  // owned it still reports success.
  reporter_.Post([onEnd = std::move(onEnd)] {
    if (onEnd) onEnd(true, "");
  });
}

}  // namespace platform
