/*
 * Forwards animator state changes to the UIBase on the animator's own object, which is how an
 * animated screen reaches the steps that a screen without an animator runs directly.
 */
#include "core/UIBaseStateMachine.h"

#include "core/UIBase.h"
#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"

namespace Quorvane {

namespace {
UIBase* ScreenOf(engine::Animator& animator) {
  engine::GameObject* object = animator.gameObject();
  return object != nullptr ? object->GetComponent<UIBase>() : nullptr;
}
}  // namespace

void UIBaseStateMachine::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateChange& change) {
  UIBase* screen = ScreenOf(animator);
  if (screen == nullptr) return;
  if (change.state == "Idle")
    screen->OnShowAfter();
  else if (change.state == "Hide")
    screen->OnHideBefore();
}

// Leaving "Hide" is what deactivates an animated screen, so its template needs a way out of that
// state.
void UIBaseStateMachine::OnStateExit(engine::Animator& animator, const engine::AnimatorStateChange& change) {
  UIBase* screen = ScreenOf(animator);
  if (screen == nullptr) return;
  if (change.state == "Init")
    screen->OnShowBefore();
  else if (change.state == "Hide")
    screen->OnHideAfter();
}

}  // namespace Quorvane
