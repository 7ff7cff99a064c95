#pragma once
// The UI's per-engine service: registers, once per engine, the emitter that turns every shown canvas into
// draw commands. Created by the first canvas that wakes (Engine::Current().Service<UiSystem>()).

#include "engine/objects/Engine.h"

namespace engine {

class DrawList;

class UiSystem final : public EngineService {
 public:
  UiSystem();
  // Adds the commands of every shown graphic, in tree order, with its canvas's sorting.
  static void Emit(DrawList& out);
};

}  // namespace engine
