/*
 * Links an event to the one routine waiting for it through a shared State: await_suspend stores
 * the entry id and coroutine handle there, and Fire hands both to the scheduler or, with no
 * waiter, sets the fired flag.
 */
#include "engine/routines/RoutineSignal.h"

#include <utility>

#include "engine/objects/Engine.h"
#include "engine/routines/RoutineScheduler.h"

namespace engine {

RoutineSignal::RoutineSignal() : state_(std::make_shared<State>()) {}

void RoutineSignal::Fire() { Fire(*state_); }

void RoutineSignal::Fire(State& state) {
  if (state.entry == 0) {
    state.fired = true;
    return;
  }
  // Emptied before the resume, because the routine may await this signal again while it runs, and
  // that new registration must stay.
  const uint64_t entry = std::exchange(state.entry, 0);
  const Routine::Handle leaf = std::exchange(state.leaf, {});
  if (Engine* current = Engine::CurrentOrNull()) current->routines().ResumeSignalled(entry, leaf);
}

std::function<void()> RoutineSignal::Trigger() const {
  return [weak = std::weak_ptr<State>(state_)] {
    if (std::shared_ptr<State> state = weak.lock()) Fire(*state);
  };
}

bool RoutineSignal::Awaiter::await_ready() const {
  State& state = *signal.state_;
  if (!state.fired) return false;
  state.fired = false;
  return true;
}

void RoutineSignal::Awaiter::await_suspend(Routine::Handle h) {
  auto& promise = h.promise();
  promise.wait = RoutineWait::Signalled;
  promise.frame = Engine::Current().time().frameCount;
  State& state = *signal.state_;
  state.entry = promise.entryId;
  state.leaf = h;
}

}  // namespace engine
