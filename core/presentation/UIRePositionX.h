#pragma once
// A row: the stacking layout along x, to the right (RIGHT) or to the left (LEFT) of the object's origin.

#include "core/presentation/UIRePositionBase.h"

namespace Quorvane {

class UIRePositionX final : public UIRePositionBase {
 public:
  enum class E_POS_DIR : int { LEFT = 0, RIGHT = 1 };
  E_POS_DIR dir = E_POS_DIR::RIGHT;

  void Bind(engine::Fields& f) override {
    UIRePositionBase::Bind(f);
    f("dir", dir);
  }
  void UpdatePosition() override { Stack(true, dir == E_POS_DIR::RIGHT); }
};

}  // namespace Quorvane
