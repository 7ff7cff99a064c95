#pragma once
// A circle collider: a radius around the offset point. Under a non-uniform scale the circle takes the
// larger of the two axis scales, so it never shrinks inside its picture.

#include "engine/physics2d/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius) { radius_ = radius; }
  // The radius becomes half the larger side of the sprite's bounds.
  void SetSizeFromSprite(const Sprite* sprite) override;

  void Bind(Fields& f) override;

 protected:
  Geometry ComputeGeometry(Vec2 scale) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
