#pragma once
// The transform of a UI element: a rectangle placed relative to its parent's rectangle by anchors, a pivot,
// a size delta and an anchored position (canvas pixels, y up). Adding it with AddComponent<RectTransform>()
// replaces the object's Transform: scale and rotation are kept, and the rectangle starts at its defaults
// (100 x 100, centred on its parent's rectangle), as a new UI element does.
//
// The anchored position is the source of truth; the inherited local position is derived from it and the
// parent's rectangle and kept in step on every change, also when an ancestor's rectangle changes (each
// change tells the children through OnParentChanged). A RectTransform whose parent has no rectangle uses a
// zero-size parent rectangle at the parent's origin, so its anchored position is its local position.

#include "engine/math/Vector.h"
#include "engine/objects/Transform.h"

namespace engine {

class GameObject;

class RectTransform final : public Transform {
 public:
  RectTransform() { isRect_ = true; }
  // The transform as a RectTransform, or null when it is a plain Transform (or null).
  static RectTransform* Of(Transform* transform) {
    return transform != nullptr && transform->isRectTransform() ? static_cast<RectTransform*>(transform) : nullptr;
  }

  Vec2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vec2 v);
  Vec2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vec2 v);
  Vec2 pivot() const { return pivot_; }
  void SetPivot(Vec2 v);
  Vec2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 v);
  Vec2 anchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vec2 v);
  // Corners relative to the anchors: lower left and upper right.
  Vec2 offsetMin() const;
  void SetOffsetMin(Vec2 v);
  Vec2 offsetMax() const;
  void SetOffsetMax(Vec2 v);

  // The rectangle in local space (the pivot at the origin).
  Rect rect() const;
  Vec2 size() const;
  // The axis-aligned bounds of the rectangle in canvas pixels (world space of the UI), y up.
  Rect GetWorldRect() const;
  // A screen point (reference pixels, y up) in this rectangle's local space.
  Vec2 ScreenPointToLocalPoint(Vec2 screenPoint) const;
  // Whether the point lies inside the rectangle; exact for rotated rectangles too.
  bool ContainsScreenPoint(Vec2 screenPoint) const;

  // The parent's rectangle transform, or null when the parent has a plain Transform or there is none.
  RectTransform* parentRect() const;
  // The object's RectTransform, added (replacing its Transform) when it has none.
  static RectTransform* Require(GameObject* object);

  void SetLocalPosition(Vec3 p) override;
  void OnParentChanged() override;
  void Awake() override;
  void Bind(Fields& f) override;

 private:
  Vec2 AnchorReference() const;  // where anchoredPosition is measured from, in the parent's space
  void Apply();                  // derives the local position and tells the children
  void Move();                   // derives the local position of a move, which no child needs to hear

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100, 100};
  Vec2 anchoredPosition_{};
  mutable Vec2 size_;  // valid with derivedValid_: every change to a size marks the subtree's world out of date
};

}  // namespace engine
