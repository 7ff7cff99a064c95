/*
 * Implements the points where routines suspend. Control passes straight between a parent and its
 * sub-routine, while a wait only records its kind and deadline in the promise of the suspended
 * coroutine. RoutineScheduler follows the child links from the root to that innermost promise and
 * decides from it when to resume.
 */
#include "engine/routines/Routine.h"

#include <exception>

#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "engine/routines/RoutineScheduler.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
  try {
    // Rethrown only to reach the exception's type. It ends here, so an awaiting parent carries on
    // as if the sub-routine had returned.
    throw;
  } catch (const std::exception& e) {
    Log::Error("Routine ended by an exception: {}", e.what());
  } catch (...) {
    Log::Error("Routine ended by an unknown exception");
  }
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  Handle parent = h.promise().parent;
  if (parent) {
    // Unlinked before the parent resumes, or the scheduler's walk to the innermost coroutine would
    // end at a finished child.
    parent.promise().child = {};
    return parent;
  }
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::SubAwaiter::await_suspend(Handle parent) noexcept {
  Handle child = routine.handle();
  child.promise().parent = parent;
  // The child shares the root's entry id, so an end-of-frame or signal wait inside it still finds
  // the right entry.
  child.promise().entryId = parent.promise().entryId;
  child.promise().scheduler = parent.promise().scheduler;
  parent.promise().child = child;
  return child;
}

bool RoutineHandle::IsRunning() const {
  Engine* e = Engine::CurrentOrNull();
  return id_ != 0 && e != nullptr && e->routines().IsRunning(id_);
}

void RoutineHandle::Stop() {
  if (Engine* e = Engine::CurrentOrNull(); e != nullptr && id_ != 0) e->routines().Stop(id_);
}

bool WaitAwaiter::await_ready() const {
  if (kind == RoutineWait::Until) return !predicate || predicate();
  return false;
}

void WaitAwaiter::await_suspend(Routine::Handle h) {
  auto& p = h.promise();
  TimeState& t = Engine::Current().time();
  p.wait = kind;
  p.frame = t.frameCount;
  switch (kind) {
    case RoutineWait::Seconds:
      p.until = t.time + seconds;
      break;
    case RoutineWait::Realtime:
      p.until = t.realtime + seconds;
      break;
    case RoutineWait::Until:
      p.predicate = std::move(predicate);
      break;
    case RoutineWait::EndOfFrame:
      if (p.scheduler != nullptr) p.scheduler->QueueEndOfFrame(p.entryId);
      break;
    default:
      break;
  }
}

WaitAwaiter Wait(double seconds) { return {RoutineWait::Seconds, seconds, {}}; }
WaitAwaiter WaitRealtime(double seconds) { return {RoutineWait::Realtime, seconds, {}}; }
WaitAwaiter NextFrame() { return {RoutineWait::NextFrame, 0, {}}; }
WaitAwaiter EndOfFrame() { return {RoutineWait::EndOfFrame, 0, {}}; }

}  // namespace engine
