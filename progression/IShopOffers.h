#pragma once
// The shop's offer rules (ShopSystem) that the after-run package choice asks: which sale stands in for a
// product, whether an offer row is due, and a fallback offer. Registered in ProgressionServices by the library
// that builds the shop's rules.
//
// Neutral default: no sale stands in for any product, no offer row is due and there is no fallback offer,
// so a run end offers no package.

#include <string>

namespace Quorvane {

class IShopOffers {
 public:
  virtual ~IShopOffers() = default;
  // The sale product that stands in for the product, or the product itself when no sale does.
  virtual std::string GetSalePackage(const std::string& productId) const = 0;
  // Whether the product's offer row is due: it has a row, it was never shown, and the player's progress
  // and failures have reached the row's thresholds. Asking counts nothing; the after-run queue counts an
  // offer as shown when its popup opens.
  virtual bool IsPackageMainShow(const std::string& productId) const = 0;
  // A random offer the player may still buy, or "" when none is left.
  virtual std::string GetReturnMainScreenPackage() const = 0;
};

}  // namespace Quorvane
