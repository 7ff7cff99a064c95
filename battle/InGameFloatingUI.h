#pragma once
// Base of the widgets that float over battle objects (health bars, value badges). A widget lives in the
// screen manager's container of its class, not under its anchor, and is placed at the anchor: on a
// world-space canvas at the anchor's world position, on a screen-space canvas at the battle camera's
// screen point of the anchor plus TrackingOffset. With TrackingPos it follows the anchor every frame.
//
// Show and Hide play the widget's "Show" and "Hide" clips when it has an animator; the "Hide" clip is
// expected to end hidden (FloatingUIStateMachine turns the object off when it leaves that state). Without
// an animator, or one with no usable "Hide" state, a hide is immediate, so a widget never stays up.

#include "core/IFloatingWidget.h"
#include "engine/math/Vector.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine {
class Animator;
class Camera;
class Transform;
}  // namespace engine

namespace Quorvane {

class InGameFloatingUI : public engine::Component, public IFloatingWidget {
 public:
  engine::Ref<engine::Animator> Ani;
  bool TrackingPos = true;
  engine::Vec3 TrackingOffset{};
  engine::Ref<engine::Transform> FollowTrans;
  bool isHide = false;
  bool isWorld = true;  // until Init looks at the canvas

  void Bind(engine::Fields& f) override;
  void LateUpdate() override;

  virtual void Init(engine::Transform* anchor);
  virtual void UpdatePos();
  virtual void Show();
  virtual void Hide();

  // The camera screen-space widgets are placed through: the battle mode's camera, else the scene's main
  // camera (a widget tested without the battle host).
  static engine::Camera* BattleCamera();

 protected:
  void PlaceAtAnchor();
  // Whether the widget is up (its object active in the scene).
  bool IsShown() const;
};

}  // namespace Quorvane
