#pragma once
// The screens the lobby opens whose own classes come later: each opens by its type through the screen
// manager as the catalog's plain screen of that name, with its own template. When a screen's class is
// written, its alias here gives way to the class.

#include "bag/PopupStates.h"
#include "core/PlainScreen.h"
#include "core/ScreenCatalog.h"

namespace Quorvane::lobby {

template <std::size_t Index>
using Plain = PlainScreen<Index>;

using PageLobbyShop = Plain<ScreenCatalog::IndexOf("PageLobbyShop")>;
using PageLobbyWorkShop = Plain<ScreenCatalog::IndexOf("PageLobbyWorkShop")>;
using PageLobbyCards = Plain<ScreenCatalog::IndexOf("PageLobbyCards")>;
using PopupReview = Plain<ScreenCatalog::IndexOf("PopupReview")>;
using PopupPremiumNoAds = Plain<ScreenCatalog::IndexOf("PopupPremiumNoAds")>;
using PopupPackageWeaponLegend = Plain<ScreenCatalog::IndexOf("PopupPackageWeaponLegend")>;
using PopupPackageWeaponEpic = Plain<ScreenCatalog::IndexOf("PopupPackageWeaponEpic")>;
using PageWeaponBook = Plain<ScreenCatalog::IndexOf("PageWeaponBook")>;
using PopupStates = Quorvane::PopupStates;
using PageWeaponShop = Plain<ScreenCatalog::IndexOf("PageWeaponShop")>;
using PopupAdsPiggyBank = Plain<ScreenCatalog::IndexOf("PopupAdsPiggyBank")>;
using PageMilestones = Plain<ScreenCatalog::IndexOf("PageMilestones")>;

}  // namespace Quorvane::lobby
