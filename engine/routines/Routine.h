#pragma once
// Routines are C++20 coroutines resumed by the engine once per frame. A routine waits with
//   co_await Wait(seconds)          scaled game time (does not advance while the time scale is 0)
//   co_await WaitRealtime(seconds)  real time
//   co_await NextFrame()            the next frame's routine step
//   co_await EndOfFrame()           after rendering, in the order the waits were registered
//   co_await condition              a named WaitUntil: checked when awaited, then once a frame
//   co_await SomeOtherRoutine()     runs the sub-routine to its end
//   co_await signal                 a RoutineSignal: resumed inside the call that fires it
// Time waits never resume in the frame they began, like a frame-based engine's own waits.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

class RoutineScheduler;

enum class RoutineWait { None, Seconds, Realtime, NextFrame, EndOfFrame, Until, Signalled };

class Routine final {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    RoutineWait wait = RoutineWait::None;
    double until = 0;
    int64_t frame = 0;
    std::function<bool()> predicate;
    Handle parent;
    Handle child;
    uint64_t entryId = 0;
    RoutineScheduler* scheduler = nullptr;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool Valid() const { return static_cast<bool>(handle_); }
  bool Done() const { return !handle_ || handle_.done(); }
  Handle handle() const { return handle_; }

  // co_await on a routine runs it as a sub-routine of the awaiting one.
  struct SubAwaiter;
  SubAwaiter operator co_await() &&;

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

struct Routine::SubAwaiter {
  Routine routine;
  bool await_ready() const noexcept { return routine.Done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const noexcept {}
};

inline Routine::SubAwaiter Routine::operator co_await() && { return SubAwaiter{std::move(*this)}; }

// A weak stop handle to a running routine; harmless once the routine has ended.
class RoutineHandle final {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(uint64_t id) : id_(id) {}
  bool IsRunning() const;
  void Stop();
  uint64_t id() const { return id_; }
  explicit operator bool() const { return IsRunning(); }

 private:
  uint64_t id_ = 0;
};

struct WaitAwaiter {
  RoutineWait kind;
  double seconds = 0;
  std::function<bool()> predicate;
  bool await_ready() const;
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

WaitAwaiter Wait(double seconds);
WaitAwaiter WaitRealtime(double seconds);
WaitAwaiter NextFrame();
WaitAwaiter EndOfFrame();

// A wait until a condition holds. It is declared as a named object and awaited by its name:
//   engine::WaitUntil answered([request] { return request->done; });
//   co_await answered;
// GCC 12 destroys a capturing lambda twice when the lambda is written inside a co_await expression, which
// releases whatever it captured by value twice. Awaiting a temporary WaitUntil does not compile, so the
// condition's lambda is always built outside the co_await. A WaitUntil may be awaited again.
class WaitUntil final {
 public:
  explicit WaitUntil(std::function<bool()> predicate) : predicate_(std::move(predicate)) {}
  WaitAwaiter operator co_await() & { return {RoutineWait::Until, 0, predicate_}; }
  void operator co_await() && = delete;

 private:
  std::function<bool()> predicate_;
};

}  // namespace engine
