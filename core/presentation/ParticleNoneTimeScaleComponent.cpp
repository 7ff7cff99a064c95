/*
 * Reads the time scale once per enable and gives the same compensating speed to each listed system
 * that still resolves.
 */
#include "core/presentation/ParticleNoneTimeScaleComponent.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/time/Time.h"

namespace Quorvane {

void ParticleNoneTimeScaleComponent::Bind(engine::Fields& f) { f("particlelist", particlelist); }

void ParticleNoneTimeScaleComponent::OnEnable() {
  const float scale = engine::Time::timeScale();
  // At time scale 2 this gives 0.5, at 0.5 it gives 2.
  const float speed = scale > 0 ? 1.0f / scale : 1.0f;
  for (const auto& ref : particlelist) {
    if (engine::ParticleSystem* particles = ref.Get()) particles->simulationSpeed = speed;
  }
}

}  // namespace Quorvane
