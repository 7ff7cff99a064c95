#pragma once
// Relays the start of each 2D trigger contact of its object to one handler. Pooled projectiles set the
// handler each time they are fired, so a projectile taken again from its pool reports to its newest
// handler only. Stays and exits are not relayed.

#include <functional>

#include "engine/objects/Component.h"

namespace engine {
class Collider2D;
}

namespace Quorvane {

class CollisionEventCheck final : public engine::Component {
 public:
  std::function<void(engine::Collider2D*)> CollisionAction;

  void OnTriggerEnter2D(engine::Collider2D* other) override {
    if (CollisionAction) CollisionAction(other);
  }
};

}  // namespace Quorvane
