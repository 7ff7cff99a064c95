/*
 * Switches its own object off when the animator leaves the hide state, provided that object
 * carries a floating widget.
 */
#include "core/presentation/FloatingUIStateMachine.h"

#include "core/IFloatingWidget.h"
#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"

namespace Quorvane {

void FloatingUIStateMachine::OnStateExit(engine::Animator& animator, const engine::AnimatorStateChange& change) {
  (void)animator;
  if (change.state != kHideState) return;
  engine::GameObject* object = gameObject();
  // An object that is already inactive is left alone, so SetActive is not repeated.
  if (object == nullptr || !object->activeSelf() || object->GetComponent<IFloatingWidget>() == nullptr) return;
  object->SetActive(false);
}

}  // namespace Quorvane
