#pragma once
// Each engine module registers its component types here; RegisterEngineComponents calls them all.

namespace engine {

class ComponentRegistry;

void RegisterUiComponents(ComponentRegistry& registry);       // engine/ui
void RegisterRenderComponents(ComponentRegistry& registry);   // engine/render
void RegisterAnimComponents(ComponentRegistry& registry);     // engine/anim
void RegisterAudioComponents(ComponentRegistry& registry);    // engine/audio
void RegisterPhysicsComponents(ComponentRegistry& registry);  // engine/physics2d

}  // namespace engine
