#pragma once
// An editing aid that templates carry: it removes itself as soon as the game runs.

#include "engine/objects/Component.h"

namespace Quorvane {

class Disable2DRaycast final : public engine::Component {
 public:
  void Awake() override { engine::Object::Destroy(this); }
};

}  // namespace Quorvane
