#pragma once
// The engine service that plays every tween and sequence, once a frame at the tween phase (after the
// animators, before LateUpdate), on scaled or unscaled time per tween. A new tween plays from the first
// tween phase after its creation, so it can be configured and nested in the same frame. Tweens created,
// killed or restarted from a tween's callback take effect safely: new ones wait for the next frame and
// killed ones are dropped after the pass. A tween whose target object is destroyed stops quietly.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/Engine.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/ValueTween.h"

namespace engine {

class Object;

class Tweens final : public EngineService {
 public:
  Tweens();
  void OnPhase(FramePhase phase) override;

  static Tweens& Instance() { return Engine::Current().Service<Tweens>(); }

  // Tweens a float, Vec2, Vec3 or Color property to end over duration seconds. target may be null; when
  // set, its destruction stops the tween and KillAll(target) finds it.
  template <TweenValue T>
  static Tween To(Object* target, std::function<T()> getter, std::function<void(const T&)> setter, T end,
                  float duration) {
    auto core = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration);
    core->SetTarget(target);
    return Instance().Add(std::move(core));
  }
  static Sequence NewSequence();

  // Plays a tween core built by a shortcut.
  Tween Add(std::shared_ptr<TweenCore> core);

  // Each returns how many tweens it killed; complete: jump them to their end first.
  static int Kill(const Object* target, bool complete = false);
  static int Kill(std::string_view id, bool complete = false);
  static int KillAll(bool complete = false);

  // Tweens playing on their own (not inside a sequence) and not killed.
  size_t ActiveCount() const;

 private:
  int KillWhere(const std::function<bool(const TweenCore&)>& match, bool complete);

  std::vector<std::shared_ptr<TweenCore>> tweens_;
};

}  // namespace engine
