#pragma once
// Hands work from other threads (outside services, downloads) to the main thread, where the engine
// drains it once a frame. Post is safe from any thread; Drain runs on the main thread only.

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue final {
 public:
  void Post(std::function<void()> action) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(action));
  }

  // Runs what was posted before this call; work posted while draining waits for the next frame.
  void Drain() {
    std::vector<std::function<void()>> batch;
    {
      std::lock_guard lock(mutex_);
      batch.swap(pending_);
    }
    for (auto& a : batch) a();
  }

  size_t PendingCount() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
};

}  // namespace engine
