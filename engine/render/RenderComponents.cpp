/*
 * Registers the sprite, line, text and camera components, each under a string equal to its class
 * name. Renderer itself is not among them: its Emit is pure virtual, so it cannot be created.
 */
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/EngineModules.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SnapshotCamera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"

namespace engine {

void RegisterRenderComponents(ComponentRegistry& registry) {
  registry.Register<SpriteRenderer>("SpriteRenderer");
  registry.Register<LineRenderer>("LineRenderer");
  registry.Register<WorldText>("WorldText");
  registry.Register<Camera>("Camera");
  registry.Register<SnapshotCamera>("SnapshotCamera");
}

}  // namespace engine
