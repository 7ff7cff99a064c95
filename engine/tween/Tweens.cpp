/*
 * Owns the tweens that play on their own and advances them once per Tween phase. Killing only
 * marks a core; the list is swept at the end of the pass, so indexes stay valid while callbacks
 * run. Add and NewSequence return weak handles to the cores they store.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "engine/tween/SequenceCore.h"

namespace engine {

Tweens::Tweens() { Engine::Current().SubscribePhase(FramePhase::Tween, this); }

Tween Tweens::Add(std::shared_ptr<TweenCore> core) {
  Tween handle(core);
  tweens_.push_back(std::move(core));
  return handle;
}

Sequence Tweens::NewSequence() {
  auto core = std::make_shared<SequenceCore>();
  Sequence handle(core);
  Instance().tweens_.push_back(std::move(core));
  return handle;
}

void Tweens::OnPhase(FramePhase phase) {
  if (phase != FramePhase::Tween) return;
  const double scaled = Time::deltaTime();
  const double unscaled = Time::unscaledDeltaTime();
  // Tweens added by callbacks during the pass land past n and start next frame.
  const size_t n = tweens_.size();
  for (size_t i = 0; i < n; ++i) {
    std::shared_ptr<TweenCore> t = tweens_[i];  // kept alive even if a callback reshapes the list
    if (t->killed() || t->nested || !t->playing || t->complete()) continue;
    if (t->TargetGone()) {
      t->Kill();
      continue;
    }
    const double dt = t->unscaled ? unscaled : scaled;
    // With no time passing, a tween that has not started up still gets one Goto, so one without a
    // delay applies its first values even while time is paused.
    if (dt <= 0 && t->startedUp()) continue;
    t->Goto(t->position() + dt, true);
    if (t->complete() && t->autoKill && !t->nested) t->Kill();
  }
  // Nested tweens leave this list too, as their sequence drives them from then on.
  std::erase_if(tweens_, [](const std::shared_ptr<TweenCore>& t) { return t->killed() || t->nested; });
}

int Tweens::KillWhere(const std::function<bool(const TweenCore&)>& match, bool complete) {
  // Gather first: completing one may run callbacks that add or kill others.
  std::vector<std::shared_ptr<TweenCore>> found;
  for (const auto& t : tweens_) {
    if (!t->killed() && !t->nested && match(*t)) found.push_back(t);
  }
  int count = 0;
  for (auto& t : found) {
    // An earlier Finish may have killed this one through a callback; it is then left out of the
    // count.
    if (t->killed()) continue;
    if (complete) t->Finish();
    t->Kill();
    ++count;
  }
  return count;
}

int Tweens::Kill(const Object* target, bool complete) {
  // Without this, null would match every tween that has no target.
  if (target == nullptr) return 0;
  return Instance().KillWhere([target](const TweenCore& t) { return t.target() == target; }, complete);
}

int Tweens::Kill(std::string_view id, bool complete) {
  // Tweens without an id never match, even when the id asked for is empty.
  return Instance().KillWhere([id](const TweenCore& t) { return !t.id.empty() && t.id == id; }, complete);
}

int Tweens::KillAll(bool complete) {
  return Instance().KillWhere([](const TweenCore&) { return true; }, complete);
}

// Skips killed cores still waiting for the sweep, but counts paused tweens and finished ones kept
// by turning auto-kill off.
size_t Tweens::ActiveCount() const {
  return static_cast<size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->killed() && !t->nested; }));
}

}  // namespace engine
