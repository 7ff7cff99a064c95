/*
 * Turns calls on a weak handle into changes on the tween's core. Settings go through core() and
 * are dropped when the tween is dead; play controls go through Control(), which also refuses
 * tweens nested in a sequence. Each call holds a shared pointer while it works, so the core
 * outlives callbacks that run inside it.
 */
#include "engine/tween/Tween.h"

#include "engine/log/Log.h"
#include "engine/tween/TweenCore.h"

namespace engine {

// A killed core can stay in memory until the service sweeps its list, so a successful lock is not
// enough and the killed flag is checked too.
std::shared_ptr<TweenCore> Tween::core() const {
  auto c = core_.lock();
  return c && !c->killed() ? c : nullptr;
}

// Null means either dead, which is silent, or nested, which logs a warning naming the refused
// call.
std::shared_ptr<TweenCore> Tween::Control(const char* what) const {
  auto c = core();
  if (c && c->nested) {
    Log::Warning("Tween: {} on a tween inside a sequence; control the sequence instead", what);
    return nullptr;
  }
  return c;
}

Tween& Tween::SetEase(Ease ease) {
  if (auto c = core()) {
    if (c->IsSequence()) {
      Log::Warning("Tween: a sequence plays its tweens with their own eases; SetEase ignored");
      return *this;
    }
    c->ease = ease;
    // Progress prefers a curve over the ease, so an old curve would hide the new ease.
    c->curve.reset();
  }
  return *this;
}

Tween& Tween::SetEase(AnimationCurve curve) {
  if (auto c = core()) {
    if (c->IsSequence()) {
      Log::Warning("Tween: a sequence plays its tweens with their own eases; SetEase ignored");
      return *this;
    }
    c->curve = std::move(curve);
  }
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (auto c = core()) c->delay = seconds > 0 ? seconds : 0;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (auto c = core()) {
    // Any negative count becomes -1 for endless, and 0 becomes a single play.
    c->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    c->loopType = type;
  }
  return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
  if (auto c = core()) c->unscaled = unscaledTime;
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  if (auto c = core()) c->autoKill = autoKill;
  return *this;
}

Tween& Tween::SetId(std::string id) {
  if (auto c = core()) c->id = std::move(id);
  return *this;
}

Tween& Tween::SetTarget(Object* target) {
  if (auto c = core()) c->SetTarget(target);
  return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
  if (auto c = core()) c->onStart = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  if (auto c = core()) c->onUpdate = std::move(callback);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (auto c = core()) c->onComplete = std::move(callback);
  return *this;
}

void Tween::Play() {
  if (auto c = Control("Play")) {
    // A complete tween stays stopped here; Restart is the way to play it again.
    if (!c->complete()) c->playing = true;
  }
}

void Tween::Pause() {
  if (auto c = Control("Pause")) c->playing = false;
}

void Tween::Restart() {
  if (auto c = Control("Restart")) {
    // Rewind clears the complete flag, without which the service would skip the tween even with
    // playing set.
    c->Rewind();
    c->playing = true;
  }
}

void Tween::Rewind() {
  if (auto c = Control("Rewind")) {
    c->Rewind();
    c->playing = false;
  }
}

void Tween::Kill(bool complete) {
  if (auto c = Control("Kill")) {
    // Finish can run OnComplete, and the Kill after it still ends the tween if that callback
    // restarted it.
    if (complete) c->Finish();
    c->Kill();
  }
}

bool Tween::IsActive() const { return core() != nullptr; }

bool Tween::IsPlaying() const {
  auto c = core();
  return c && c->playing && !c->complete();
}

bool Tween::IsComplete() const {
  auto c = core();
  return c && c->complete();
}

// With a delay of 1 s and three loops of 2 s this gives 7, or 3 without loops.
float Tween::Duration(bool includeLoops) const {
  auto c = core();
  if (!c) return 0;
  return static_cast<float>(includeLoops ? c->FullDuration() : c->delay + c->LoopDuration());
}

std::string Tween::id() const {
  auto c = core();
  return c ? c->id : std::string();
}

}  // namespace engine
