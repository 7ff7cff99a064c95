/*
 * Finds a canvas's place among nested canvases by walking up the parents at each call, and takes
 * the draw pass from the topmost one. Enabling a canvas or setting its render mode fits a
 * screen-space root to the reference resolution; enabling also adds it to CanvasRegistry, and
 * disabling removes it.
 */
#include "engine/ui/Canvas.h"

#include "engine/objects/Engine.h"
#include "engine/objects/Fields.h"
#include "engine/objects/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// The search starts at the parent, so an object's own canvas is not returned, and it passes over
// disabled canvases instead of ending there.
Canvas* EnabledCanvasAbove(const GameObject* object) {
  for (GameObject* o = object->parent(); o != nullptr; o = o->parent()) {
    if (auto* c = o->GetComponent<Canvas>(); c != nullptr && c->enabled()) return c;
  }
  return nullptr;
}
}  // namespace

bool Canvas::isRootCanvas() const { return gameObject() == nullptr || EnabledCanvasAbove(gameObject()) == nullptr; }

Canvas* Canvas::rootCanvas() {
  Canvas* root = this;
  while (root->gameObject() != nullptr) {
    Canvas* up = EnabledCanvasAbove(root->gameObject());
    if (up == nullptr) break;
    root = up;
  }
  return root;
}

int Canvas::sortingLayerIndex() const { return SortingLayerIndex(sortingLayerName); }

int Canvas::drawPass() { return rootCanvas()->renderMode_ == RenderMode::ScreenSpaceOverlay ? 1 : 0; }

void Canvas::SetRenderMode(RenderMode mode) {
  renderMode_ = mode;
  FitRootToScreen();
}

void Canvas::Awake() { RectTransform::Require(gameObject()); }

void Canvas::OnEnable() {
  FitRootToScreen();
  Engine::Current().Service<CanvasRegistry>().AddCanvas(this);
}

void Canvas::OnDisable() {
  // Find() gives null once the engine or the registry is gone, so disabling a canvas during
  // teardown does not ask for the service again.
  if (CanvasRegistry* registry = CanvasRegistry::Find()) registry->RemoveCanvas(this);
}

void Canvas::FitRootToScreen() {
  if (renderMode_ == RenderMode::WorldSpace || gameObject() == nullptr || !isRootCanvas()) return;
  auto* rt = dynamic_cast<RectTransform*>(transform());
  if (rt == nullptr) return;
  // Anchored at the parent's lower-left corner, so the same values also cover the screen when the canvas
  // is later moved under another full-screen canvas.
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({0, 0});
  rt->SetPivot({0.5f, 0.5f});
  rt->SetSizeDelta(kReferenceResolution);
  // With the pivot at the centre, half the resolution, (375, 667), makes the rectangle span (0, 0)
  // to (750, 1334).
  rt->SetAnchoredPosition(kReferenceResolution / 2);
  rt->SetLocalScale(Vec3::One());
  rt->SetLocalEulerAngles({});
}

void Canvas::Bind(Fields& f) {
  f("renderMode", renderMode_)("sortingLayerName", sortingLayerName)("sortingOrder", sortingOrder);
  f("overrideSorting", overrideSorting);
}

}  // namespace engine
