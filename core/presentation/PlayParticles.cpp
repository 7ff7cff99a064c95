/*
 * Starts the listed particle systems on the message Play or a direct call, skipping references
 * that no longer resolve.
 */
#include "core/presentation/PlayParticles.h"

#include "engine/anim/ParticleSystem.h"

namespace Quorvane {

void PlayParticles::Bind(engine::Fields& f) { f("particles", particles); }

PlayParticles::PlayParticles() {
  OnMessage("Play", [this](const engine::MessageArg&) { Play(); });
}

void PlayParticles::Play() {
  for (const auto& ref : particles) {
    if (engine::ParticleSystem* p = ref.Get()) p->Play();
  }
}

}  // namespace Quorvane
