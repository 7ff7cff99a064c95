#pragma once
// Drives the engine frame after frame until the game quits or a frame budget runs out. Headless runs use
// it as it is; a window backend plugs in as the FrameHost (events before the frame, present after it).

#include <cstdint>

namespace engine {

class Engine;

class FrameHost {
 public:
  virtual ~FrameHost() = default;
  // Before each frame: read window and input events. False ends the loop (the window was closed).
  virtual bool BeginFrame() { return true; }
  // After each frame: show what was drawn.
  virtual void EndFrame() {}
};

struct RunOptions {
  int64_t maxFrames = -1;    // < 0: until quit
  double fixedDelta = 0;     // > 0: every frame advances the manual clock by this much, without pacing
  int targetFrameRate = 60;  // pacing of real-time runs; 0 when the host paces itself
};

class RunLoop final {
 public:
  // Returns the number of frames run.
  static int64_t Run(Engine& engine, const RunOptions& options, FrameHost* host = nullptr);
};

}  // namespace engine
