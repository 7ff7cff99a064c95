/*
 * Turns the effect towards a target by mirroring its x scale.
 */
#include "core/effects/ProtectEffect.h"

#include "engine/objects/Transform.h"

namespace Quorvane {

void ProtectEffect::Init(engine::Transform* target) {
  if (target == nullptr) return;
  // An equal x does not count as right, so the effect stays unmirrored.
  const bool right = target->position().x > transform()->position().x;
  transform()->SetLocalScale({right ? -1.0f : 1.0f, 1, 1});
}

}  // namespace Quorvane
