/*
 * Enters the rigidbody and the circle and box colliders in the given registry, each under the text
 * of its own class name.
 */
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/EngineModules.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine {

void RegisterPhysicsComponents(ComponentRegistry& registry) {
  registry.Register<Rigidbody2D>("Rigidbody2D");
  registry.Register<CircleCollider2D>("CircleCollider2D");
  registry.Register<BoxCollider2D>("BoxCollider2D");
}

}  // namespace engine
