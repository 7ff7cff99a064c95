#pragma once
// A wall clock that reads the clock driving the frames, for tests in which stepping frames stands for
// real time passing (a service's time-out runs out as the frames advance). Tests of the difference
// between the two set a ManualClock as the wall clock instead.

#include <memory>

#include "engine/objects/Engine.h"
#include "engine/time/Clock.h"

namespace engine::test {

class FrameWallClock final : public Clock {
 public:
  explicit FrameWallClock(const Engine& engine) : engine_(engine) {}
  double Now() const override { return engine_.clock().Now(); }

  // Makes engine's wall clock follow its frames.
  static void Install(Engine& engine) { engine.SetWallClock(std::make_unique<FrameWallClock>(engine)); }

 private:
  const Engine& engine_;
};

}  // namespace engine::test
