#pragma once
// The move the reward fly effects make: to a world position while the local depth stays 0, so an icon
// flying across nested UI stays in the UI's plane.

#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}

namespace Quorvane {

engine::Tween FlatMoveTo(engine::Transform* transform, engine::Vec3 end, float seconds);

}  // namespace Quorvane
