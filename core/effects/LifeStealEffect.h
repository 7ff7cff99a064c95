#pragma once
// The stolen life flying from the hit enemy to the player.

#include <functional>

#include "core/Effect.h"
#include "core/EffectPathAttribute.h"

namespace engine {
class Transform;
}

namespace Quorvane {

class LifeStealEffect final : public Effect {
 public:
  static constexpr EffectPathAttribute kEffectPath{"Effect/LifeStealEffect"};
  static constexpr float kFlightSeconds = 0.5f;

  // Moves from where the effect is to the target's position at this moment, linearly on scaled time, then
  // runs endAction (when given).
  void Init(engine::Transform* target, std::function<void()> endAction);
};

}  // namespace Quorvane
