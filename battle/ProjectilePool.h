#pragma once
// One side's projectile pool on the battlefield. It holds every projectile object ever made for its side,
// in creation order; an inactive one is free. Take hands out a free object of the kind asked for, reparked
// under the pool's parent, and only when none is free does the pool grow by one new object from the
// side's template. A free object of another kind is never handed out, so kinds never mix. The objects go
// with the scene; the pool never shrinks.

#include <string>
#include <vector>

#include "battle/InGameBullet.h"
#include "engine/math/Vector.h"
#include "engine/objects/Ref.h"

namespace engine {
class GameObject;
}

namespace Quorvane {

class ProjectilePool final {
 public:
  std::vector<engine::Ref<engine::GameObject>> objects;

  // A projectile object of the kind under parent, ready for the caller to set up and show: a free one
  // reparked at parking, or a new one built from address; null (with an error) when the template cannot be
  // built or carries no projectile component.
  engine::GameObject* Take(engine::GameObject& parent, const std::string& address, InGameBullet::WeaponMoveType type,
                           engine::Vec3 parking);
  // Every object back to free (the end of a run).
  void FreeAll();
};

}  // namespace Quorvane
