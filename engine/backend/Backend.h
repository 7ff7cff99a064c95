#pragma once
// What the app's run loop drives, with or without a window (the engine exists first):
//   backend.Init(options); while (!engine.quitRequested()) { backend.PollEvents(); engine.RunFrame();
//   backend.Present(); } backend.Shutdown();
// PollEvents turns window and input events into engine calls (quit, application pause) and pointer
// events for the EventSystem; Present shows the frame's draw list, writes a requested screenshot and
// keeps the target frame rate. Screenshots are always drawn at the reference resolution through the
// software renderer, so they look the same with and without a window.

#include <functional>
#include <string>

#include "engine/math/Vector.h"

namespace engine {

struct BackendOptions {
  std::string title = "Dunecrawl";
  Color background = Color::Black();  // under everything drawn
  int targetFrameRate = 60;           // 0 or less: no waiting between frames
};

class Backend {
 public:
  virtual ~Backend() = default;

  // False, with the reason logged, when the backend cannot run.
  virtual bool Init(const BackendOptions& options) = 0;
  virtual void PollEvents() = 0;
  virtual void Present() = 0;
  virtual void Shutdown() = 0;

  void SetTargetFrameRate(int framesPerSecond) { options_.targetFrameRate = framesPerSecond; }
  int targetFrameRate() const { return options_.targetFrameRate; }
  // Writes the frame shown by the next Present to path; done(ok) runs after the attempt.
  void RequestScreenshot(std::string path, std::function<void(bool)> done = {});

 protected:
  void WriteRequestedScreenshot();

  BackendOptions options_;

 private:
  std::string screenshotPath_;
  std::function<void(bool)> screenshotDone_;
};

}  // namespace engine
