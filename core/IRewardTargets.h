#pragma once
// Where a reward fly effect can land: the currency icons of the screens that show them, and the lobby
// tab bar's current tab, which picks the page whose icons count.
//
// Neutral default: no screen is loaded; every landing point is missing and there is no current tab (-1).

#include <optional>
#include <string>

#include "engine/math/Vector.h"

namespace Quorvane {

class IRewardTargets {
 public:
  virtual ~IRewardTargets() = default;
  // The world position of a named icon ("PopupWaveShop.StateBtn", "PageMilestones.GemIcon",
  // "PageLobbyShop.CashIcon" ...), or nothing while that screen is not loaded (or not shown, for the gem
  // icons).
  virtual std::optional<engine::Vec3> LandingPoint(const std::string& icon) = 0;
  // HUDTotal::CurrentTab while the tab bar is loaded, else -1.
  virtual int CurrentLobbyTab() = 0;
};

}  // namespace Quorvane
