/*
 * Runs frames until the engine quits, the host declines or the budget is used up, stepping by a
 * fixed delta or by the real clock.
 */
#include "engine/objects/RunLoop.h"

#include <chrono>
#include <thread>

#include "engine/objects/Engine.h"

namespace engine {

int64_t RunLoop::Run(Engine& engine, const RunOptions& options, FrameHost* host) {
  FrameHost none;
  FrameHost& h = host != nullptr ? *host : none;
  const bool fixed = options.fixedDelta > 0;
  if (!fixed) engine.SetClock(std::make_unique<RealClock>());
  const bool pace = !fixed && options.targetFrameRate > 0;
  // The 60 only avoids a division by zero; without pacing the period is unused.
  const auto framePeriod = std::chrono::duration<double>(1.0 / (pace ? options.targetFrameRate : 60));
  auto nextFrame = std::chrono::steady_clock::now();
  int64_t frames = 0;
  while (!engine.quitRequested() && (options.maxFrames < 0 || frames < options.maxFrames)) {
    // Ending here skips the frame entirely: it is neither counted nor passed to EndFrame.
    if (!h.BeginFrame()) break;
    if (fixed)
      engine.StepFrame(options.fixedDelta);
    else
      engine.RunFrame();
    h.EndFrame();
    ++frames;
    if (pace) {
      // Real-time runs keep to the frame rate instead of spinning.
      nextFrame += std::chrono::duration_cast<std::chrono::steady_clock::duration>(framePeriod);
      auto now = std::chrono::steady_clock::now();
      // A late frame moves the deadline to now, so lost time is not made up by a burst of unpaced
      // frames.
      if (nextFrame > now)
        std::this_thread::sleep_until(nextFrame);
      else
        nextFrame = now;
    }
  }
  return frames;
}

}  // namespace engine
