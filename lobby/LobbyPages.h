#pragma once
// The lobby's full-screen pages as one set: the tab pages (shop, cards, fight, training room) and the
// pages opened from them (weapon book, weapon shop, journey). All of them sort on the page layer, where
// the screen manager shows every page at 100, so a page opened from another one would open under it
// (the stage browser sits at 101): OpenAbove puts it one above the page that opened it.
//
// A tab switch lowers every lobby page to 100 before the chosen one is raised, so a page opened from one
// tab stays behind the next tab's page; a run start hides them all, so none is left over the battle.
// A page the lobby opens from one of its pages is listed in Types (OpenAbove refuses any other).

#include <functional>
#include <tuple>
#include <type_traits>

#include "core/UIBase.h"
#include "core/UISystem.h"
#include "engine/ui/Canvas.h"
#include "lobby/LobbyScreenTypes.h"
#include "lobby/PageLobbyBattle.h"

namespace Quorvane {

class LobbyPages final {
 public:
  static constexpr int kPageOrder = 100;

  using Types = std::tuple<lobby::PageLobbyShop, lobby::PageLobbyWorkShop, lobby::PageLobbyCards, PageLobbyBattle,
                           lobby::PageWeaponBook, lobby::PageWeaponShop, lobby::PageMilestones>;

  template <class T>
  static constexpr bool IsLobbyPage =
      []<class... P>(std::tuple<P...>*) { return (std::is_same_v<T, P> || ...); }(static_cast<Types*>(nullptr));

  // Opens page T cached; once shown it sorts one above opener's canvas, then onLoad runs.
  template <class T>
  static void OpenAbove(UISystem& ui, const UIBase& opener, std::function<void(T*)> onLoad = {},
                        std::function<void()> onClose = {});

  // Every loaded lobby page back to order 100.
  static void LowerAll(UISystem& ui) {
    ForEach(ui, [](UIBase& page) { SetOrder(page, kPageOrder); });
  }
  // Hides every shown lobby page.
  static void HideAll(UISystem& ui) {
    ForEach(ui, [](UIBase& page) {
      if (page.gameObject()->activeSelf()) page.Hide();
    });
  }

  static void SetOrder(UIBase& page, int order) {
    engine::Canvas* c = page.canvas();
    if (c == nullptr) return;
    c->sortingOrder = order;
    page.ReOderParticleInUIBase();
  }

 private:
  template <class F>
  static void ForEach(UISystem& ui, F&& visit) {
    [&]<class... P>(std::tuple<P...>*) {
      (
          [&] {
            if (P* page = ui.GetUI<P>()) visit(*page);
          }(),
          ...);
    }(static_cast<Types*>(nullptr));
  }
};

template <class T>
void LobbyPages::OpenAbove(UISystem& ui, const UIBase& opener, std::function<void(T*)> onLoad,
                           std::function<void()> onClose) {
  static_assert(IsLobbyPage<T>, "a page opened from a lobby page is listed in LobbyPages::Types");
  const engine::Canvas* below = opener.canvas();
  const int order = (below != nullptr ? below->sortingOrder : PageLobbyBattle::kRaisedSortingOrder) + 1;
  ui.OpenUI<T>(
      [order, onLoad = std::move(onLoad)](T* page) {
        SetOrder(*page, order);
        if (onLoad) onLoad(page);
      },
      std::move(onClose));
}

}  // namespace Quorvane
