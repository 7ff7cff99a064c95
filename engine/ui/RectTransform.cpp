/*
 * Derives a rectangle's size and local position from its anchors, pivot, size delta and anchored
 * position. The setters store a value and then call Apply, which passes the change down to the
 * children, or Move, which does not. Sizes are worked out on demand from the parent's size and
 * cached, and hit tests and world bounds build on rect().
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/objects/Fields.h"
#include "engine/objects/GameObject.h"

namespace engine {

namespace {
Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

RectTransform* RectTransform::Require(GameObject* object) {
  if (object == nullptr) return nullptr;
  if (RectTransform* rt = Of(object->transform())) return rt;
  return object->AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const { return Of(parent()); }

Vec2 RectTransform::size() const {
  // Must run before derivedValid_ is read, since the setters here only mark the world out of date
  // and do not clear the flag themselves.
  RefreshWorld();
  if (derivedValid_) return size_;
  RectTransform* up = parentRect();
  Vec2 parentSize = up ? up->size() : Vec2{};
  // In a parent 400 wide, anchors 0 to 1 with a delta of -20 give 380; equal anchors give the
  // delta alone.
  size_ = Mul(anchorMax_ - anchorMin_, parentSize) + sizeDelta_;
  derivedValid_ = true;
  return size_;
}

Rect RectTransform::rect() const {
  Vec2 s = size();
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vec2 RectTransform::AnchorReference() const {
  RectTransform* up = parentRect();
  if (up == nullptr) return {};
  Rect p = up->rect();
  // The pivot picks the point between the two anchors. In a parent 400 wide with a centred pivot,
  // anchors 0 to 1 and pivot 0.5 give x = 0, and both anchors at 0 give -200.
  Vec2 anchor = anchorMin_ + Mul(anchorMax_ - anchorMin_, pivot_);
  return Vec2{p.x, p.y} + Mul(anchor, Vec2{p.width, p.height});
}

void RectTransform::Apply() {
  Vec2 local = AnchorReference() + anchoredPosition_;
  localPosition_.x = local.x;
  localPosition_.y = local.y;
  // Comes before the children are told, because they read this rectangle's size while deriving
  // their own positions.
  InvalidateWorld();
  if (gameObject() == nullptr) return;
  for (GameObject* child : gameObject()->children()) child->transform()->OnParentChanged();
}

// A move keeps the rectangle's size, so no child's anchor reference changes: only the subtree's world goes
// out of date (floating bars and damage numbers move with their children every frame).
void RectTransform::Move() {
  const Vec2 local = AnchorReference() + anchoredPosition_;
  localPosition_.x = local.x;
  localPosition_.y = local.y;
  InvalidateWorld();
}

void RectTransform::SetAnchorMin(Vec2 v) {
  if (v == anchorMin_) return;
  anchorMin_ = v;
  Apply();
}

void RectTransform::SetAnchorMax(Vec2 v) {
  if (v == anchorMax_) return;
  anchorMax_ = v;
  Apply();
}

void RectTransform::SetPivot(Vec2 v) {
  if (v == pivot_) return;
  pivot_ = v;
  // The size stays, but the rectangle shifts around its origin and the children measure from it,
  // so Move would not be enough.
  Apply();
}

void RectTransform::SetSizeDelta(Vec2 v) {
  if (v == sizeDelta_) return;
  sizeDelta_ = v;
  Apply();
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
  if (v == anchoredPosition_) return;
  anchoredPosition_ = v;
  Move();
}

Vec2 RectTransform::offsetMin() const { return anchoredPosition_ - Mul(sizeDelta_, pivot_); }
Vec2 RectTransform::offsetMax() const { return anchoredPosition_ + Mul(sizeDelta_, Vec2{1, 1} - pivot_); }

// Moves the lower left corner and keeps the upper right: width 100, pivot 0.5 and position 0, set
// from -50 to -30, give width 80 and position 10, so the right edge stays at 50.
void RectTransform::SetOffsetMin(Vec2 v) {
  Vec2 shift = v - offsetMin();
  sizeDelta_ -= shift;
  anchoredPosition_ += Mul(shift, Vec2{1, 1} - pivot_);
  Apply();
}

void RectTransform::SetOffsetMax(Vec2 v) {
  Vec2 shift = v - offsetMax();
  sizeDelta_ += shift;
  anchoredPosition_ += Mul(shift, pivot_);
  Apply();
}

void RectTransform::SetLocalPosition(Vec3 p) {
  const Vec2 anchored = p.xy() - AnchorReference();
  // Where it is already: nothing below it moves either (floating bars are placed every frame).
  if (p == localPosition_ && anchored == anchoredPosition_) return;
  // Only z is copied here; Move derives x and y from the new anchored position.
  localPosition_.z = p.z;
  anchoredPosition_ = anchored;
  Move();
}

void RectTransform::OnParentChanged() { Apply(); }

void RectTransform::Awake() { Apply(); }

Rect RectTransform::GetWorldRect() const {
  Rect r = rect();
  // Under rotation any corner can be the outermost one, so all four are compared.
  const Vec3 corners[4] = {{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}};
  Vec3 first = TransformPoint(corners[0]);
  float x0 = first.x, x1 = first.x, y0 = first.y, y1 = first.y;
  for (int i = 1; i < 4; ++i) {
    Vec3 w = TransformPoint(corners[i]);
    x0 = std::min(x0, w.x);
    x1 = std::max(x1, w.x);
    y0 = std::min(y0, w.y);
    y1 = std::max(y1, w.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Vec2 RectTransform::ScreenPointToLocalPoint(Vec2 screenPoint) const {
  return InverseTransformPoint(Vec3{screenPoint.x, screenPoint.y, 0}).xy();
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
  // The point is brought into local space, where the rectangle has no rotation.
  return rect().Contains(ScreenPointToLocalPoint(screenPoint));
}

void RectTransform::Bind(Fields& f) {
  f("anchorMin", anchorMin_)("anchorMax", anchorMax_)("pivot", pivot_)("sizeDelta", sizeDelta_);
  f("anchoredPosition", anchoredPosition_)("scale", localScale_)("rotation", localEuler_);
  // The loader writes the members directly; derive the local position from what it read.
  if (f.mode() == Fields::Mode::Read) {
    InvalidateWorld();
    if (gameObject() != nullptr) Apply();
  }
}

}  // namespace engine
