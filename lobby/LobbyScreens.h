#pragma once
// The lobby's screens as the battle and the player data reach them: the stage browser and the tab bar of
// the start-up queue and the run's end, the pages a run start hides, the fade behind which runs start and
// end (IBattleLobbyScreens), and the refreshes a content reward asks of the loaded tab bar and stage
// browser (ILobbyScreens).

#include <cstdint>
#include <functional>

#include "battle/IBattleLobbyScreens.h"
#include "data/ILobbyScreens.h"

namespace Quorvane {

class LobbyScreens final : public IBattleLobbyScreens, public ILobbyScreens {
 public:
  void OpenStageBrowser(std::function<void()> onLoaded) override;
  void OpenTabBar(std::function<void()> onLoaded) override;
  void HideLobbyPages() override;
  void Fade(std::function<void()> fadeon) override;

  void TabOpenCheck(int32_t lobbyTab) override;
  void RefreshStageBrowser(int32_t stageIdx) override;
};

}  // namespace Quorvane
