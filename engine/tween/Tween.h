#pragma once
// A weak handle to a tween or sequence. Settings chain (SetEase(...).SetDelay(...).OnComplete(...));
// controls act at once. Every call on the handle of a killed or finished-and-killed tween does nothing
// and reads as inactive, so holding a handle is always safe. A tween inside a sequence is driven by its
// sequence: its settings may be changed before the sequence starts, its controls are refused.

#include <functional>
#include <memory>
#include <string>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {

class Object;
class TweenCore;

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<TweenCore> core) : core_(std::move(core)) {}

  Tween& SetEase(Ease ease);
  Tween& SetEase(AnimationCurve curve);  // progress 0..1 over the curve's time 0..1
  Tween& SetDelay(float seconds);
  // loops: the number of plays, -1 endless.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // true: runs on unscaled time (goes on while the time scale is 0).
  Tween& SetUpdate(bool unscaledTime);
  // false: a finished tween stays, complete, so it can be restarted.
  Tween& SetAutoKill(bool autoKill);
  Tween& SetId(std::string id);
  Tween& SetTarget(Object* target);
  Tween& OnStart(std::function<void()> callback);  // after the delay, each time it plays from the start
  Tween& OnUpdate(std::function<void()> callback);
  Tween& OnComplete(std::function<void()> callback);

  void Play();
  void Pause();
  // From the very start (the delay included), then play.
  void Restart();
  // Back to the start values, paused.
  void Rewind();
  // complete: first jump to the end, applying the end values and OnComplete.
  void Kill(bool complete = false);

  // Not killed (a finished tween with auto-kill is killed).
  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;
  // Seconds, delay included; infinity for endless loops; 0 for a dead handle.
  float Duration(bool includeLoops = true) const;
  std::string id() const;

  // The live core, or null once killed.
  std::shared_ptr<TweenCore> core() const;

 protected:
  std::shared_ptr<TweenCore> Control(const char* what) const;
  std::weak_ptr<TweenCore> core_;
};

}  // namespace engine
