#pragma once
// Runs the engine's routines: resumes each once a frame when its wait is over, in the order they were
// started, and the end-of-frame waits after rendering in the order they were registered. Stopped and
// finished routines are freed at fixed points, never while one of them is running.

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"

namespace engine {

class Component;

class RoutineScheduler final {
 public:
  RoutineHandle Start(Component* owner, Routine routine);
  void Stop(uint64_t id);
  bool IsRunning(uint64_t id) const;
  void StopAllFor(const Component* owner);
  // Resumes the routine at once when its innermost step still waits for a signal at leaf; a stopped
  // routine, or one whose owner is gone, stays as it is.
  void ResumeSignalled(uint64_t id, Routine::Handle leaf);

  // The routine step of the frame.
  void ResumeFrame();
  // The end-of-frame step.
  void ResumeEndOfFrame();
  void QueueEndOfFrame(uint64_t id) { endOfFrame_.push_back(id); }
  size_t RunningCount() const;

  ~RoutineScheduler();

 private:
  struct Entry {
    uint64_t id = 0;
    Ref<Component> owner;
    const Component* ownerRaw = nullptr;
    Routine root;
    bool stopped = false;
  };
  bool Ready(Routine::promise_type& leaf) const;
  void ResumeEntry(Entry& entry);
  void Compact();

  std::vector<std::unique_ptr<Entry>> entries_;
  std::unordered_map<uint64_t, Entry*> byId_;
  std::vector<uint64_t> endOfFrame_;
  int running_ = 0;  // nesting depth of resumes; freeing waits until it is 0
};

}  // namespace engine
