/*
 * Runs posted jobs one after another on a single thread that the first Post starts. The mutex
 * guards the queue, the stop flag and two running counts, posted and finished, whose difference is
 * the work still open. The destructor waits until the queue is empty.
 */
#include "engine/thread/BackgroundWriter.h"

#include <exception>

#include "engine/log/Log.h"

namespace engine {

BackgroundWriter::~BackgroundWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void BackgroundWriter::Post(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    if (stopping_) {
      Log::Error("{}: a write was posted while the writer stops; it is not run", name_);
      return;
    }
    queue_.push_back(std::move(job));
    ++postedCount_;
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  }
  wake_.notify_one();
}

void BackgroundWriter::Flush() {
  std::unique_lock lock(mutex_);
  // The running job counts as unfinished until it returns, so waiting for it on its own thread
  // would never end.
  if (thread_.joinable() && std::this_thread::get_id() == thread_.get_id()) {
    Log::Error("{}: a write waited for its own writer; not waited", name_);
    return;
  }
  // Jobs run in posting order, so with 5 posted this waits for the fifth and ignores later ones.
  const uint64_t target = postedCount_;
  finished_.wait(lock, [&] { return finishedCount_ >= target; });
}

size_t BackgroundWriter::Pending() const {
  std::lock_guard lock(mutex_);
  return static_cast<size_t>(postedCount_ - finishedCount_);
}

void BackgroundWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
    // Stopping still finishes the queue: the last save must land.
    if (queue_.empty()) return;
    std::function<void()> job = std::move(queue_.front());
    queue_.pop_front();
    // Released while the job runs, so other threads can post meanwhile.
    lock.unlock();
    RunJob(job);
    lock.lock();
    // Reached after a failed job too, since RunJob swallows exceptions; otherwise Flush would wait
    // forever.
    ++finishedCount_;
    finished_.notify_all();
  }
}

void BackgroundWriter::RunJob(const std::function<void()>& job) const {
  try {
    job();
  } catch (const std::exception& e) {
    Log::Error("{}: a write failed with an exception: {}", name_, e.what());
  } catch (...) {
    Log::Error("{}: a write failed with an unknown exception", name_);
  }
}

}  // namespace engine
