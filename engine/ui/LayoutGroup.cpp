/*
 * Supplies the layout groups with the children to place, the alignment factors and the placing
 * itself; derived groups combine them in Rebuild.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/objects/Fields.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* LayoutGroup::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

void LayoutGroup::Awake() { RectTransform::Require(gameObject()); }

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> out;
  if (gameObject() == nullptr) return out;
  for (GameObject* child : gameObject()->children()) {
    // A child waiting to be destroyed may still be listed, but must take no room.
    if (!child->activeSelf() || child->IsDestroyRequested()) continue;
    if (auto* rt = dynamic_cast<RectTransform*>(child->transform())) out.push_back(rt);
  }
  return out;
}

void LayoutGroup::Place(RectTransform* child, float left, float top, Vec2 size) {
  Vec2 pivot = child->pivot();
  // Both anchors on one point make the size delta the actual size. The setters ignore equal
  // values, so repeating an unchanged layout moves nothing.
  child->SetAnchorMin({0, 1});
  child->SetAnchorMax({0, 1});
  child->SetSizeDelta(size);
  // The position is that of the pivot, with y up: left 10, top 20, size 100 x 50 and a centred
  // pivot give (60, -45).
  child->SetAnchoredPosition({left + pivot.x * size.x, -(top + (1 - pivot.y) * size.y)});
}

float LayoutGroup::AlignX() const {
  switch (childAlignment) {
    case TextAlign::UpperCenter:
    case TextAlign::MiddleCenter:
    case TextAlign::LowerCenter:
      return 0.5f;
    case TextAlign::UpperRight:
    case TextAlign::MiddleRight:
    case TextAlign::LowerRight:
      return 1;
    default:
      return 0;
  }
}

float LayoutGroup::AlignY() const {
  switch (childAlignment) {
    case TextAlign::MiddleLeft:
    case TextAlign::MiddleCenter:
    case TextAlign::MiddleRight:
      return 0.5f;
    case TextAlign::LowerLeft:
    case TextAlign::LowerCenter:
    case TextAlign::LowerRight:
      return 1;
    default:
      return 0;
  }
}

void LayoutGroup::Bind(Fields& f) { f("padding", padding)("childAlignment", childAlignment); }

}  // namespace engine
