/*
 * Joins and leaves the physics world as the collider is enabled and disabled, and finds the
 * rigidbody it moves with.
 */
#include "engine/physics2d/Collider2D.h"

#include "engine/objects/Fields.h"
#include "engine/objects/GameObject.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PhysicsWorld.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine {

Collider2D::Collider2D() = default;

Collider2D::~Collider2D() {
  // Normally OnDisable has left the world already; this covers an object torn down without callbacks.
  if (physics_ != nullptr) physics_->RemoveCollider(this, false);
}

void Collider2D::Bind(Fields& f) { f("isTrigger", isTrigger_)("offset", offset_); }

void Collider2D::OnEnable() { Physics2D::Instance().AddCollider(this); }

void Collider2D::OnDisable() {
  if (physics_ != nullptr) physics_->RemoveCollider(this, true);
}

void Collider2D::SetTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  // The next step rechecks its pairs, so a touching pair left without a trigger gets its exit.
  filterDirty_ = true;
}

Rigidbody2D* Collider2D::FindRigidbody() const {
  for (GameObject* o = gameObject(); o != nullptr; o = o->parent()) {
    for (Rigidbody2D* rb : o->GetComponents<Rigidbody2D>()) {
      // A disabled body is passed over, so an enabled one further up can still be found.
      if (rb->isActiveAndEnabled()) return rb;
    }
  }
  return nullptr;
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  // The stored body is refreshed only during a step, so after a change the search runs afresh.
  if (physics_ != nullptr && !rigidbodyStale_ && parentWhenFound_ == gameObject()->parent()) {
    return rigidbody_.Get();
  }
  return FindRigidbody();
}

}  // namespace engine
