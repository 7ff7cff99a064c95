/*
 * Reads the mouse or the touches once per frame and follows a press through the touch0 fields from
 * start to release. A release that passes IsTap goes on to Tap, which looks up the battle object
 * under the point and clicks it. Both paths judge the tap before they clear isTouching, since an
 * unaccepted press must not tap. Shakes move the rig's own transform, while the bounds are applied
 * to the camera's transform in LateUpdate.
 */
#include "battle/PanAndZoom.h"

#include <algorithm>

#include "battle/BattleServices.h"
#include "battle/IBagScreens.h"
#include "battle/InGameSystem.h"
#include "core/RootSystemOf.h"
#include "core/presentation/ClickCallback.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/objects/Fields.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Layers.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"

namespace Quorvane {

void PanAndZoom::Bind(engine::Fields& f) {
  f("maxDistanceForTap", maxDistanceForTap)("maxDurationForTap", maxDurationForTap)("useMouse", useMouse);
  f("controlCamera", controlCamera)("cam", cam)("ignoreUI", ignoreUI)("useBounds", useBounds);
  f("boundMinX", boundMinX)("boundMaxX", boundMaxX)("boundMinY", boundMinY)("boundMaxY", boundMaxY);
  f("shakeDuration", shakeDuration)("shakeStrength", shakeStrength)("vibrato", vibrato)("randomness", randomness);
}

// The game has no handheld build: wherever it runs, the pointer backend offers the mouse.
void PanAndZoom::Start() { canUseMouse = true; }

void PanAndZoom::Update() {
  if (useMouse && canUseMouse) {
    MousePath();
  } else {
    TouchPath();
  }
}

// One hit outside the tap-through layer is enough to answer true. Hits whose object no longer
// exists are ignored, and a negative layer number means no such layer, so no hit is exempt.
bool PanAndZoom::IsPointerOverUI(engine::Vec2 screenPoint) {
  const int throughLayer = engine::Layers::NameToLayer(kTapThroughLayer);
  for (const engine::RaycastResult& hit : engine::EventSystem::Instance().RaycastAll(screenPoint)) {
    const engine::GameObject* object = hit.gameObject.Get();
    if (object == nullptr) continue;
    if (throughLayer >= 0 && object->layer() == throughLayer) continue;
    return true;
  }
  return false;
}

bool PanAndZoom::MayStartPress(engine::Vec2 screenPoint) const { return ignoreUI || !IsPointerOverUI(screenPoint); }

// Both limits are inclusive. With the defaults, a release after 0.3 s and 50 pixels away is a tap,
// while one after 0.5 s is not. Only the start and end points are compared, so a pointer that
// wanders off and comes back still counts as still.
bool PanAndZoom::IsTap(engine::Vec2 endPoint) const {
  const double lasted = engine::Time::time() - static_cast<double>(touch0StartTime);
  return lasted <= maxDurationForTap && (endPoint - touch0StartPosition).Length() <= maxDistanceForTap;
}

void PanAndZoom::Tap(engine::Vec2 screenPoint) {
  // The UI is tested again here, although the press already passed the test, because the pointer
  // may have moved onto the UI before the release.
  if (ignoreUI || IsPointerOverUI(screenPoint)) return;
  const engine::Camera* camera = cam.Get();
  if (camera == nullptr) return;
  const engine::Vec3 world = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
  const engine::RaycastHit2D hit = engine::Physics2D::Raycast({world.x, world.y}, {0, 0});
  if (!hit) return;
  engine::GameObject* object = hit.collider->gameObject();
  // The callback has to sit on the same object as the collider; parents are not searched. It
  // receives the object's tag and the screen point.
  if (ClickCallback* callback = object->GetComponent<ClickCallback>()) callback->Click(object->tag(), screenPoint);
}

// Press, hold and release are separate tests and not alternatives, so a click that starts and ends
// within one frame still runs through all the steps and can tap.
void PanAndZoom::MousePath() {
  const engine::Vec2 pointer = engine::Input::Position(0);
  if (engine::Input::PressedThisFrame(0) && MayStartPress(pointer)) {
    touch0StartPosition = touch0LastPosition = pointer;
    touch0StartTime = static_cast<float>(engine::Time::time());
    isTouching = true;
    onStartTouch.Invoke(pointer);
  }
  if (engine::Input::Held(0) && isTouching) touch0LastPosition = pointer;
  // A press refused at its start never set isTouching, so its release neither taps nor raises
  // onEndTouch.
  if (engine::Input::ReleasedThisFrame(0) && isTouching) {
    if (IsTap(pointer)) Tap(pointer);
    onEndTouch.Invoke(pointer);
    isTouching = false;
  }
}

void PanAndZoom::TouchPath() {
  const int count = engine::Input::touchCount();
  if (count == 1) {
    const engine::PointerState touch = engine::Input::GetTouch(0);
    if (touch.pressedThisFrame) {
      if (MayStartPress(touch.position)) {
        touch0StartPosition = touch0LastPosition = touch.position;
        touch0StartTime = static_cast<float>(engine::Time::time());
        isTouching = true;
      }
    } else if (touch.releasedThisFrame) {
      if (isTouching && IsTap(touch.position)) Tap(touch.position);
      // Unlike on the mouse path, this is raised for every single-finger release, even when the
      // press was not accepted.
      onEndTouch.Invoke(touch.position);
      isTouching = false;
    } else if (touch.delta.x != 0 || touch.delta.y != 0) {
      touch0LastPosition = touch.position;
    }
    return;
  }
  if (count == 2) {
    // In the frame a finger lifts, isTouching keeps its value and the following frames settle it
    // by the number of fingers left.
    if (engine::Input::GetTouch(0).releasedThisFrame || engine::Input::GetTouch(1).releasedThisFrame) return;
    isTouching = true;
    return;
  }
  // Reached with no finger or with more than two: the press is dropped without a tap or an event.
  isTouching = false;
}

float PanAndZoom::ShakeReturnHeight() {
  const InGameSystem* host = RootSystemOf<InGameSystem>();
  if (host == nullptr) return 0;
  // The button state Close stands for an open bag, so it selects the open-bag height.
  const bool bagOpen = BattleServices::Get().Service<IBagScreens>().CurBtnState() == IBagScreens::BtnState::Close;
  return bagOpen ? host->camera_open_bag : host->camera_close_bag;
}

void PanAndZoom::CamShake() { SelectCamShake(shakeDuration, shakeStrength, vibrato, randomness); }

void PanAndZoom::SelectCamShake(float duration, float strength, int32_t shakeVibrato, float shakeRandomness) {
  if (!BattleServices::Get().Service<IBagScreens>().IsMergeInventoryLoaded()) return;
  // Read when the shake starts, so opening or closing the bag during the shake does not change the
  // height it returns to.
  const float height = ShakeReturnHeight();
  engine::ShakePosition(transform(), duration, strength, shakeVibrato, shakeRandomness, true)
      .SetTarget(gameObject())
      .OnComplete([self = engine::Ref<PanAndZoom>(this), height] {
        // The weak handle covers a rig destroyed before the tween completes. Setting the whole
        // local position also removes any sideways offset the shake has left.
        if (PanAndZoom* me = self.Get()) me->transform()->SetLocalPosition({0, height, kRigZ});
      });
}

void PanAndZoom::LateUpdate() {
  if (controlCamera && useBounds) ClampToBounds();
}

void PanAndZoom::ClampToBounds() {
  engine::Camera* camera = cam.Get();
  if (camera == nullptr) return;
  const engine::Vec3 centre =
      camera->ScreenToWorldPoint({engine::Camera::kReferenceWidth / 2, engine::Camera::kReferenceHeight / 2, 0});
  const engine::Vec3 corner = camera->ScreenToWorldPoint({0, 0, 0});
  // Half the view's size in world units, measured from its centre to its lower left corner. With
  // hw at 10 and bounds of -150 to 150, the camera's x stays within -140 to 140, so 147 becomes
  // 140. With hw at 160 the limits cross at -10 and 10, and the result is 10.
  const float hw = centre.x - corner.x;
  const float hh = centre.y - corner.y;
  const engine::Vec3 was = camera->transform()->position();
  engine::Vec3 p = was;
  // Upper bound first, then the lower one: a view wider or taller than the bounds settles on the lower
  // bound instead of flipping between the two every frame.
  p.x = std::max(std::min(p.x, boundMaxX - hw), boundMinX + hw);
  p.y = std::max(std::min(p.y, boundMaxY - hh), boundMinY + hh);
  if (p.x != was.x || p.y != was.y) camera->transform()->SetPosition(p);
}

}  // namespace Quorvane
