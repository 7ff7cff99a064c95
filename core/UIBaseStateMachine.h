#pragma once
// Connects a screen's animator states to its show and hide sequence. Placed in a screen template next to
// the Animator (on the same object as the UIBase): leaving "Init" starts the show, entering "Idle" ends
// it, entering "Hide" starts the hide and leaving "Hide" ends it. Other states mean nothing here; without
// a UIBase on the object nothing happens.

#include "engine/anim/AnimatorStateBehaviour.h"

namespace Quorvane {

class UIBaseStateMachine final : public engine::AnimatorStateBehaviour {
 public:
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateChange& change) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateChange& change) override;
};

}  // namespace Quorvane
