#pragma once
// Runs a service routine in a throw-away world: an assets folder, an engine on it and a host object.
// RunToEnd steps frames in which no time passes, so a routine's own time-out never runs out; when a few
// such frames have handed nothing over, it blocks on the main-thread queue until another thread posts
// (with a generous limit) instead of spinning.

#include <chrono>
#include <optional>
#include <string>

#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/routines/Routine.h"
#include "tests/support/FrameWallClock.h"
#include "tests/support/TempAssets.h"

namespace Quorvane::test {

class RoutineHost : public engine::Component {};

struct RoutineWorld {
  RoutineWorld() { engine::test::FrameWallClock::Install(engine); }  // stepped frames stand for real seconds

  engine::test::TempDir dir;
  engine::Engine engine{engine::EngineOptions{dir.str(), 0}};
  RoutineHost* host = engine::GameObject::Create("GameRoot")->AddComponent<RoutineHost>();

  engine::RoutineHandle Start(engine::Routine routine) { return host->StartRoutine(std::move(routine)); }

  // False when the routine still waits after another thread has handed nothing over for 30 s.
  bool RunToEnd(engine::RoutineHandle handle) {
    constexpr int kFramesBeforeWaiting = 3;  // a routine resumes within a frame or two of a hand-over
    int idleFrames = 0;
    while (handle.IsRunning()) {
      const bool handedOver = engine.mainThread().PendingCount() > 0;
      engine.StepFrame(0);
      idleFrames = handedOver ? 0 : idleFrames + 1;
      if (idleFrames >= kFramesBeforeWaiting && handle.IsRunning()) {
        if (!engine.mainThread().WaitForPending(1, std::chrono::seconds(30))) return false;
        idleFrames = 0;
      }
    }
    return true;
  }
};

}  // namespace Quorvane::test
