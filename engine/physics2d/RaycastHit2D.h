#pragma once
// The result of a 2D ray cast: the nearest collider hit, where, the surface normal there, and how far
// along the ray (in world units and as a fraction of the cast distance). Tests false when nothing was hit.
// The collider pointer is for use at once; keep a Ref to hold on to it.

#include "engine/math/Vector.h"

namespace engine {

class Collider2D;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vec2 point;
  Vec2 normal;
  float distance = 0;
  float fraction = 0;
  explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
