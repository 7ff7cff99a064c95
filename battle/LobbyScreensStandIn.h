#pragma once
// The lobby's screens while the lobby library is not registered. The stage browser, the tab bar and the
// fade are that library's classes, so nothing of them is drawn here: the stand-in keeps whether each
// would be shown and answers at once, and the fade runs the step behind it after a second and clears a
// second later (real time, so a stopped game clock cannot hold a fade). The other lobby pages are plain
// screens; the run start hides them when they are shown.

#include <memory>

#include "battle/IBattleLobbyScreens.h"

namespace Quorvane {

class LobbyScreensStandIn final : public IBattleLobbyScreens {
 public:
  static constexpr float kFadeSeconds = 1.0f;

  void OpenStageBrowser(std::function<void()> onLoaded) override;
  void OpenTabBar(std::function<void()> onLoaded) override;
  void HideLobbyPages() override;
  void Fade(std::function<void()> fadeon) override;

  bool StageBrowserShown() const { return state_->stageBrowser; }
  bool TabBarShown() const { return state_->tabBar; }
  // A fade has started and not yet cleared.
  bool Fading() const { return state_->fades > 0; }

 private:
  // Shared with the fades' waits, which may end after a reset has replaced this stand-in.
  struct State {
    bool stageBrowser = false;
    bool tabBar = false;
    int fades = 0;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace Quorvane
