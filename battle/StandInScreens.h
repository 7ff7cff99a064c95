#pragma once
// The plain screens the battle's stand-ins open by name, and the screen manager they open them through.
// The stage browser, the tab bar and the fade belong to the lobby library and are not among them.

#include "core/PlainScreen.h"
#include "core/RootSystemOf.h"
#include "core/ScreenCatalog.h"
#include "core/UISystem.h"

namespace Quorvane::standin {

template <std::size_t Index>
using Plain = PlainScreen<Index>;

using PageLobbyShop = Plain<ScreenCatalog::IndexOf("PageLobbyShop")>;
using PageLobbyWorkShop = Plain<ScreenCatalog::IndexOf("PageLobbyWorkShop")>;
using PageLobbyCards = Plain<ScreenCatalog::IndexOf("PageLobbyCards")>;
using PopupInGameMergeInventory = Plain<ScreenCatalog::IndexOf("PopupInGameMergeInventory")>;
using PopupStartBuff = Plain<ScreenCatalog::IndexOf("PopupStartBuff")>;
using PopupTutorialInGameMerge = Plain<ScreenCatalog::IndexOf("PopupTutorialInGameMerge")>;
using PopupSuppliesSelected = Plain<ScreenCatalog::IndexOf("PopupSuppliesSelected")>;
using PopupWaveShop = Plain<ScreenCatalog::IndexOf("PopupWaveShop")>;
using PopupRevival = Plain<ScreenCatalog::IndexOf("PopupRevival")>;
using PopupStageResult = Plain<ScreenCatalog::IndexOf("PopupStageResult")>;

// Hides T when it is loaded and shown.
template <class T>
void HideIfShown(UISystem& ui) {
  T* screen = ui.GetUI<T>();
  if (screen != nullptr && screen->gameObject()->activeSelf()) screen->Hide();
}

}  // namespace Quorvane::standin
