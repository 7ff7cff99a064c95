/*
 * Keeps a box size, loaded from fields or taken from a sprite, and scales it into collision
 * geometry on request.
 */
#include "engine/physics2d/BoxCollider2D.h"

#include <cmath>

#include "engine/log/Log.h"
#include "engine/objects/Fields.h"
#include "engine/render/Sprite.h"

namespace engine {

void BoxCollider2D::Bind(Fields& f) {
  Collider2D::Bind(f);
  f("size", size_);
}

void BoxCollider2D::SetSizeFromSprite(const Sprite* sprite) {
  if (sprite == nullptr) {
    Log::Warning("BoxCollider2D '{}': no sprite to take the size from; kept size {}x{}", gameObject()->Path(), size_.x,
                 size_.y);
    return;
  }
  size_ = sprite->boundsSize();
}

Collider2D::Geometry BoxCollider2D::ComputeGeometry(Vec2 scale) const {
  Geometry g;
  g.kind = Geometry::Kind::Box;
  g.center = {offset_.x * scale.x, offset_.y * scale.y};
  // Half extents stay positive under a mirrored scale, while the center keeps the sign: width 2 at
  // x scale -3 gives 3.
  g.halfSize = {size_.x * std::fabs(scale.x) * 0.5f, size_.y * std::fabs(scale.y) * 0.5f};
  return g;
}

}  // namespace engine
