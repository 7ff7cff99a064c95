#pragma once
// Hands work from other threads (outside services, downloads) to the main thread, where the engine
// drains it once a frame. Post is safe from any thread; Drain runs on the main thread only.
//
// A thread that may outlive the queue (a detached reader stuck on a slow file system) posts through a
// Sender instead: once the queue is gone, what it posts is dropped. WaitForPending blocks until other
// threads have posted, for a caller with nothing to do before then (the tests of asynchronous paths wait
// on it instead of sleeping).

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue final {
  struct State {
    std::mutex mutex;
    std::condition_variable posted;
    std::vector<std::function<void()>> pending;

    void Post(std::function<void()> action) {
      {
        std::lock_guard lock(mutex);
        pending.push_back(std::move(action));
      }
      posted.notify_all();
    }
  };

 public:
  // Copyable and safe to keep on any thread; posts nothing once its queue has been destroyed.
  class Sender final {
   public:
    void Post(std::function<void()> action) const {
      if (auto state = state_.lock()) state->Post(std::move(action));
    }

   private:
    friend class MainThreadQueue;
    explicit Sender(std::weak_ptr<State> state) : state_(std::move(state)) {}
    std::weak_ptr<State> state_;
  };

  void Post(std::function<void()> action) { state_->Post(std::move(action)); }
  Sender sender() const { return Sender(state_); }

  // Runs what was posted before this call; work posted while draining waits for the next frame.
  void Drain() {
    std::vector<std::function<void()>> batch;
    {
      std::lock_guard lock(state_->mutex);
      batch.swap(state_->pending);
    }
    for (auto& a : batch) a();
  }

  size_t PendingCount() const {
    std::lock_guard lock(state_->mutex);
    return state_->pending.size();
  }

  // Blocks until at least count actions are pending, or limit has passed; true when they are.
  bool WaitForPending(size_t count, std::chrono::steady_clock::duration limit) const {
    std::unique_lock lock(state_->mutex);
    return state_->posted.wait_for(lock, limit, [&] { return state_->pending.size() >= count; });
  }

 private:
  // Shared with the Senders, which may still hold it for a moment after the queue has gone.
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine
