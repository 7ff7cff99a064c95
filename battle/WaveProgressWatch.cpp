/*
 * Compares each frame's sample with the one before and adds up the time in which nothing moved.
 */
#include "battle/WaveProgressWatch.h"

#include <algorithm>

namespace Quorvane {

void WaveProgressWatch::Start() {
  running_ = true;
  first_ = true;
  idle_ = 0;
  longest_ = 0;
}

bool WaveProgressWatch::Step(float dt, const Sample& now) {
  if (!running_) return false;
  const bool counts = first_ || now.toSpawn != last_.toSpawn || now.building != last_.building ||
                      now.alive != last_.alive || now.kills != last_.kills;
  first_ = false;
  last_ = now;
  if (counts) {
    lowest_ = now.health;
    idle_ = 0;
    return false;
  }
  // With a lowest of 80, a crowd healed to 95 and hit down to 85 has made no progress; only
  // falling below 80 resets the timer.
  if (now.health < lowest_) {
    lowest_ = now.health;
    idle_ = 0;
    return false;
  }
  idle_ += std::max(dt, 0.0f);
  longest_ = std::max(longest_, idle_);
  return idle_ >= kNoProgressSeconds;
}

}  // namespace Quorvane
