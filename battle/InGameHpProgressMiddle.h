#pragma once
// The health bar of the mid-bosses.

#include "battle/InGameHpProgressBase.h"
#include "core/UIAttributes.h"

namespace Quorvane {

class InGameHpProgressMiddle final : public InGameHpProgressBase {
 public:
  static constexpr FloatUIPathAttribute kFloatUIPath{"UI/InGame/InGameHpProgressMiddle"};
  static constexpr FloatingDepthAttribute kFloatingDepth{3};
};

}  // namespace Quorvane
