// The background writer: jobs run off the caller's thread, one at a time and in the order posted; Flush
// and the destructor wait for them. A job that must be held back waits on a gate the test opens, so
// nothing here depends on timing.

#include <gtest/gtest.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/log/Log.h"
#include "engine/thread/BackgroundWriter.h"

namespace engine {
namespace {

// Holds a job until the test opens it, and tells the test when the job has reached it.
class Gate final {
 public:
  void Pass() {
    std::unique_lock lock(mutex_);
    reached_ = true;
    changed_.notify_all();
    changed_.wait(lock, [&] { return open_; });
  }
  void WaitUntilReached() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return reached_; });
  }
  void Open() {
    std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool reached_ = false;
  bool open_ = false;
};

// What the jobs did, in the order they did it.
class Journal final {
 public:
  void Note(int n) {
    std::lock_guard lock(mutex_);
    entries_.push_back(n);
  }
  std::vector<int> entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<int> entries_;
};

TEST(BackgroundWriter, RunsJobsOffTheCallersThreadInTheOrderPosted) {
  BackgroundWriter writer("test");
  Journal journal;
  std::vector<std::thread::id> threads(50);
  for (int n = 0; n < 50; ++n) {
    writer.Post([&, n] {
      threads[static_cast<size_t>(n)] = std::this_thread::get_id();
      journal.Note(n);
    });
  }
  writer.Flush();
  std::vector<int> expected;
  for (int n = 0; n < 50; ++n) expected.push_back(n);
  EXPECT_EQ(journal.entries(), expected) << "a later write must never land before an earlier one";
  for (const std::thread::id& id : threads) {
    EXPECT_NE(id, std::this_thread::get_id()) << "the blocking work must leave the caller's thread";
    EXPECT_EQ(id, threads[0]) << "one writer thread";
  }
  EXPECT_EQ(writer.Pending(), 0u);
}

TEST(BackgroundWriter, FlushWaitsForTheJobsPostedBeforeIt) {
  BackgroundWriter writer("test");
  Journal journal;
  Gate gate;
  writer.Post([&] {
    gate.Pass();
    journal.Note(1);
  });
  writer.Post([&] { journal.Note(2); });
  gate.WaitUntilReached();
  EXPECT_EQ(writer.Pending(), 2u) << "the held job and the one behind it";
  EXPECT_TRUE(journal.entries().empty());

  std::thread opener([&] { gate.Open(); });
  writer.Flush();
  opener.join();
  EXPECT_EQ(journal.entries(), (std::vector<int>{1, 2}));
  EXPECT_EQ(writer.Pending(), 0u);
}

TEST(BackgroundWriter, GoingAwayFinishesEveryJobStillQueued) {
  Journal journal;
  Gate gate;
  {
    BackgroundWriter writer("test");
    writer.Post([&] {
      gate.Pass();
      journal.Note(1);
    });
    for (int n = 2; n <= 4; ++n) writer.Post([&, n] { journal.Note(n); });
    gate.WaitUntilReached();
    gate.Open();
  }
  EXPECT_EQ(journal.entries(), (std::vector<int>{1, 2, 3, 4})) << "exit must wait for the last write";
}

TEST(BackgroundWriter, AJobThatThrowsIsLoggedAndTheNextOneRuns) {
  LogCapture log;
  BackgroundWriter writer("SaveWriter");
  Journal journal;
  writer.Post([] { throw std::runtime_error("disk gone"); });
  writer.Post([&] { journal.Note(2); });
  writer.Flush();
  EXPECT_EQ(journal.entries(), (std::vector<int>{2}));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "SaveWriter: a write failed with an exception: disk gone"));
}

TEST(BackgroundWriter, AJobThatFlushesItsOwnWriterIsToldSoInsteadOfWaitingForever) {
  LogCapture log;
  BackgroundWriter writer("test");
  writer.Post([&] { writer.Flush(); });
  writer.Flush();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "waited for its own writer"));
}

TEST(BackgroundWriter, AWriterThatNeverGotAJobFlushesAndGoesAwayAtOnce) {
  BackgroundWriter writer("test");
  writer.Flush();
  EXPECT_EQ(writer.Pending(), 0u);
}

}  // namespace
}  // namespace engine
