#pragma once
// What the battle asks of the lobby's screens, which the lobby library builds above this one: the stage
// browser and the tab bar of the start-up queue and the run's end, the pages a run start hides, and the
// full-screen fade behind which runs start and end. The lobby library registers its implementation in
// BattleServices.
//
// Neutral default: LobbyScreensStandIn, which draws none of these screens, answers their loads at once
// and fades on real time.

#include <functional>

namespace Quorvane {

class IBattleLobbyScreens {
 public:
  virtual ~IBattleLobbyScreens() = default;

  // PageLobbyBattle and HUDTotal; onLoaded (may be empty) runs when the screen has loaded.
  virtual void OpenStageBrowser(std::function<void()> onLoaded) = 0;
  virtual void OpenTabBar(std::function<void()> onLoaded) = 0;
  // The shop, training-room and card pages when they are loaded; the stage browser, and with it the tab
  // bar, when the stage browser is loaded.
  virtual void HideLobbyPages() = 0;
  // PageFade: fades to full cover, runs fadeon once there, fades back and hides itself.
  virtual void Fade(std::function<void()> fadeon) = 0;
};

}  // namespace Quorvane
