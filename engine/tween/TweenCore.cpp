/*
 * Moves a tween along its timeline. Goto clamps the time, handles the delay, runs Startup once,
 * then turns the time into a loop number and a time within that loop for the subclass to apply.
 * Rewind and Finish build on it. User callbacks can re-enter these methods, so after running one
 * the code checks the epoch before it touches more state.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace engine {

namespace {
// Frame times summed in binary fall a hair short of round numbers (ten 0.1 s frames are 0.99999...):
// within this of a loop end or the end counts as there.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

double TweenCore::FullDuration() const {
  if (loops < 0) return std::numeric_limits<double>::infinity();
  return delay + LoopDuration() * std::max(loops, 1);
}

float TweenCore::Progress(int loop, double loopTime) const {
  const double duration = LoopDuration();
  float p = duration > 0 ? static_cast<float>(std::clamp(loopTime / duration, 0.0, 1.0)) : 1.0f;
  // Mirrored before easing, so odd yoyo loops retrace the same eased values backwards.
  if (loopType == LoopType::Yoyo && loop % 2 == 1) p = 1 - p;
  return curve ? curve->Evaluate(p) : EvaluateEase(ease, p);
}

void TweenCore::Goto(double time, bool fire) {
  if (killed_) return;
  if (TargetGone()) {
    if (!nested) killed_ = true;
    return;
  }
  const uint32_t epoch = ++epoch_;
  const double full = FullDuration();
  // Written as a negated test so that NaN also becomes 0.
  if (!(time > 0)) time = 0;
  if (time >= full - kTimeEpsilon) time = full;
  const bool backward = time < position_;
  position_ = time;
  if (backward) {
    if (time < full) complete_ = false;
    if (time <= delay) started_ = false;
  }

  if (time < delay) {
    // Waiting out the delay shows nothing, unless it steps back over values it had already applied.
    if (backward && startupDone_) {
      // Shows the start values again, since the tween had already moved past its delay.
      loop_ = 0;
      ApplyLoop(0, 0, fire);
      if (!Interrupted(epoch) && !fire && time <= 0) OnRewound();
    }
    return;
  }

  if (!startupDone_) {
    if (!Startup()) {
      if (!nested) killed_ = true;
      return;
    }
    startupDone_ = true;
  }
  if (fire && !started_ && !backward) {
    started_ = true;
    if (onStart) {
      onStart();
      if (Interrupted(epoch)) return;
    }
  }

  const double duration = LoopDuration();
  const double active = time - delay;
  int loop = 0;
  double loopTime = 0;
  if (duration > 0) {
    // With a duration of 1, an active time of 0.9999999 counts as loop 1; loopTime would then be
    // slightly negative, hence the max with 0.
    const double n = std::floor((active + kTimeEpsilon) / duration);
    // Capped before the cast, as converting a double too large for int is undefined.
    loop = n >= static_cast<double>(INT_MAX - 1) ? INT_MAX - 1 : static_cast<int>(n);
    loopTime = std::max(active - loop * duration, 0.0);
    // At the very end n is one past the last loop. Three loops of 2 s at 6 s give n = 3, which
    // becomes loop 2 at its full 2 s.
    if (loops >= 0 && loop >= std::max(loops, 1)) {
      loop = std::max(loops, 1) - 1;
      loopTime = duration;
    }
  } else if (loops > 0) {
    loop = loops - 1;  // a zero-length tween is at its end at once
  }

  if (!backward) {
    // A long frame can cross several loops; each one is applied at its end and wrapped in order,
    // so none is skipped.
    for (int k = loop_; k < loop; ++k) {
      ApplyLoop(k, duration, fire);
      if (Interrupted(epoch)) return;
      WrapLoop(k);
      if (Interrupted(epoch)) return;
    }
  }
  loop_ = loop;
  ApplyLoop(loop, loopTime, fire);
  if (Interrupted(epoch)) return;
  if (backward && !fire && time <= 0) OnRewound();
  if (fire && onUpdate) {
    onUpdate();
    if (Interrupted(epoch)) return;
  }
  if (loops >= 0 && time >= full && !complete_) {
    // The flags are set before the callback, so a Restart made inside OnComplete is not undone.
    complete_ = true;
    playing = false;
    if (fire && onComplete) onComplete();
  }
}

// startupDone_ stays set, so a replay does not run Startup again. OnRewound may run twice, once
// inside Goto and once here, so overrides must tolerate that.
void TweenCore::Rewind() {
  if (killed_) return;
  if (startupDone_) Goto(0, false);
  position_ = 0;
  loop_ = 0;
  complete_ = false;
  started_ = false;
  OnRewound();
}

void TweenCore::Finish() {
  if (killed_) return;
  if (loops >= 0) {
    Goto(FullDuration(), true);
    return;
  }
  if (TargetGone()) return;
  if (!startupDone_) {
    if (!Startup()) return;
    startupDone_ = true;
  }
  // An endless tween has no final time to go to, so its current loop is applied at its end. The
  // new epoch also stops any Goto still running further up the call stack.
  const uint32_t epoch = ++epoch_;
  ApplyLoop(loop_, LoopDuration(), true);
  if (Interrupted(epoch)) return;
  complete_ = true;
  playing = false;
  if (onComplete) onComplete();
}

}  // namespace engine
