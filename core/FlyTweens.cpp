/*
 * Builds a tween of a transform's world position that resets its local z to 0 after each step.
 */
#include "core/FlyTweens.h"

#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/tween/Tweens.h"

namespace Quorvane {

engine::Tween FlatMoveTo(engine::Transform* transform, engine::Vec3 end, float seconds) {
  engine::Ref<engine::Transform> target(transform);
  return engine::Tweens::To<engine::Vec3>(
      transform, [target] { return target ? target->position() : engine::Vec3{}; },
      [target](const engine::Vec3& p) {
        engine::Transform* t = target.Get();
        if (t == nullptr) return;
        t->SetPosition(p);
        // Local z depends on the parent, so it is flattened only after the world position has been
        // converted.
        engine::Vec3 local = t->localPosition();
        local.z = 0;
        t->SetLocalPosition(local);
      },
      end, seconds);
}

}  // namespace Quorvane
