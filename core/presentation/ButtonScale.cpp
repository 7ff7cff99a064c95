/*
 * Scales a button's target on pointer events. Awake records the resting scale once, and each tween
 * ends at that scale or at its product with pressed, so interrupted presses do not drift. isPress
 * links the handlers: enter and exit act only between a down and an up.
 */
#include "core/presentation/ButtonScale.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"

namespace Quorvane {

void ButtonScale::Bind(engine::Fields& f) { f("tweenTarget", tweenTarget)("pressed", pressed)("duration", duration); }

void ButtonScale::Awake() {
  button = GetComponent<engine::Button>();
  if (!button) {
    engine::Object::Destroy(this);
    return;
  }
  if (isInit) return;
  isInit = true;
  if (!tweenTarget) tweenTarget = transform();
  if (engine::Transform* target = tweenTarget.Get()) mScale = target->localScale();
}

void ButtonScale::OnDisable() {
  // Until Awake has recorded a scale, mScale is only its default, and restoring it would overwrite
  // the authored one.
  if (isInit) InitScale();
}

void ButtonScale::InitScale() {
  // Killed first, or a running tween would overwrite the restored scale.
  tween_.Kill();
  if (engine::Transform* target = tweenTarget.Get()) target->SetLocalScale(mScale);
}

void ButtonScale::TweenTo(bool down) {
  tween_.Kill();
  engine::Transform* target = tweenTarget.Get();
  if (target == nullptr) return;
  // A recorded scale of 2, 2, 1 with the default pressed ends at 1.8, 1.8, 1.
  const engine::Vec3 end =
      down ? engine::Vec3{mScale.x * pressed.x, mScale.y * pressed.y, mScale.z * pressed.z} : mScale;
  tween_ = engine::ScaleTo(target, end, duration).SetEase(engine::Ease::Linear).SetUpdate(true);
}

void ButtonScale::OnPointerDown(const engine::PointerEventData&) {
  isPress = true;
  TweenTo(true);
}

void ButtonScale::OnPointerUp(const engine::PointerEventData&) {
  isPress = false;
  TweenTo(false);
}

void ButtonScale::OnPointerEnter(const engine::PointerEventData&) {
  if (isPress) TweenTo(true);
}

void ButtonScale::OnPointerExit(const engine::PointerEventData&) {
  if (isPress) TweenTo(false);
}

}  // namespace Quorvane
