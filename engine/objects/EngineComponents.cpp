/*
 * Fills the one shared component registry: Transform is registered here directly, then each engine
 * module adds its own types to it.
 */
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/EngineModules.h"
#include "engine/objects/Transform.h"

namespace engine {

void RegisterEngineComponents() {
  ComponentRegistry& r = ComponentRegistry::Instance();
  r.Register<Transform>("Transform");
  RegisterUiComponents(r);
  RegisterRenderComponents(r);
  RegisterAnimComponents(r);
  RegisterAudioComponents(r);
  RegisterPhysicsComponents(r);
}

}  // namespace engine
