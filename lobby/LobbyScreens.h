#pragma once
// The lobby's screens as the battle and the player data reach them: the stage browser and the tab bar of
// the start-up queue and the run's end, the pages a run start hides, the fade behind which runs start and
// end (IBattleLobbyScreens), the refreshes a content reward asks of the loaded tab bar and stage
// browser (ILobbyScreens), and where reward flights land on the lobby (IRewardTargets): the current tab
// and the stage browser's currency icons. The icons of screens not built yet have no landing point.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "battle/IBattleLobbyScreens.h"
#include "core/IRewardTargets.h"
#include "data/ILobbyScreens.h"

namespace Quorvane {

class LobbyScreens final : public IBattleLobbyScreens, public ILobbyScreens, public IRewardTargets {
 public:
  void OpenStageBrowser(std::function<void()> onLoaded) override;
  void OpenTabBar(std::function<void()> onLoaded) override;
  void HideLobbyPages() override;
  void Fade(std::function<void()> fadeon) override;

  void TabOpenCheck(int32_t lobbyTab) override;
  void RefreshStageBrowser(int32_t stageIdx) override;

  std::optional<engine::Vec3> LandingPoint(const std::string& icon) override;
  int CurrentLobbyTab() override;
};

}  // namespace Quorvane
