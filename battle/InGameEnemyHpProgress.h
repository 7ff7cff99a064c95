#pragma once
// The health bar of every enemy but the bosses and mid-bosses.

#include "battle/InGameHpProgressBase.h"
#include "core/UIAttributes.h"

namespace Quorvane {

class InGameEnemyHpProgress final : public InGameHpProgressBase {
 public:
  static constexpr FloatUIPathAttribute kFloatUIPath{"UI/InGame/InGameEnemyHpProgress"};
  static constexpr FloatingDepthAttribute kFloatingDepth{3};
};

}  // namespace Quorvane
