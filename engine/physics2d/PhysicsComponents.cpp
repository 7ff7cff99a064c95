#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/EngineModules.h"

namespace engine {

void RegisterPhysicsComponents(ComponentRegistry& registry) { (void)registry; }

}  // namespace engine
