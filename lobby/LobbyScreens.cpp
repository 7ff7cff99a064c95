/*
 * Carries requests from the battle, the player data and the reward flights over to the lobby's
 * screens. It keeps no state: each call looks up the UISystem and the loaded screen again.
 * Requests that carry a callback still run it when there are no screens, so the caller's sequence
 * goes on; the others do nothing or answer with an empty value.
 */
#include "lobby/LobbyScreens.h"

#include <utility>

#include "bag/PopupInGameMergeInventory.h"
#include "core/HudCurrencyTop.h"
#include "core/RootSystemOf.h"
#include "core/UISystem.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "lobby/HUDTotal.h"
#include "lobby/LobbyAccess.h"
#include "lobby/LobbyPages.h"
#include "lobby/LobbyScreenTypes.h"
#include "lobby/PageFade.h"
#include "lobby/PageLobbyBattle.h"

namespace Quorvane {

namespace {

template <class T>
void OpenThen(std::function<void()> onLoaded) {
  UISystem* ui = RootSystemOf<UISystem>();
  if (ui == nullptr) {
    // Nothing to open; whoever waits on the screen goes on.
    if (onLoaded) onLoaded();
    return;
  }
  // The callback is moved only here, after the branch above that may still need it.
  ui->OpenUI<T>([onLoaded = std::move(onLoaded)](T*) {
    if (onLoaded) onLoaded();
  });
}

}  // namespace

void LobbyScreens::OpenStageBrowser(std::function<void()> onLoaded) { OpenThen<PageLobbyBattle>(std::move(onLoaded)); }

void LobbyScreens::OpenTabBar(std::function<void()> onLoaded) { OpenThen<HUDTotal>(std::move(onLoaded)); }

void LobbyScreens::HideLobbyPages() {
  UISystem* ui = RootSystemOf<UISystem>();
  if (ui == nullptr) return;
  // Every lobby page, those opened from the stage browser among them: one left shown would stay over the
  // battle for the whole run.
  const bool browser = ui->GetUI<PageLobbyBattle>() != nullptr;
  LobbyPages::HideAll(*ui);
  // The tab bar is not in LobbyPages::Types, so HideAll leaves it up; it is hidden here, and only
  // if the stage browser was loaded on entry.
  if (browser) lobby::HideIfShown<HUDTotal>(*ui);
}

void LobbyScreens::Fade(std::function<void()> fadeon) {
  UISystem* ui = RootSystemOf<UISystem>();
  if (ui == nullptr) {
    // Without screens there is nothing to cover: the step runs at once.
    if (fadeon) fadeon();
    return;
  }
  // The lambda is mutable so that the captured action can be moved into Set; in a const lambda
  // std::move would make a copy.
  ui->OpenUI<PageFade>([fadeon = std::move(fadeon)](PageFade* page) mutable { page->Set(std::move(fadeon)); });
}

void LobbyScreens::TabOpenCheck(int32_t lobbyTab) {
  UISystem* ui = RootSystemOf<UISystem>();
  // A bar that is not loaded needs no update, since its OnShowBefore reads the gates when it is
  // shown.
  if (HUDTotal* bar = ui != nullptr ? ui->GetUI<HUDTotal>() : nullptr) bar->TabOpenCheck(lobbyTab);
}

void LobbyScreens::RefreshStageBrowser(int32_t stageIdx) {
  UISystem* ui = RootSystemOf<UISystem>();
  if (PageLobbyBattle* page = ui != nullptr ? ui->GetUI<PageLobbyBattle>() : nullptr) page->Set(stageIdx);
}

std::optional<engine::Vec3> LobbyScreens::LandingPoint(const std::string& icon) {
  UISystem* ui = RootSystemOf<UISystem>();
  // The run's money lands on the bag screen's counter, the one that shows it during a run.
  if (icon == "PopupInGameMergeInventory.MoneyIcon") {
    const PopupInGameMergeInventory* bag = ui != nullptr ? ui->GetUI<PopupInGameMergeInventory>() : nullptr;
    // A bag screen that is loaded but not visible gives no landing point.
    const HudCurrencyTop* top =
        bag != nullptr && bag->gameObject()->activeInHierarchy() ? bag->GetCurrencyTop() : nullptr;
    const engine::Transform* money = top != nullptr ? top->GetMoneyIconTr() : nullptr;
    if (money == nullptr) return std::nullopt;
    return money->position();
  }
  PageLobbyBattle* page = ui != nullptr ? ui->GetUI<PageLobbyBattle>() : nullptr;
  const HudCurrencyTop* bar = page != nullptr ? page->GetCurrencyTop() : nullptr;
  if (bar == nullptr) return std::nullopt;
  // At most one name matches: "PageLobbyBattle.CashIcon" picks the cash icon, while an unknown
  // name leaves the target null and ends in nullopt.
  const engine::Transform* target = nullptr;
  if (icon == "PageLobbyBattle.CashIcon") target = bar->GetCashIconTr();
  if (icon == "PageLobbyBattle.MineralIcon") target = bar->GetMineralIconTr();
  if (icon == "PageLobbyBattle.CandyIcon") target = bar->GetCandyIconTr();
  if (target == nullptr) return std::nullopt;
  return target->position();
}

int LobbyScreens::CurrentLobbyTab() {
  UISystem* ui = RootSystemOf<UISystem>();
  const HUDTotal* bar = ui != nullptr ? ui->GetUI<HUDTotal>() : nullptr;
  // -1 cannot be mistaken for a tab, as the tabs start at 0 with the shop.
  return bar != nullptr ? bar->CurrentTab : -1;
}

}  // namespace Quorvane
