#pragma once
// The lobby's loaded screens that a content reward refreshes: the tab bar (HUDTotal) and the stage
// browser (PageLobbyBattle).
//
// Neutral default: nothing is loaded, so nothing is refreshed (both screens read the counters when they
// open).

#include <cstdint>

namespace Quorvane {

class ILobbyScreens {
 public:
  virtual ~ILobbyScreens() = default;
  // HUDTotal::TabOpenCheck on the loaded tab bar (a HUDTotal::LobbyTab value).
  virtual void TabOpenCheck(int32_t lobbyTab) = 0;
  // PageLobbyBattle::Set with the newest stage on the loaded stage browser.
  virtual void RefreshStageBrowser(int32_t stageIdx) = 0;
};

}  // namespace Quorvane
