#pragma once
// Follows a target in the plane for positional sound: each frame it moves to the target's x and y (z 0)
// and turns to z -180, keeping its own x and y angles.

#include "engine/objects/Component.h"
#include "engine/objects/Fields.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"

namespace Quorvane {

class SpaceAudioListner final : public engine::Component {
 public:
  engine::Ref<engine::Transform> TargetTr;

  void Bind(engine::Fields& f) override { f("TargetTr", TargetTr); }
  void Update() override;
};

}  // namespace Quorvane
