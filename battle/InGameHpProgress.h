#pragma once
// The health bar of the player's unit, which also shows the current health as a number.

#include "battle/InGameHpProgressBase.h"
#include "core/UIAttributes.h"
#include "engine/objects/Ref.h"

namespace engine {
class Text;
}

namespace Quorvane {

class InGameHpProgress final : public InGameHpProgressBase {
 public:
  static constexpr FloatUIPathAttribute kFloatUIPath{"UI/InGame/InGameHpProgress"};
  static constexpr FloatingDepthAttribute kFloatingDepth{3};

  engine::Ref<engine::Text> HpText;

  void Bind(engine::Fields& f) override;

 protected:
  // The value in its shortest decimal form: 120, 87.5.
  void WriteHpText(double current) override;
};

}  // namespace Quorvane
