#pragma once
// What the battle asks of the shop (ShopSystem): the speed-up entitlement that the game speed reads, and
// the offer rules of the after-run package choice. Registered in BattleServices by the services library.
//
// Neutral default: the package is not owned, no sale stands in for any product, no offer row is due and
// there is no fallback offer, so a run end offers no package.

#include <string>

namespace Quorvane {

class IShopEntitlements {
 public:
  virtual ~IShopEntitlements() = default;
  // While the speed-up package is owned the speed-up countdown does not count down.
  virtual bool SpeedUpPackage() const = 0;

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
