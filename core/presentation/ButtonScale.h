#pragma once
// Press feedback for a button: pressing scales the target down by `pressed`, releasing scales it back,
// and dragging off and back on while pressed scales it back and down again. The scale tweens run on
// unscaled time, so buttons answer while the game is paused. Without a button on its object the component
// removes itself.

#include "engine/input/PointerHandlers.h"
#include "engine/math/Vector.h"
#include "engine/objects/Component.h"
#include "engine/objects/Fields.h"
#include "engine/objects/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace Quorvane {

class ButtonScale final : public engine::Component,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler,
                          public engine::IPointerEnterHandler,
                          public engine::IPointerExitHandler {
 public:
  // Authored.
  engine::Ref<engine::Transform> tweenTarget;  // default: this object's transform
  engine::Vec3 pressed{0.9f, 0.9f, 1};
  float duration = 0.1f;

  engine::Vec3 mScale{1, 1, 1};  // the target's scale recorded at creation
  bool isInit = false;
  bool isPress = false;
  engine::Ref<engine::Button> button;

  void Bind(engine::Fields& f) override;
  void Awake() override;
  void OnDisable() override;

  void OnPointerDown(const engine::PointerEventData& e) override;
  void OnPointerUp(const engine::PointerEventData& e) override;
  void OnPointerEnter(const engine::PointerEventData& e) override;
  void OnPointerExit(const engine::PointerEventData& e) override;

  // Stops the tween and puts the recorded scale back.
  void InitScale();

 private:
  void TweenTo(bool down);
  engine::Tween tween_;
};

}  // namespace Quorvane
