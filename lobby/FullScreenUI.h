#pragma once
// A screen base for screens that cover the whole battle view: while one is shown the battle camera of the
// registered mode does not draw, and it draws again once the screen has hidden.

#include "core/UIBase.h"

namespace Quorvane {

class FullScreenUI : public UIBase {
 public:
  void OnShowAfter() override;
  void OnHideAfter() override;

 private:
  static void SetBattleCamera(bool enabled);
};

}  // namespace Quorvane
