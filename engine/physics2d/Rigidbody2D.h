#pragma once
// Makes an object's colliders (on it and on its children) a moving body. The body is kinematic: it goes
// where its transform is put, and nothing pushes it. An optional velocity moves the transform on each fixed
// physics step (scaled time). A bullet body is swept: the physics step is cut into sub-steps so that it
// never moves more than half its smallest size at once, so a fast projectile cannot pass a small target
// between two steps.

#include "engine/math/Vector.h"
#include "engine/objects/Component.h"

namespace engine {

class Rigidbody2D : public Component {
 public:
  Vec2 velocity() const { return velocity_; }  // world units per second
  void SetVelocity(Vec2 velocity) { velocity_ = velocity; }
  bool bullet() const { return bullet_; }
  void SetBullet(bool bullet) { bullet_ = bullet; }

  void Bind(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vec2 velocity_;
  bool bullet_ = false;
};

}  // namespace engine
