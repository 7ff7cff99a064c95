/*
 * Flies the effect to a target with a tween and reports the arrival through a callback.
 */
#include "core/effects/LifeStealEffect.h"

#include "engine/objects/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace Quorvane {

void LifeStealEffect::Init(engine::Transform* target, std::function<void()> endAction) {
  // Without a target there is no flight, yet endAction still runs, before Init returns.
  if (target == nullptr) {
    if (endAction) endAction();
    return;
  }
  engine::MoveTo(transform(), target->position(), kFlightSeconds)
      .SetEase(engine::Ease::Linear)
      .OnComplete([endAction = std::move(endAction)] {
        if (endAction) endAction();
      });
}

}  // namespace Quorvane
