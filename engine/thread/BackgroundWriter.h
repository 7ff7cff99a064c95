#pragma once
// Runs blocking work (file writes with their fsync) off the frame's thread: one job at a time, in the order
// the jobs were posted, so a later write never lands before an earlier one. The thread starts with the
// first job. Flush blocks until every job posted before it has finished; the destructor finishes what is
// still queued and then stops the thread, so the owner waits for the last write by letting the writer go.
//
// Post and Flush are safe from any thread except the writer's own (a job cannot flush its own writer). A
// job that throws is logged and the writer goes on with the next one.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

class BackgroundWriter final {
 public:
  // name says whose writer it is in log messages.
  explicit BackgroundWriter(std::string name) : name_(std::move(name)) {}
  ~BackgroundWriter();
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;

  void Post(std::function<void()> job);
  void Flush();
  // Jobs posted and not finished yet (the one running included).
  size_t Pending() const;

 private:
  void Run();
  void RunJob(const std::function<void()>& job) const;

  std::string name_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;      // a job was posted, or the writer stops
  std::condition_variable finished_;  // a job finished
  std::deque<std::function<void()>> queue_;
  uint64_t postedCount_ = 0;
  uint64_t finishedCount_ = 0;
  bool stopping_ = false;
  std::thread thread_;  // last: it starts after, and is joined before, everything it uses
};

}  // namespace engine
