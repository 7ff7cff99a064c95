#pragma once
// Plays every listed particle system; bound in templates (the message Play).

#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Fields.h"
#include "engine/objects/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace Quorvane {

class PlayParticles final : public engine::Component {
 public:
  std::vector<engine::Ref<engine::ParticleSystem>> particles;

  PlayParticles();
  void Bind(engine::Fields& f) override;
  void Play();
};

}  // namespace Quorvane
