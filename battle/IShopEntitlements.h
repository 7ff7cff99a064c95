#pragma once
// The store entitlement the battle's game speed reads: while the speed-up package is owned the speed-up
// countdown does not count down. Registered in BattleServices by the services library.
//
// Neutral default: the package is not owned.

namespace Quorvane {

class IShopEntitlements {
 public:
  virtual ~IShopEntitlements() = default;
  virtual bool SpeedUpPackage() const = 0;
};

}  // namespace Quorvane
