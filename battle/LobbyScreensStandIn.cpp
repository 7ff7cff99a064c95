/*
 * Answers lobby calls by keeping flags and running callbacks. The open calls run theirs before
 * they return, so a caller's next step executes inside the call. Fade instead waits kFadeSeconds
 * before its step and the same again before it counts as cleared.
 */
#include "battle/LobbyScreensStandIn.h"

#include <utility>

#include "battle/StandInScreens.h"
#include "core/GameRoot.h"

namespace Quorvane {

void LobbyScreensStandIn::OpenStageBrowser(std::function<void()> onLoaded) {
  state_->stageBrowser = true;
  if (onLoaded) onLoaded();
}

void LobbyScreensStandIn::OpenTabBar(std::function<void()> onLoaded) {
  state_->tabBar = true;
  if (onLoaded) onLoaded();
}

void LobbyScreensStandIn::HideLobbyPages() {
  if (UISystem* ui = RootSystemOf<UISystem>()) {
    standin::HideIfShown<standin::PageLobbyShop>(*ui);
    standin::HideIfShown<standin::PageLobbyWorkShop>(*ui);
    standin::HideIfShown<standin::PageLobbyCards>(*ui);
  }
  if (state_->stageBrowser) {
    state_->stageBrowser = false;
    state_->tabBar = false;
  }
}

void LobbyScreensStandIn::Fade(std::function<void()> fadeon) {
  GameRoot* root = GameRoot::GetInstance();
  if (root == nullptr) {
    // Without a root there is nothing to wait on: the step runs at once.
    if (fadeon) fadeon();
    return;
  }
  // A count and not a flag, because fades can overlap: with two running it goes 2, 1, 0, and
  // Fading stays true until the last has cleared.
  ++state_->fades;
  std::weak_ptr<State> state = state_;
  engine::Ref<GameRoot> owner = root;
  root->WaitRealTimeAndCallback(kFadeSeconds, [state, owner, fadeon = std::move(fadeon)] {
    if (fadeon) fadeon();
    auto clear = [state] {
      if (auto s = state.lock()) --s->fades;
    };
    if (GameRoot* r = owner.Get()) {
      r->WaitRealTimeAndCallback(kFadeSeconds, clear);
    } else {
      // With the root gone no second wait is possible, so the fade is cleared at once.
      clear();
    }
  });
}

}  // namespace Quorvane
