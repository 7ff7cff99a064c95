#pragma once
// The value badges of a battle object: the player's shield, damage and critical values, and an enemy's
// protect shield. A badge shows only while its value is above 0.

#include <cstdint>
#include <vector>

#include "battle/InGameFloatingUI.h"
#include "core/UIAttributes.h"
#include "engine/objects/Ref.h"

namespace Quorvane {

class PlayerTextEffectComponent;

class InGamePlayerBuffValue final : public InGameFloatingUI {
 public:
  static constexpr FloatUIPathAttribute kFloatUIPath{"UI/InGame/InGamePlayerBuffValue"};
  static constexpr FloatingDepthAttribute kFloatingDepth{4};

  enum class Type : int32_t { shiled = 0, damage = 1, critical = 2 };

  // Indexed by Type.
  std::vector<engine::Ref<PlayerTextEffectComponent>> TextEffectComponentList;

  void Bind(engine::Fields& f) override;

  // Hides every badge.
  void StartInit();
  // Shows the badge with the value when it is above 0, hides it otherwise. A type the widget has no
  // badge for is logged and ignored.
  void SetValueText(Type type, int32_t value);
};

}  // namespace Quorvane
