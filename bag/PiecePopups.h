#pragma once
// The popups a tap on a piece opens: the weapon's information, and for an ad piece the popup that unlocks
// it by an ad. Their own classes are not written yet, so they are the catalog's stand-in screens: they
// open by class through the screen manager and show their template, and the piece cannot hand them the
// weapon yet (their Set comes with their classes).

#include <cstddef>
#include <string_view>

#include "core/PlainScreen.h"
#include "core/ScreenCatalog.h"

namespace Quorvane {

namespace detail {
constexpr std::size_t CatalogIndex(std::string_view name) {
  for (std::size_t i = 0; i < ScreenCatalog::Screens.size(); ++i) {
    if (ScreenCatalog::Screens[i].name == name) return i;
  }
  return ScreenCatalog::Screens.size();
}
}  // namespace detail

using PopupWeaponInfo = PlainScreen<detail::CatalogIndex("PopupWeaponInfo")>;
using PopupAddItem = PlainScreen<detail::CatalogIndex("PopupAddItem")>;

}  // namespace Quorvane
