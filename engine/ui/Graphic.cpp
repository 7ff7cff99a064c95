/*
 * Gives UI elements their shared behaviour: a rectangle, a pointer test, a report to the canvas
 * registry and a base draw command. Awake makes sure of the rectangle, and enabling, disabling, a
 * changed raycast flag or a load reports the object to CanvasRegistry. Derived types call
 * BaseCommand from Emit and add what is their own.
 */
#include "engine/ui/Graphic.h"

#include <cmath>

#include "engine/objects/Fields.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return RectTransform::Of(transform()); }

bool Graphic::Raycast(Vec2 screenPoint) const {
  RectTransform* rt = rectTransform();
  return rt != nullptr && rt->ContainsScreenPoint(screenPoint);
}

bool Graphic::Raycast(Vec2 screenPoint, const CanvasState& state) const {
  if (!state.worldSpace) return Raycast(screenPoint);
  const Camera* camera = state.camera;
  if (camera == nullptr) return false;
  const Vec3 world = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
  return Raycast(world.xy());
}

void Graphic::Awake() { RectTransform::Require(gameObject()); }
void Graphic::OnEnable() { CanvasRegistry::ReportContent(gameObject()); }
void Graphic::OnDisable() { CanvasRegistry::ReportContent(gameObject()); }

const Selectable* Graphic::stateSource() const { return stateSource_.Get(); }
void Graphic::SetStateSource(Selectable* source) { stateSource_ = source; }

void Graphic::SetRaycastTarget(bool on) {
  if (on == raycastTarget_) return;
  raycastTarget_ = on;
  // A disabled graphic needs no report now, as OnEnable makes one later.
  if (isActiveAndEnabled()) CanvasRegistry::ReportContent(gameObject());
}

DrawCommand Graphic::BaseCommand(const CanvasState& state) const {
  DrawCommand cmd;
  cmd.pass = state.pass;
  cmd.sortingLayer = state.sortingLayer;
  cmd.sortingOrder = state.sortingOrder;
  cmd.color = color;
  // The control's tint is multiplied in before the group alpha: alpha 1 with a tint alpha of 0.5
  // and a group alpha of 0.5 ends at 0.25.
  if (const Selectable* source = stateSource_.Get(); source != nullptr && !source->IsInteractable()) {
    const Color tint = source->disabledColor;
    cmd.color = {cmd.color.r * tint.r, cmd.color.g * tint.g, cmd.color.b * tint.b, cmd.color.a * tint.a};
  }
  cmd.color.a *= state.alpha;
  if (RectTransform* rt = rectTransform()) {
    Rect local = rt->rect();
    // The local origin is the pivot, so the rectangle's centre is transformed instead.
    Vec3 centre = rt->TransformPoint(Vec3{local.center().x, local.center().y, 0});
    Vec3 scale = rt->lossyScale();
    // Sizes stay positive and the sign goes into the flips: a width of 50 at scale -2 gives 100
    // with flipX set.
    float w = local.width * std::fabs(scale.x), h = local.height * std::fabs(scale.y);
    cmd.rect = {centre.x - w / 2, centre.y - h / 2, w, h};
    cmd.rotation = rt->rotationZ();
    cmd.flipX = scale.x < 0;
    cmd.flipY = scale.y < 0;
    if (state.worldSpace) {
      // World-space canvases follow the camera: world units become reference pixels.
      const Camera* camera = state.camera;
      if (camera == nullptr) {
        cmd.color.a = 0;
        return cmd;
      }
      const Vec3 screen = camera->WorldToScreenPoint(centre);
      const float ppu = camera->pixelsPerUnit();
      cmd.rect = {screen.x - w * ppu / 2, screen.y - h * ppu / 2, w * ppu, h * ppu};
    }
  }
  return cmd;
}

void Graphic::Bind(Fields& f) {
  f("color", color)("raycastTarget", raycastTarget_);
  // Reading writes raycastTarget_ directly, past SetRaycastTarget, so the registry is told here.
  if (f.mode() == Fields::Mode::Read && isActiveAndEnabled()) CanvasRegistry::ReportContent(gameObject());
}

}  // namespace engine
