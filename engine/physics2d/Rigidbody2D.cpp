/*
 * Enters the body in Physics2D when enabled and takes it out when disabled.
 */
#include "engine/physics2d/Rigidbody2D.h"

#include "engine/objects/Fields.h"
#include "engine/physics2d/Physics2D.h"

namespace engine {

void Rigidbody2D::Bind(Fields& f) { f("velocity", velocity_)("bullet", bullet_); }

void Rigidbody2D::OnEnable() { Physics2D::Instance().AddRigidbody(this); }

void Rigidbody2D::OnDisable() {
  // Either lookup may give null; the removal is then skipped.
  if (Engine* engine = Engine::CurrentOrNull()) {
    if (Physics2D* physics = engine->FindService<Physics2D>()) physics->RemoveRigidbody(this);
  }
}

}  // namespace engine
