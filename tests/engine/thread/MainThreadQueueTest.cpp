/*
 * Posts work to a queue, directly and through a sender on another thread, and checks that it runs
 * only when Drain is called. It also covers waiting for a number of posts and a sender that
 * outlives the queue.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "engine/thread/MainThreadQueue.h"

namespace engine {
namespace {

TEST(MainThreadQueue, DrainRunsWhatWasPostedInOrderAndLeavesLaterPostsForTheNextFrame) {
  MainThreadQueue queue;
  std::vector<int> ran;
  queue.Post([&] { ran.push_back(1); });
  queue.Post([&] {
    ran.push_back(2);
    queue.Post([&] { ran.push_back(3); });
  });
  queue.Drain();
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  EXPECT_EQ(queue.PendingCount(), 1u) << "work posted while draining waits for the next drain";
  queue.Drain();
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST(MainThreadQueue, WaitForPendingWakesWhenAnotherThreadHasPosted) {
  MainThreadQueue queue;
  EXPECT_FALSE(queue.WaitForPending(1, std::chrono::seconds(0))) << "nothing is posted yet";
  std::thread worker([sender = queue.sender()] {
    sender.Post([] {});
    sender.Post([] {});
  });
  // Asks for both posts, so waking after the first is not enough. The 30 s are only an upper bound
  // against hanging.
  EXPECT_TRUE(queue.WaitForPending(2, std::chrono::seconds(30)));
  worker.join();
  EXPECT_EQ(queue.PendingCount(), 2u);
}

TEST(MainThreadQueue, ASenderThatOutlivesItsQueuePostsNothing) {
  auto queue = std::make_unique<MainThreadQueue>();
  const MainThreadQueue::Sender sender = queue->sender();
  auto token = std::make_shared<int>(0);
  sender.Post([token] {});
  EXPECT_EQ(queue->PendingCount(), 1u);
  queue.reset();
  sender.Post([token] {});
  // Both lambdas held a copy of token: the first went with the queue, the second with the refused
  // post.
  EXPECT_EQ(token.use_count(), 1) << "the dropped posts release what they hold";
}

}  // namespace
}  // namespace engine
