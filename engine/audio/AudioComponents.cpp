#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/EngineModules.h"

namespace engine {

void RegisterAudioComponents(ComponentRegistry& registry) { (void)registry; }

}  // namespace engine
