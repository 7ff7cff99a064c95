/*
 * Keeps a widget at its anchor and turns it on and off. Init has to come first: it reads the
 * canvas mode into isWorld and stores the anchor, and the placement done by UpdatePos and
 * LateUpdate depends on both. isHide records that a hide was asked for, not that the widget is
 * gone, so the object may still be active while its clip plays.
 */
#include "battle/InGameFloatingUI.h"

#include "battle/InGameMode.h"
#include "battle/InGameSystem.h"
#include "core/RootSystemOf.h"
#include "engine/anim/Animator.h"
#include "engine/objects/Fields.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace Quorvane {

namespace {
constexpr const char* kShowState = "Show";
constexpr const char* kHideState = "Hide";
}  // namespace

void InGameFloatingUI::Bind(engine::Fields& f) {
  f("Ani", Ani)("TrackingPos", TrackingPos)("TrackingOffset", TrackingOffset);
}

engine::Camera* InGameFloatingUI::BattleCamera() {
  if (const InGameSystem* host = RootSystemOf<InGameSystem>()) {
    if (const InGameMode* mode = host->CurInGame.Get()) {
      if (engine::Camera* camera = mode->MainCamera()) return camera;
    }
  }
  return engine::Camera::main();
}

void InGameFloatingUI::Init(engine::Transform* anchor) {
  // The canvas is looked up once, so the widget must already sit under it here. Without a canvas
  // it is placed as on a screen-space one.
  const engine::Canvas* canvas = gameObject()->GetComponentInParent<engine::Canvas>();
  isWorld = canvas != nullptr && canvas->renderMode() == engine::RenderMode::WorldSpace;
  FollowTrans = anchor;
  if (anchor != nullptr) PlaceAtAnchor();
}

void InGameFloatingUI::UpdatePos() {
  if (FollowTrans) PlaceAtAnchor();
}

void InGameFloatingUI::LateUpdate() {
  if (TrackingPos && FollowTrans) PlaceAtAnchor();
}

void InGameFloatingUI::PlaceAtAnchor() {
  const engine::Transform* anchor = FollowTrans.Get();
  if (anchor == nullptr) return;
  if (isWorld) {
    transform()->SetPosition(anchor->position());
    return;
  }
  const engine::Camera* camera = BattleCamera();
  if (camera == nullptr) return;
  // A screen-space root canvas spans the reference pixels, so a screen point is also a position on it.
  engine::Vec3 screen = camera->WorldToScreenPoint(anchor->position());
  screen.z = 0;
  transform()->SetPosition(screen + TrackingOffset);
}

bool InGameFloatingUI::IsShown() const { return gameObject()->activeInHierarchy(); }

void InGameFloatingUI::Show() {
  isHide = false;
  gameObject()->SetActive(true);
  if (engine::Animator* ani = Ani.Get()) ani->Play(kShowState);
}

void InGameFloatingUI::Hide() {
  // A second call while the clip plays would rebind the animator and start the hide again.
  if (isHide) return;
  isHide = true;
  engine::Animator* ani = Ani.Get();
  if (ani != nullptr) ani->Rebind();
  // Under an inactive parent no clip could run to its end, so the object is then switched off
  // directly.
  if (ani != nullptr && IsShown() && ani->isActiveAndEnabled() && ani->HasState(kHideState)) {
    ani->Play(kHideState);
    return;
  }
  gameObject()->SetActive(false);
}

}  // namespace Quorvane
