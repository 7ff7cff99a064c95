#pragma once
// A graph that plays one loose clip on an animator, in place of its controller, for as long as the graph
// lives: Destroy (or the graph's end) stops the clip and the controller goes on. Move-only; a graph whose
// animator is gone is simply invalid.

#include <cstdint>
#include <string>

#include "engine/objects/Ref.h"

namespace engine {

class Animator;

class PlayableGraph final {
 public:
  PlayableGraph() = default;
  // Plays the clip assets/anim/<clipAddress>.json from its start; an invalid graph (logged) when the clip
  // does not load.
  static PlayableGraph PlayClip(Animator& animator, const std::string& clipAddress);

  PlayableGraph(PlayableGraph&& other) noexcept;
  PlayableGraph& operator=(PlayableGraph&& other) noexcept;
  PlayableGraph(const PlayableGraph&) = delete;
  PlayableGraph& operator=(const PlayableGraph&) = delete;
  ~PlayableGraph() { Destroy(); }

  bool IsValid() const;
  void Destroy();

 private:
  Ref<Animator> animator_;
  uint64_t play_ = 0;
};

}  // namespace engine
