#pragma once
// The battle camera's rig. The battle view does not follow input (no drag, no pinch); the rig only
//   - tracks whether a press is in progress (isTouching), which the tutorial's hold step reads and the
//     root clears on pause and resume;
//   - turns a short, still tap that is not over the UI into the ClickCallback of the battle object under it
//     (a 2D point query at the tap's world point);
//   - shakes for explosions and skills, and puts the rig back at the bag screen's height when a shake ends;
//   - keeps the camera's view inside the bounds when useBounds is switched on.
//
// A press over the UI neither starts a touch nor taps, unless ignoreUI is set, in which case presses count
// but taps do nothing. UI hits on objects of the layer named "Train" do not count as over the UI; without
// such a layer every UI hit does.
//
// The mouse path reads pointer 0, which is also the first finger, so mouse and touch both work in the
// window; the touch path (useMouse off) also follows a second finger.

#include <cstdint>

#include "engine/math/Vector.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Camera;
}

namespace Quorvane {

class PanAndZoom final : public engine::Component {
 public:
  static constexpr const char* kTapThroughLayer = "Train";
  static constexpr float kRigZ = -10;

  engine::UiEvent<engine::Vec2> onStartTouch;  // a mouse press started
  engine::UiEvent<engine::Vec2> onEndTouch;    // a press or touch ended

  float maxDistanceForTap = 60;    // screen pixels
  float maxDurationForTap = 0.4f;  // seconds of scaled time
  bool useMouse = true;
  bool controlCamera = true;
  engine::Ref<engine::Camera> cam;
  bool ignoreUI = false;
  bool useBounds = false;
  float boundMinX = -150;
  float boundMaxX = 150;
  float boundMinY = -150;
  float boundMaxY = 150;
  bool canUseMouse = false;
  bool isTouching = false;
  engine::Vec2 touch0StartPosition;
  engine::Vec2 touch0LastPosition;
  float touch0StartTime = 0;
  float shakeDuration = 0.1f;
  float shakeStrength = 0.5f;
  int32_t vibrato = 10;
  float randomness = 90;

  void Bind(engine::Fields& f) override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

  // The default shake, and one with its own parameters. Neither does anything without the bag screen.
  void CamShake();
  void SelectCamShake(float duration, float strength, int32_t vibrato, float randomness);

  // Whether the screen point is over the UI (the "Train" layer's objects left out).
  static bool IsPointerOverUI(engine::Vec2 screenPoint);
  // The rig height a shake comes back to: the open-bag height while the bag is open, else the closed one.
  static float ShakeReturnHeight();

 private:
  bool MayStartPress(engine::Vec2 screenPoint) const;
  bool IsTap(engine::Vec2 endPoint) const;
  void Tap(engine::Vec2 screenPoint);
  void MousePath();
  void TouchPath();
  void ClampToBounds();
};

}  // namespace Quorvane
