/*
 * Holds child tweens and callbacks on one timeline and drives them as the sequence's local time
 * moves. Items can be added until the sequence starts or is nested; Startup then sorts them.
 * ApplyLoop turns loop time into local time and walks the items forward or backward, and WrapLoop
 * rewinds them between loops.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace engine {

namespace {
// Summed frame times miss round numbers by a hair; a callback that close counts as reached.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

bool SequenceCore::CanAdd(const char* what) const {
  if (killed()) return false;
  if (startedUp()) {
    Log::Warning("Tween: {} on a sequence that has already started; ignored", what);
    return false;
  }
  if (nested) {
    Log::Warning("Tween: {} on a sequence that is inside another sequence; build it before nesting it", what);
    return false;
  }
  return true;
}

// All checks come before the first change, so a refused tween stays usable. Appending a 2 s tween
// to an empty sequence and joining a 3 s one starts both at 0, and the next Append starts at 3.
bool SequenceCore::Adopt(const std::shared_ptr<TweenCore>& child, double at) {
  if (!CanAdd("adding a tween")) return false;
  if (!child || child->killed()) {
    Log::Warning("Tween: a killed or empty tween cannot be added to a sequence; ignored");
    return false;
  }
  if (child.get() == this) {
    Log::Warning("Tween: a sequence cannot contain itself; ignored");
    return false;
  }
  if (child->nested) {
    Log::Warning("Tween: the tween is already inside a sequence; ignored");
    return false;
  }
  if (child->startedUp() || child->position() > 0) {
    Log::Warning("Tween: a tween that has already started cannot be added to a sequence; ignored");
    return false;
  }
  if (child->loops < 0) {
    Log::Warning("Tween: endless loops inside a sequence play once");
    // Must precede the FullDuration call below, which needs a finite number of loops.
    child->loops = 1;
  }
  child->nested = true;
  items_.push_back({at, child, {}});
  lastStart_ = at;
  duration_ = std::max(duration_, at + child->FullDuration());
  return true;
}

bool SequenceCore::Append(const std::shared_ptr<TweenCore>& child) { return Adopt(child, duration_); }
bool SequenceCore::Join(const std::shared_ptr<TweenCore>& child) { return Adopt(child, lastStart_); }
bool SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& child) {
  return Adopt(child, std::max(at, 0.0));
}

bool SequenceCore::AppendInterval(double seconds) {
  if (!CanAdd("an interval")) return false;
  // An interval only lengthens the timeline. lastStart_ stays, so a Join after it still starts
  // with the last tween.
  duration_ += std::max(seconds, 0.0);
  return true;
}

bool SequenceCore::AppendCallback(std::function<void()> callback) {
  return InsertCallback(duration_, std::move(callback));
}

bool SequenceCore::InsertCallback(double at, std::function<void()> callback) {
  if (!CanAdd("a callback")) return false;
  at = std::max(at, 0.0);
  items_.push_back({at, nullptr, std::move(callback)});
  duration_ = std::max(duration_, at);
  return true;
}

void SequenceCore::Kill() {
  TweenCore::Kill();
  for (auto& item : items_) {
    if (item.tween) item.tween->Kill();
  }
}

bool SequenceCore::Startup() {
  // Forward and Backward rely on this order; items with equal starts keep the order in which they
  // were added.
  std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.start < b.start; });
  return true;
}

bool SequenceCore::Forward(double from, double to, bool fire, uint32_t epoch) {
  for (auto& item : items_) {
    if (!item.tween) {
      // The window excludes from and includes to. A callback at 1 fires when to is 0.9999999, and
      // the next step from there does not fire it again.
      if (fire && item.callback && from + kTimeEpsilon < item.start && item.start <= to + kTimeEpsilon) {
        item.callback();
        // A callback may kill or move this sequence, so the walk stops once the epoch has changed.
        if (Interrupted(epoch)) return false;
      }
      continue;
    }
    if (item.start > to + kTimeEpsilon) continue;
    TweenCore& child = *item.tween;
    const double target = std::clamp(to - item.start, 0.0, child.FullDuration());
    // A child that has not started is sent even to 0, so that it starts up.
    if (!child.startedUp() || target > child.position()) {
      child.Goto(target, fire);
      if (Interrupted(epoch)) return false;
    }
  }
  return true;
}

bool SequenceCore::Backward(double from, double to, bool fire, uint32_t epoch) {
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    if (!it->tween) {
      // The mirrored window includes to and excludes from, so a callback at the turning point of a
      // Yoyo, already fired going forward, does not fire again.
      if (fire && it->callback && to - kTimeEpsilon <= it->start && it->start < from - kTimeEpsilon) {
        it->callback();
        if (Interrupted(epoch)) return false;
      }
      continue;
    }
    TweenCore& child = *it->tween;
    if (!child.startedUp()) continue;
    const double target = std::clamp(to - it->start, 0.0, child.FullDuration());
    if (target < child.position()) {
      child.Goto(target, fire);
      if (Interrupted(epoch)) return false;
    }
  }
  return true;
}

void SequenceCore::ApplyLoop(int loop, double loopTime, bool fire) {
  const uint32_t epoch = epoch_;
  // Odd Yoyo loops run in reverse: with a duration of 3, loop time 1 is local time 2.
  const double local = (loopType == LoopType::Yoyo && loop % 2 == 1) ? duration_ - loopTime : loopTime;
  const double from = local_;
  bool whole = true;
  if (local > from)
    whole = Forward(from, local, fire, epoch);
  else if (local < from)
    whole = Backward(from, local, fire, epoch);
  // After an interruption local_ is left alone, since this walk no longer decides the position.
  if (whole) local_ = local;
}

void SequenceCore::WrapLoop(int finishedLoop) {
  (void)finishedLoop;
  if (loopType == LoopType::Yoyo) return;  // the next loop plays back from the end
  const uint32_t epoch = epoch_;
  // Children are rewound without firing callbacks. The -1 lies before the timeline, so a callback
  // at 0 falls inside the next loop's first window.
  if (Backward(local_, 0, false, epoch)) local_ = -1;
}

}  // namespace engine
