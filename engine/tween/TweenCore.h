#pragma once
// The timeline shared by every tween and sequence: delay, loops, ease, callbacks and play state. Goto moves
// the tween to a time on its timeline, crossing loop ends one by one, and fires OnStart, OnUpdate and
// OnComplete as it passes them; subclasses apply the values. A core is owned by the Tweens service when it
// plays on its own, or by its sequence when nested; game code only holds weak Tween handles.
//
// Callbacks may kill, restart or create tweens. Every Goto bumps an epoch, so a Goto whose callback
// restarted or killed the same tween notices and stops instead of applying stale values.

#include <functional>
#include <optional>
#include <string>

#include "engine/objects/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {

class TweenCore {
 public:
  TweenCore() = default;
  virtual ~TweenCore() = default;
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;

  // ---- settings (set them before the tween starts) ----
  Ease ease = Ease::OutQuad;            // the customary default of tween libraries, which authored timings assume
  std::optional<AnimationCurve> curve;  // replaces ease when set
  double delay = 0;
  int loops = 1;  // -1: endless
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  bool autoKill = true;
  std::string id;
  std::function<void()> onStart;
  std::function<void()> onUpdate;
  std::function<void()> onComplete;

  // The object whose destruction stops the tween quietly, and that KillAll(target) finds.
  void SetTarget(Object* target) {
    target_ = target;
    hasTarget_ = target != nullptr;
  }
  Object* target() const { return target_.Get(); }
  bool TargetGone() const { return hasTarget_ && target_.Get() == nullptr; }

  // ---- state ----
  bool playing = true;
  bool nested = false;  // inside a sequence, which drives it
  bool killed() const { return killed_; }
  bool complete() const { return complete_; }
  bool startedUp() const { return startupDone_; }
  double position() const { return position_; }

  virtual double LoopDuration() const = 0;
  // Delay plus every loop; infinite for endless loops.
  double FullDuration() const;
  virtual bool IsSequence() const { return false; }

  // Moves to a time on the timeline (clamped to it), applying values; fire: run the callbacks passed.
  void Goto(double time, bool fire);
  // Back to the start, showing the start values if it had started, as before its first play.
  void Rewind();
  // To the end with the end values and OnComplete; endless loops stop at the end of the current loop.
  void Finish();
  virtual void Kill() { killed_ = true; }

 protected:
  // Reads the start values the first time the tween leaves its delay; false stops it.
  virtual bool Startup() { return true; }
  virtual void ApplyLoop(int loop, double loopTime, bool fire) = 0;
  // A loop has just ended and the next begins.
  virtual void WrapLoop(int finishedLoop) { (void)finishedLoop; }
  // The timeline was put back to its very start without callbacks.
  virtual void OnRewound() {}

  // Eased progress of a loop, mirrored on the way back of a yoyo.
  float Progress(int loop, double loopTime) const;
  bool Interrupted(uint32_t epoch) const { return killed_ || epoch_ != epoch; }

  uint32_t epoch_ = 0;

 private:
  Ref<Object> target_;
  bool hasTarget_ = false;
  bool killed_ = false;
  bool complete_ = false;
  bool startupDone_ = false;
  bool started_ = false;  // OnStart fired for this play-through
  double position_ = 0;
  int loop_ = 0;
};

}  // namespace engine
