/*
 * Ties the clip's playable graph to the time the object is enabled: OnEnable builds it, OnDisable
 * destroys it.
 */
#include "core/presentation/PlayAnimationOnEnable.h"

#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"

namespace Quorvane {

void PlayAnimationOnEnable::OnEnable() {
  auto* animator = GetComponent<engine::Animator>();
  if (animator == nullptr) {
    engine::Log::Warning("PlayAnimationOnEnable on '{}': no animator to play '{}' on", gameObject()->Path(),
                         animationClip);
    return;
  }
  playableGraph = engine::PlayableGraph::PlayClip(*animator, animationClip);
}

// An enable without an animator also ends here, so Destroy can meet a graph that plays nothing.
void PlayAnimationOnEnable::OnDisable() { playableGraph.Destroy(); }

}  // namespace Quorvane
