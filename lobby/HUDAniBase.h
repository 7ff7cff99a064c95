#pragma once
// A screen base for screens that change the HUD around them while they are shown: its show switches the
// screen manager's screen action of anitype to showUIAni and turns the top layer of toptype on; with
// popups open it first remembers the action and top state it found, and its hide (again with popups
// open) gives them back. A show of a screen already shown changes nothing. While tutorial "1" runs, show
// and hide leave the HUD to the tutorial.

#include "core/UIBase.h"

namespace Quorvane {

class UISystem;

class HUDAniBase : public UIBase {
 public:
  // ---- authored ----
  int anitype = 0;  // a UIBase::HUDType
  int toptype = 0;  // a UIBase::HUDType
  bool showUIAni = false;

  // The screen action and top state found by the last show with popups open.
  bool originAniEnalbe = true;
  bool originTopEnalbe = false;

  void Bind(engine::Fields& f) override;
  void Show() override;
  void Hide() override;

 protected:
  // The screen manager whose screen actions this screen switches; the root's by default.
  virtual UISystem* ScreenManager() const;

 private:
  static bool TutorialOneRuns();
};

}  // namespace Quorvane
