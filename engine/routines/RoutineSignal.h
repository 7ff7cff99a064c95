#pragma once
// A one-shot event a routine waits for. Fire resumes the waiting routine at once, inside the call that
// fires it, so a step that follows an event (a popup's close, a tween's end) runs in the same frame and
// order as a callback would. Fired while nothing waits, the signal stays fired and the next co_await goes
// straight on; each wait takes the fire it ends with.
//
// Trigger hands out a callable for code that knows nothing of routines. It holds the signal weakly: once
// the signal is gone (its routine's frame was freed) or its routine was stopped, calling it does nothing.
// So a callback of an earlier owner's routine can never move a later one.
//
//   engine::RoutineSignal closed;
//   OpenPopup(closed.Trigger());
//   co_await closed;

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/routines/Routine.h"

namespace engine {

class RoutineSignal final {
 public:
  RoutineSignal();

  void Fire();
  bool Fired() const { return state_->fired; }
  std::function<void()> Trigger() const;

  struct Awaiter {
    RoutineSignal& signal;
    bool await_ready() const;
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() & { return {*this}; }
  void operator co_await() && = delete;

 private:
  struct State {
    bool fired = false;
    uint64_t entry = 0;  // the waiting routine, 0 while none waits
    Routine::Handle leaf;
  };
  static void Fire(State& state);

  std::shared_ptr<State> state_;
};

}  // namespace engine
