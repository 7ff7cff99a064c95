/*
 * Holds a single pending screenshot request until WriteRequestedScreenshot carries it out; a
 * request made before then replaces the one waiting.
 */
#include "engine/backend/Backend.h"

#include "engine/backend/Screenshot.h"

namespace engine {

void Backend::RequestScreenshot(std::string path, std::function<void(bool)> done) {
  screenshotPath_ = std::move(path);
  screenshotDone_ = std::move(done);
}

void Backend::WriteRequestedScreenshot() {
  if (screenshotPath_.empty()) return;
  // The request is emptied before the write, so one made from inside done is kept for the next
  // call.
  const std::string path = std::move(screenshotPath_);
  auto done = std::move(screenshotDone_);
  screenshotPath_.clear();
  screenshotDone_ = nullptr;
  const bool ok = Screenshot::Write(path, options_.background);
  if (done) done(ok);
}

}  // namespace engine
