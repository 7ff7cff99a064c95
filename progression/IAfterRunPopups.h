#pragma once
// The store's popups that a run end may queue: the one-time store-review request and the package offers,
// built by higher libraries and registered in ProgressionServices. Each popup is opened from the hud purchase
// place, and onClose runs once when it closes.
//
// Neutral default: AfterRunPopupsStandIn, which opens each popup's plain template.

#include <functional>

namespace Quorvane {

class IAfterRunPopups {
 public:
  enum class PackagePopup {
    PremiumNoAds,
    PackageWeaponLegend,
    PackageWeaponEpic,
    PackageInterNoAds,
    PackageBottleCapX2,
    PackageBottleCapX3,
  };

  virtual ~IAfterRunPopups() = default;
  virtual void OpenReview(std::function<void()> onClose) = 0;
  virtual void OpenPackage(PackagePopup popup, std::function<void()> onClose) = 0;
};

}  // namespace Quorvane
