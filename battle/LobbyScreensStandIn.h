#pragma once
// The lobby's screens while the lobby library is not built: the stage browser, the tab bar and the lobby
// pages open as their plain templates, and the fade page covers the screen for a second, runs the step
// behind it, and clears a second later (real time, so a stopped game clock cannot hold a fade).

#include "battle/IBattleLobbyScreens.h"

namespace Quorvane {

class LobbyScreensStandIn final : public IBattleLobbyScreens {
 public:
  static constexpr float kFadeSeconds = 1.0f;

  void OpenStageBrowser(std::function<void()> onLoaded) override;
  void OpenTabBar(std::function<void()> onLoaded) override;
  void HideLobbyPages() override;
  void Fade(std::function<void()> fadeon) override;
};

}  // namespace Quorvane
