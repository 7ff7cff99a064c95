/*
 * Keeps a circle radius, loaded from fields or taken from a sprite, and scales it into collision
 * geometry on request.
 */
#include "engine/physics2d/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/objects/Fields.h"
#include "engine/render/Sprite.h"

namespace engine {

void CircleCollider2D::Bind(Fields& f) {
  Collider2D::Bind(f);
  f("radius", radius_);
}

void CircleCollider2D::SetSizeFromSprite(const Sprite* sprite) {
  if (sprite == nullptr) {
    Log::Warning("CircleCollider2D '{}': no sprite to take the size from; kept radius {}", gameObject()->Path(),
                 radius_);
    return;
  }
  const Vec2 bounds = sprite->boundsSize();
  // Bounds of 4x2 give radius 2, enough to span the longer side.
  radius_ = std::max(bounds.x, bounds.y) * 0.5f;
}

Collider2D::Geometry CircleCollider2D::ComputeGeometry(Vec2 scale) const {
  Geometry g;
  g.kind = Geometry::Kind::Circle;
  g.center = {offset_.x * scale.x, offset_.y * scale.y};
  // Absolute values keep a mirrored scale from losing the comparison: radius 0.5 at scale (-3, 2)
  // gives 1.5.
  g.radius = radius_ * std::max(std::fabs(scale.x), std::fabs(scale.y));
  return g;
}

}  // namespace engine
