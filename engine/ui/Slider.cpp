/*
 * Keeps a number within a range and mirrors it in the anchors of the fill and handle. Pointer
 * input becomes a fraction of the width, then a value, and ends in SetValue, which stores, redraws
 * and notifies in that order, so listeners already see the new state.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/objects/Fields.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::Clamp(float v) const {
  // NaN and infinity fall back to minValue_, and the bounds are sorted because std::clamp requires
  // low <= high.
  if (!std::isfinite(v)) v = minValue_;
  float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
  v = std::clamp(v, lo, hi);
  return wholeNumbers_ ? std::round(v) : v;
}

void Slider::SetValue(float v) {
  float next = Clamp(v);
  if (next == value_) return;
  value_ = next;
  UpdateVisuals();
  onValueChanged.Invoke(value_);
}

void Slider::SetMinValue(float v) {
  minValue_ = v;
  SetValue(value_);
  // SetValue returns early when the value stays the same, yet its fraction may have changed: 5 in
  // 0..10 sits at 0.5, but in 0..20 at 0.25.
  UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
  maxValue_ = v;
  SetValue(value_);
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  SetValue(value_);
}

float Slider::normalizedValue() const {
  // An empty range would divide by zero.
  if (maxValue_ == minValue_) return 0;
  return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float n) { SetValue(minValue_ + (maxValue_ - minValue_) * n); }

void Slider::SetFromPointer(Vec2 screenPoint) {
  RectTransform* rt = rectTransform();
  if (rt == nullptr || !IsInteractable()) return;
  Rect r = rt->rect();
  if (r.width <= 0) return;
  // With r.x = -100 and a width of 200, a local x of -50 gives 0.25; beyond either end the
  // fraction stays at 0 or 1.
  SetNormalizedValue(std::clamp((rt->ScreenPointToLocalPoint(screenPoint).x - r.x) / r.width, 0.0f, 1.0f));
}

void Slider::OnPointerDown(const PointerEventData& e) { SetFromPointer(e.position); }
void Slider::OnDrag(const PointerEventData& e) { SetFromPointer(e.position); }

void Slider::UpdateVisuals() {
  const float n = normalizedValue();
  if (RectTransform* fill = fillRect.Get()) {
    fill->SetAnchorMin({0, fill->anchorMin().y});
    fill->SetAnchorMax({n, fill->anchorMax().y});
  }
  if (RectTransform* handle = handleRect.Get()) {
    handle->SetAnchorMin({n, handle->anchorMin().y});
    handle->SetAnchorMax({n, handle->anchorMax().y});
  }
}

void Slider::Awake() {
  Selectable::Awake();
  // Assigned directly instead of through SetValue, so fitting the authored value to the range does
  // not notify listeners.
  value_ = Clamp(value_);
  UpdateVisuals();
}

void Slider::Bind(Fields& f) {
  Selectable::Bind(f);
  f("minValue", minValue_)("maxValue", maxValue_)("wholeNumbers", wholeNumbers_)("value", value_);
  f("fillRect", fillRect)("handleRect", handleRect);
}

}  // namespace engine
