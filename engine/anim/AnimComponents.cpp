#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonFigure.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/EngineModules.h"

namespace engine {

void RegisterAnimComponents(ComponentRegistry& registry) {
  registry.Register<Animator>("Animator");
  registry.Register<ParticleSystem>("ParticleSystem");
  registry.Register<SkeletonFigure>("SkeletonFigure");
}

}  // namespace engine
