#pragma once
// A component told when the Animator on its object enters or leaves a state, for templates that hook
// behaviour to states (hide a widget once its "Hide" state is left). Override what is needed and filter
// by the state's name; only enabled behaviours hear it.

#include "engine/objects/Component.h"

namespace engine {

class Animator;
struct AnimatorStateChange;

class AnimatorStateBehaviour : public Component {
 public:
  AnimatorStateBehaviour() { isStateBehaviour_ = true; }
  virtual void OnStateEnter(Animator& animator, const AnimatorStateChange& change) {
    (void)animator;
    (void)change;
  }
  virtual void OnStateExit(Animator& animator, const AnimatorStateChange& change) {
    (void)animator;
    (void)change;
  }
};

}  // namespace engine
