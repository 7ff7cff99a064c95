/*
 * Lines up child rects along one axis and repeats the layout when children are added, removed,
 * shown or hidden. Observe records the child count and each child's active state, Update compares
 * them with the present ones and calls UpdatePosition on a difference, and Stack does the placing.
 * Nothing is laid out before Start has set isInit.
 */
#include "core/presentation/UIRePositionBase.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Quorvane {

void UIRePositionBase::Bind(engine::Fields& f) {
  f("startPadding", startPadding)("spacing", spacing)("isReverse", isReverse)("isSetSize", isSetSize);
}

void UIRePositionBase::Start() {
  // Stack needs this rect to write the size, and returns early until isInit is set, so both come
  // before UpdatePosition.
  myRectTr = dynamic_cast<engine::RectTransform*>(transform());
  Observe();
  isInit = true;
  UpdatePosition();
}

void UIRePositionBase::OnEnable() {
  // An enable that comes before Start is skipped; Start does the first layout.
  if (!isInit) return;
  Observe();
  UpdatePosition();
}

void UIRePositionBase::OnDisable() {
  observed_.clear();
  observing_ = false;
}

void UIRePositionBase::OnDestroy() { OnDisable(); }

void UIRePositionBase::Observe() {
  engine::GameObject* self = gameObject();
  childCount = static_cast<int>(self->childCount());
  observed_.clear();
  for (engine::GameObject* child : self->children()) observed_.push_back(child->activeSelf());
  observing_ = true;
}

void UIRePositionBase::Update() {
  if (!isInit || !observing_) return;
  engine::GameObject* self = gameObject();
  // Comparing counts first keeps GetChild within range. A child's changed size, or a swap of
  // children with equal active states, goes unnoticed here.
  bool changed = self->childCount() != observed_.size();
  for (size_t i = 0; !changed && i < observed_.size(); ++i) changed = self->GetChild(i)->activeSelf() != observed_[i];
  if (changed) UpdatePosition();
}

void UIRePositionBase::Stack(bool horizontal, bool positive) {
  if (!isInit) return;
  engine::GameObject* self = gameObject();
  // A fresh record makes observed_ match the child count again, which the indexed loop below
  // depends on.
  if (static_cast<int>(self->childCount()) != childCount) Observe();
  // What the walk sees now is what the watch compares against next frame.
  if (observing_) {
    for (size_t i = 0; i < observed_.size(); ++i) observed_[i] = self->GetChild(i)->activeSelf();
  }
  const float sign = positive ? 1.0f : -1.0f;
  const size_t count = self->childCount();
  float length = 0;
  for (size_t k = 0; k < count; ++k) {
    const size_t index = isReverse ? count - 1 - k : k;
    engine::GameObject* child = self->GetChild(index);
    auto* rect = dynamic_cast<engine::RectTransform*>(child->transform());
    if (!child->activeSelf() || rect == nullptr) continue;
    const float extent = horizontal ? rect->size().x : rect->size().y;
    const float pivot = horizontal ? rect->pivot().x : rect->pivot().y;
    // Distance from the child's leading edge to its pivot: width 100 and pivot 0.25 give 25 when
    // positive, 75 when negative.
    const float offset = extent * (positive ? pivot : 1.0f - pivot);
    float at = 0;
    if (k == 0) {
      at = sign * (startPadding + offset);
      length += extent;
    } else {
      // With padding 10, spacing 5 and two active children 100 and 50 wide, pivots 0.5, the first
      // sits at 10 + 50 = 60 and the second at 100 + 10 + 25 + 5 = 140; length ends at 155,
      // padding not counted.
      at = sign * (length + startPadding + offset + spacing);
      length += extent + spacing;
    }
    engine::Vec2 position = rect->anchoredPosition();
    (horizontal ? position.x : position.y) = at;
    rect->SetAnchoredPosition(position);
  }
  if (!isSetSize) return;
  if (engine::RectTransform* own = myRectTr.Get()) {
    engine::Vec2 size = own->sizeDelta();
    (horizontal ? size.x : size.y) = length;
    own->SetSizeDelta(size);
  }
  // The new size is set before the parent layout runs, so that layout can place this object by it.
  // Nested layouts update outwards in this way.
  engine::GameObject* parent = self->parent();
  auto* outer = parent != nullptr ? parent->GetComponent<UIRePositionBase>() : nullptr;
  if (outer != nullptr && outer->isActiveAndEnabled()) outer->UpdatePosition();
}

}  // namespace Quorvane
