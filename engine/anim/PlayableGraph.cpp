/*
 * Ties a clip to a graph's lifetime by pairing a reference to the animator with the number its
 * PlayClip returned, where 0 means no play. Moves hand over the pair and empty the source, so one
 * graph alone stops the clip.
 */
#include "engine/anim/PlayableGraph.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"

namespace engine {

PlayableGraph PlayableGraph::PlayClip(Animator& animator, const std::string& clipAddress) {
  PlayableGraph graph;
  const AnimatorController::State* clip = AnimatorSystem::Instance().Clip(clipAddress);
  if (clip == nullptr) {
    Log::Warning("PlayableGraph: animator on '{}' plays nothing (no clip '{}')",
                 animator.gameObject() ? animator.gameObject()->Path() : "?", clipAddress);
    return graph;
  }
  graph.animator_ = Ref<Animator>(&animator);
  graph.play_ = animator.PlayClip(*clip);
  return graph;
}

PlayableGraph::PlayableGraph(PlayableGraph&& other) noexcept
    : animator_(std::move(other.animator_)), play_(std::exchange(other.play_, 0)) {
  other.animator_.Reset();
}

PlayableGraph& PlayableGraph::operator=(PlayableGraph&& other) noexcept {
  if (this != &other) {
    // Stops this graph's own clip first: once play_ is overwritten, nothing here could stop it.
    Destroy();
    animator_ = std::move(other.animator_);
    other.animator_.Reset();
    play_ = std::exchange(other.play_, 0);
  }
  return *this;
}

bool PlayableGraph::IsValid() const { return play_ != 0 && animator_.Get() != nullptr; }

void PlayableGraph::Destroy() {
  // Does nothing on an empty, moved-from or already destroyed graph, since its reference yields no
  // animator.
  if (Animator* animator = animator_.Get()) animator->StopClip(play_);
  animator_.Reset();
  play_ = 0;
}

}  // namespace engine
