#pragma once
// A column: the stacking layout along y, downwards (DOWN) or upwards (UP) from the object's origin.

#include "core/presentation/UIRePositionBase.h"

namespace Quorvane {

class UIRePositionY final : public UIRePositionBase {
 public:
  enum class E_POS_DIR : int { DOWN = 0, UP = 1 };
  E_POS_DIR dir = E_POS_DIR::DOWN;

  void Bind(engine::Fields& f) override {
    UIRePositionBase::Bind(f);
    f("dir", dir);
  }
  void UpdatePosition() override { Stack(false, dir == E_POS_DIR::UP); }
};

}  // namespace Quorvane
