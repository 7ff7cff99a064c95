#pragma once
// Runs a service routine in a throw-away world: an assets folder, an engine on it and a host object.
// RunToEnd steps frames in which no time passes, so it waits (generously) only for another thread's
// hand-over and never lets a routine's own time-out run out.

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/routines/Routine.h"
#include "tests/support/TempAssets.h"

namespace Quorvane::test {

class RoutineHost : public engine::Component {};

struct RoutineWorld {
  engine::test::TempDir dir;
  engine::Engine engine{engine::EngineOptions{dir.str(), 0}};
  RoutineHost* host = engine::GameObject::Create("GameRoot")->AddComponent<RoutineHost>();

  engine::RoutineHandle Start(engine::Routine routine) { return host->StartRoutine(std::move(routine)); }

  bool RunToEnd(engine::RoutineHandle handle) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (handle.IsRunning()) {
      if (std::chrono::steady_clock::now() > limit) return false;
      engine.StepFrame(0);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
};

}  // namespace Quorvane::test
