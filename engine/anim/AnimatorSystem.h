#pragma once
// The engine service behind every Animator: loads and keeps the parsed controllers and loose clips by address (a file
// that fails is logged and not kept, so a mended file loads next time), and advances every enabled
// animator once a frame in the animation phase, after the routines and before the tweens. Animators
// enabled during the pass start with the next frame.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/objects/Engine.h"
#include "engine/objects/Ref.h"

namespace engine {

class Animator;

class AnimatorSystem final : public EngineService {
 public:
  AnimatorSystem();
  static AnimatorSystem& Instance() { return Engine::Current().Service<AnimatorSystem>(); }

  // assets/anim/<address>.json parsed; null with the errors logged.
  const AnimatorController* Controller(const std::string& address);

  // A loose clip: assets/anim/<address>.json holding one state's keys without its name and transitions,
  // { "length": 0.5, "loop": false, "speed": 1, "events": [ ... ] }; null with the errors logged.
  const AnimatorController::State* Clip(const std::string& address);

  void Register(Animator* animator);
  void Unregister(Animator* animator);
  void OnPhase(FramePhase phase) override;

 private:
  std::unordered_map<std::string, std::unique_ptr<AnimatorController>> controllers_;
  std::unordered_map<std::string, std::unique_ptr<AnimatorController>> clips_;  // one layer, one state each
  // Registered animators in the order they registered; null where one left (each unregisters as it
  // is disabled or destroyed).
  std::vector<Animator*> animators_;
  size_t holes_ = 0;  // null entries since the list was last closed up
};

}  // namespace engine
