#pragma once
// Placed beside the animator of a floating battle widget: when the animator leaves its "Hide" state, the
// widget's object is deactivated, so a widget that has played out its hide goes back to its container's
// idle ones.

#include "engine/anim/AnimatorStateBehaviour.h"

namespace Quorvane {

class FloatingUIStateMachine final : public engine::AnimatorStateBehaviour {
 public:
  static constexpr const char* kHideState = "Hide";

  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateChange& change) override;
};

}  // namespace Quorvane
