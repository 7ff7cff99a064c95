#pragma once
// A box collider: an axis-aligned rectangle of the given size around the offset point, turned with the
// object's z rotation and stretched by its scale.

#include "engine/physics2d/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size() const { return size_; }
  void SetSize(Vec2 size) { size_ = size; }
  // The size becomes the sprite's bounds.
  void SetSizeFromSprite(const Sprite* sprite) override;

  void Bind(Fields& f) override;

 protected:
  Geometry ComputeGeometry(Vec2 scale) const override;

 private:
  Vec2 size_{1, 1};
};

}  // namespace engine
