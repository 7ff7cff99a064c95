/*
 * Walks the kept-across-loads scene and then the others in the manager's order, calling the
 * visitor for each active graphic under an enabled canvas. Nothing is stored between walks: the
 * state is built on the way down and passed by value, so what one object changes reaches its
 * descendants but not its siblings.
 */
#include "engine/ui/CanvasWalker.h"

#include <algorithm>

#include "engine/assets/Scene.h"
#include "engine/assets/SceneManager.h"
#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

// inCanvas: whether an enabled canvas lies above (graphics outside canvases are not UI).
void Visit(GameObject* o, CanvasState state, bool inCanvas, const CanvasWalker::Visitor& visit) {
  if (!o->activeInHierarchy()) return;
  if (auto* canvas = o->GetComponent<Canvas>()) {
    if (!canvas->enabled()) return;  // a disabled canvas hides what it holds
    // The outermost canvas alone sets the pass and worldSpace; one below it can change just the
    // layer and order, and only when it overrides sorting.
    if (!inCanvas) {
      state.pass = canvas->renderMode() == RenderMode::ScreenSpaceOverlay ? 1 : 0;
      state.worldSpace = canvas->renderMode() == RenderMode::WorldSpace;
      state.sortingLayer = canvas->sortingLayerIndex();
      state.sortingOrder = canvas->sortingOrder;
    } else if (canvas->overrideSorting) {
      state.sortingLayer = canvas->sortingLayerIndex();
      state.sortingOrder = canvas->sortingOrder;
    }
    inCanvas = true;
  }
  // Groups are applied in a loop of their own before the graphics, so a group also affects
  // graphics on its own object, whatever the component order. Groups above the outermost canvas
  // count too, since entering a canvas leaves alpha and the flags as they are.
  for (const auto& c : o->components()) {
    auto* group = dynamic_cast<CanvasGroup*>(c.get());
    if (group == nullptr || !group->enabled() || group->IsDestroyRequested()) continue;
    state.alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
    state.interactable = state.interactable && group->interactable;
    state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
  }
  if (inCanvas) {
    for (const auto& c : o->components()) {
      auto* graphic = dynamic_cast<Graphic*>(c.get());
      if (graphic != nullptr && graphic->isActiveAndEnabled()) visit(*graphic, state);
    }
  }
  for (GameObject* child : o->children()) Visit(child, state, inCanvas, visit);
}

void VisitScene(const Scene* scene, const CanvasWalker::Visitor& visit) {
  if (scene == nullptr) return;
  for (GameObject* root : scene->rootObjects()) Visit(root, CanvasState{}, false, visit);
}

}  // namespace

void CanvasWalker::Walk(const Visitor& visit) {
  SceneManager& scenes = Engine::Current().scenes();
  VisitScene(scenes.dontDestroyOnLoadScene(), visit);
  for (const auto& scene : scenes.scenes()) VisitScene(scene.get(), visit);
}

}  // namespace engine
