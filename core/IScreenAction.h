#pragma once
// A page that reacts to what covers it: told when popups open and close (ScreenAction) and when a screen
// is put on top of it (ScreenTopOn), for the parts of the HUD it lists in HudType. A page component that
// implements it is registered with the screen manager while it is open.

#include <vector>

#include "core/UIBase.h"

namespace Quorvane {

class IScreenAction {
 public:
  virtual ~IScreenAction() = default;
  virtual const std::vector<UIBase::HUDType>& HudType() const = 0;
  virtual bool IsScreenAction() const = 0;
  virtual bool IsScreenTopOn() const = 0;
  virtual void ScreenAction(bool value) = 0;
  virtual void ScreenTopOn(bool value) = 0;
};

}  // namespace Quorvane
