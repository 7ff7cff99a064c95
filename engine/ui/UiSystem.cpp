#include "engine/ui/UiSystem.h"

#include "engine/render/DrawList.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Graphic.h"

namespace engine {

UiSystem::UiSystem() {
  // The emitter holds no pointer to this service, so DrawSources may outlive it safely.
  Engine::Current().Service<DrawSources>().Add([](DrawList& out) { Emit(out); });
}

void UiSystem::Emit(DrawList& out) {
  CanvasWalker::Walk([&out](Graphic& graphic, const CanvasState& state) { graphic.Emit(out, state); });
}

}  // namespace engine
