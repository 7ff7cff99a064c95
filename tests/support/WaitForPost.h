#pragma once
// Waiting for another thread's hand-over to the main thread, for tests of asynchronous paths.

#include <chrono>

#include "engine/thread/MainThreadQueue.h"

namespace engine::test {

// Blocks (with a generous limit) until another thread has posted count actions to the queue; false when
// it never did.
inline bool WaitForPost(const MainThreadQueue& queue, size_t count = 1) {
  return queue.WaitForPending(count, std::chrono::seconds(30));
}

}  // namespace engine::test
