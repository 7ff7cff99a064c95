/*
 * Turns each popup request into a PlainScreen type, chosen at compile time by its catalogue name,
 * and hands it to the UISystem together with the caller's onClose.
 */
#include "progression/AfterRunPopupsStandIn.h"

#include <utility>

#include "core/PlainScreen.h"
#include "core/RootSystemOf.h"
#include "core/ScreenCatalog.h"
#include "core/UISystem.h"

namespace Quorvane {

namespace {

// Without a UISystem nothing opens and onClose is dropped without being run, so a caller that
// waits for the close to go on stops there.
template <class T>
void OpenClosing(std::function<void()> onClose) {
  if (UISystem* ui = RootSystemOf<UISystem>()) ui->OpenUI<T>({}, std::move(onClose));
}

// The index is a template argument, so IndexOf must be computable at compile time; the name given
// to it picks the screen, not the alias on the left.
template <std::size_t Index>
using Plain = PlainScreen<Index>;
using PopupReview = Plain<ScreenCatalog::IndexOf("PopupReview")>;
using PopupPremiumNoAds = Plain<ScreenCatalog::IndexOf("PopupPremiumNoAds")>;
using PopupPackageWeaponLegend = Plain<ScreenCatalog::IndexOf("PopupPackageWeaponLegend")>;
using PopupPackageWeaponEpic = Plain<ScreenCatalog::IndexOf("PopupPackageWeaponEpic")>;
using PopupPackageInterNoAds = Plain<ScreenCatalog::IndexOf("PopupPackageInterNoAds")>;
using PopupPackageBottleCapX2 = Plain<ScreenCatalog::IndexOf("PopupPackageBottleCapX2")>;
using PopupPackageBottleCapX3 = Plain<ScreenCatalog::IndexOf("PopupPackageBottleCapX3")>;

}  // namespace

void AfterRunPopupsStandIn::OpenReview(std::function<void()> onClose) { OpenClosing<PopupReview>(std::move(onClose)); }

// There is no default case: a value added to PackagePopup needs its own case here, otherwise the
// call opens nothing and onClose never runs.
void AfterRunPopupsStandIn::OpenPackage(PackagePopup popup, std::function<void()> onClose) {
  switch (popup) {
    case PackagePopup::PremiumNoAds:
      OpenClosing<PopupPremiumNoAds>(std::move(onClose));
      break;
    case PackagePopup::PackageWeaponLegend:
      OpenClosing<PopupPackageWeaponLegend>(std::move(onClose));
      break;
    case PackagePopup::PackageWeaponEpic:
      OpenClosing<PopupPackageWeaponEpic>(std::move(onClose));
      break;
    case PackagePopup::PackageInterNoAds:
      OpenClosing<PopupPackageInterNoAds>(std::move(onClose));
      break;
    case PackagePopup::PackageBottleCapX2:
      OpenClosing<PopupPackageBottleCapX2>(std::move(onClose));
      break;
    case PackagePopup::PackageBottleCapX3:
      OpenClosing<PopupPackageBottleCapX3>(std::move(onClose));
      break;
  }
}

}  // namespace Quorvane
