#pragma once
// Frame time of the running engine: scaled and unscaled delta, the time scale (0 pauses scaled time),
// scaled game time, real time since start-up and the frame count. Game code reads it through the static
// accessors of Time; the engine advances the TimeState it owns.

#include <cstdint>

namespace engine {

class TimeState final {
 public:
  void BeginFrame(double unscaledDelta, double realSinceStart);
  double maxDeltaTime = 1.0 / 3.0;  // a long stall counts as this much game time, like other engines

  double unscaledDelta = 0;
  double delta = 0;
  double scale = 1;
  double time = 0;
  double unscaledTime = 0;
  double realtime = 0;
  int64_t frameCount = 0;
};

class Time final {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float timeScale();
  // Takes effect from the next frame's delta.
  static void SetTimeScale(float scale);
  static double time();
  static double unscaledTime();
  static double realtimeSinceStartup();
  // Seconds of the engine's wall clock since start-up: real seconds even when a manual clock drives the
  // frames. Waits for an outside service are bounded with it.
  static double wallTimeSinceStartup();
  static int64_t frameCount();
};

}  // namespace engine
