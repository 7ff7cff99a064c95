#pragma once
// The base of the toasts. A toast is drawn above every page, popup and top screen, and no code hides it:
// its template's animator shows it, waits and enters "Hide" on its own. When that hide ends the toast also
// runs the screen manager's close handling, so a toast that closed itself no longer counts as an open
// popup. A toast requested while it is on screen keeps its place and its running animation and takes the
// new texts.

#include "core/UIBase.h"
#include "engine/objects/Fields.h"

namespace Quorvane {

class ToastPopup : public UIBase {
 public:
  static constexpr int kToastSortingOrder = 32767;

  // Declared by the toast templates; nothing reads them.
  int RewardType = 0;
  int RewardIdx = 0;
  int RewardCount = 0;

  void Bind(engine::Fields& f) override;
  void CustomSortingOrder() override;
  void OnHideAfter() override;
};

}  // namespace Quorvane
