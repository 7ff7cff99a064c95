#pragma once
// Plays one authored clip (animationClip, an address under assets/anim) on its object's animator each time
// the object is enabled, through a graph of its own that goes when the object is disabled, so the
// animator's controller takes over again.

#include <string>

#include "engine/anim/PlayableGraph.h"
#include "engine/objects/Component.h"
#include "engine/objects/Fields.h"

namespace Quorvane {

class PlayAnimationOnEnable final : public engine::Component {
 public:
  std::string animationClip;  // authored
  engine::PlayableGraph playableGraph;

  void Bind(engine::Fields& f) override { f("animationClip", animationClip); }
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Quorvane
