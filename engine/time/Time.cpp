/*
 * Advances the frame clock once per BeginFrame and lets game code read it through static calls
 * that look up the current engine each time.
 */
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/objects/Engine.h"

namespace engine {

void TimeState::BeginFrame(double dt, double realSinceStart) {
  // A broken delta counts as no time, so the running sums cannot turn into NaN or go backwards.
  if (!std::isfinite(dt) || dt < 0) dt = 0;
  // The cap comes before the scale: with the default cap, 0.5 s at scale 2 gives a delta of 2/3 s.
  // unscaledTime adds the capped value too, so it falls behind realtime after a stall.
  unscaledDelta = std::min(dt, maxDeltaTime);
  delta = unscaledDelta * scale;
  time += delta;
  unscaledTime += unscaledDelta;
  realtime = realSinceStart;
  ++frameCount;
}

float Time::deltaTime() { return static_cast<float>(Engine::Current().time().delta); }
float Time::unscaledDeltaTime() { return static_cast<float>(Engine::Current().time().unscaledDelta); }
float Time::timeScale() { return static_cast<float>(Engine::Current().time().scale); }
void Time::SetTimeScale(float scale) {
  if (!std::isfinite(scale) || scale < 0) {
    Log::Warning("Time: time scale {} is not valid; kept {}", scale, Engine::Current().time().scale);
    return;
  }
  Engine::Current().time().scale = scale;
}
double Time::time() { return Engine::Current().time().time; }
double Time::unscaledTime() { return Engine::Current().time().unscaledTime; }
double Time::realtimeSinceStartup() { return Engine::Current().time().realtime; }
double Time::wallTimeSinceStartup() { return Engine::Current().WallSeconds(); }
int64_t Time::frameCount() { return Engine::Current().time().frameCount; }

}  // namespace engine
