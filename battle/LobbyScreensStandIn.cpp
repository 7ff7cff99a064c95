#include "battle/LobbyScreensStandIn.h"

#include <utility>

#include "battle/StandInScreens.h"
#include "engine/routines/Routine.h"

namespace Quorvane {

namespace {

template <class T>
void OpenThen(std::function<void()> onLoaded) {
  UISystem* ui = standin::Screens();
  if (ui == nullptr) return;
  ui->OpenUI<T>([onLoaded = std::move(onLoaded)](T*) {
    if (onLoaded) onLoaded();
  });
}

engine::Routine FadeSteps(standin::PageFade* page, std::function<void()> fadeon) {
  co_await engine::WaitRealtime(LobbyScreensStandIn::kFadeSeconds);
  if (fadeon) fadeon();
  co_await engine::WaitRealtime(LobbyScreensStandIn::kFadeSeconds);
  page->Hide();
}

}  // namespace

void LobbyScreensStandIn::OpenStageBrowser(std::function<void()> onLoaded) {
  OpenThen<standin::PageLobbyBattle>(std::move(onLoaded));
}

void LobbyScreensStandIn::OpenTabBar(std::function<void()> onLoaded) {
  OpenThen<standin::HUDTotal>(std::move(onLoaded));
}

void LobbyScreensStandIn::HideLobbyPages() {
  UISystem* ui = standin::Screens();
  if (ui == nullptr) return;
  standin::HideIfShown<standin::PageLobbyShop>(*ui);
  standin::HideIfShown<standin::PageLobbyWorkShop>(*ui);
  standin::HideIfShown<standin::PageLobbyCards>(*ui);
  if (ui->GetUI<standin::PageLobbyBattle>() != nullptr) {
    standin::HideIfShown<standin::PageLobbyBattle>(*ui);
    standin::HideIfShown<standin::HUDTotal>(*ui);
  }
}

void LobbyScreensStandIn::Fade(std::function<void()> fadeon) {
  UISystem* ui = standin::Screens();
  if (ui == nullptr) {
    // Without screens there is nothing to cover: the step runs at once.
    if (fadeon) fadeon();
    return;
  }
  ui->OpenUI<standin::PageFade>([fadeon = std::move(fadeon)](standin::PageFade* page) mutable {
    page->StartRoutine(FadeSteps(page, std::move(fadeon)));
  });
}

}  // namespace Quorvane
