#pragma once
// A component whose texts depend on the player's language. Registered with the screen manager, it is told
// to redraw them when the language changes (UISystem::RefreshLocalize).

namespace Quorvane {

class ILocalizeRefresh {
 public:
  virtual ~ILocalizeRefresh() = default;
  virtual void RefreshText() = 0;
};

}  // namespace Quorvane
