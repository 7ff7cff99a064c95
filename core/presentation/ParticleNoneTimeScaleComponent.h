#pragma once
// Lets the listed particle systems play at normal speed while the game runs faster or slower: each time
// the object is enabled their simulation speed becomes 1 / the time scale of that moment. Later changes of
// the time scale are not followed. At time scale 0 (a paused game) the speed is set to 1: scaled time
// stands still then, so nothing would play at any speed, and the next enable sets it right.

#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Fields.h"
#include "engine/objects/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace Quorvane {

class ParticleNoneTimeScaleComponent final : public engine::Component {
 public:
  std::vector<engine::Ref<engine::ParticleSystem>> particlelist;

  void Bind(engine::Fields& f) override;
  void OnEnable() override;
};

}  // namespace Quorvane
