/*
 * Registers the audio source and audio listener component types with the given registry, each
 * under its name as a string.
 */
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/EngineModules.h"

namespace engine {

void RegisterAudioComponents(ComponentRegistry& registry) {
  registry.Register<AudioSource>("AudioSource");
  registry.Register<AudioListener>("AudioListener");
}

}  // namespace engine
