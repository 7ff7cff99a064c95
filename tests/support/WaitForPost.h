#pragma once
// Waiting for another thread's hand-over to the main thread, for tests of asynchronous paths.

#include <chrono>
#include <thread>

#include "engine/thread/MainThreadQueue.h"

namespace engine::test {

// Waits (with a generous limit) until another thread has posted to the queue; false when it never did.
inline bool WaitForPost(const MainThreadQueue& queue, size_t count = 1) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (queue.PendingCount() < count) {
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace engine::test
