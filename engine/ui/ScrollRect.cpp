/*
 * Moves a content rectangle inside a viewport, comparing positions and bounds in viewport space.
 * Dragging, gliding and setting a normalized position each work out a target for the content's
 * pivot and pass it to MoveContentTo, which clamps it, writes the transform and fires
 * onValueChanged. LateUpdate measures speed while a drag lasts and spends it as a glide
 * afterwards, with previousPosition_ as the reference point.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/objects/Fields.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
constexpr float kStopSpeed = 1.0f;  // pixels per second under which a glide stops
constexpr float kStill = 1e-3f;     // pixels

// The first point seeds the box, so count must be at least 1.
Rect Bounds(const Vec2* points, int count) {
  float x0 = points[0].x, x1 = points[0].x, y0 = points[0].y, y1 = points[0].y;
  for (int i = 1; i < count; ++i) {
    x0 = std::min(x0, points[i].x);
    x1 = std::max(x1, points[i].x);
    y0 = std::min(y0, points[i].y);
    y1 = std::max(y1, points[i].y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// Offset that brings [lo, hi] inside [viewLo, viewHi]; a span smaller than the view goes to pinLow's end.
float AxisOffset(float lo, float hi, float viewLo, float viewHi, bool pinLow) {
  // For a view of 0..100, content at 20..60 gets -20 when pinned low and 40 when pinned high.
  // Content at 10..210 gets -10, at -150..50 gets 50, and at -50..150 it covers the view and gets
  // 0.
  if (hi - lo <= viewHi - viewLo) return pinLow ? viewLo - lo : viewHi - hi;
  if (lo > viewLo) return viewLo - lo;
  if (hi < viewHi) return viewHi - hi;
  return 0;
}
}  // namespace

RectTransform* ScrollRect::View() const {
  if (RectTransform* v = viewport.Get()) return v;
  return dynamic_cast<RectTransform*>(transform());
}

Rect ScrollRect::ViewBounds() const {
  RectTransform* view = View();
  return view != nullptr ? view->rect() : Rect{};
}

Rect ScrollRect::ContentBounds() const {
  RectTransform* c = content.Get();
  RectTransform* view = View();
  if (c == nullptr || view == nullptr) return {};
  Rect r = c->rect();
  // Rotation or scale between the two rectangles can make any corner the extreme one, so all four
  // are converted.
  const Vec3 corners[4] = {{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}};
  Vec2 inView[4];
  for (int i = 0; i < 4; ++i) inView[i] = view->InverseTransformPoint(c->TransformPoint(corners[i])).xy();
  return Bounds(inView, 4);
}

Vec2 ScrollRect::ContentPosition() const {
  RectTransform* c = content.Get();
  RectTransform* view = View();
  if (c == nullptr || view == nullptr) return {};
  return view->InverseTransformPoint(c->position()).xy();
}

// Shifts the bounds as if the pivot were already at target and returns the correction still needed
// there; a switched-off axis gets 0.
Vec2 ScrollRect::ClampOffset(Vec2 target) const {
  Rect b = ContentBounds();
  Vec2 shift = target - ContentPosition();
  b.x += shift.x;
  b.y += shift.y;
  Rect v = ViewBounds();
  Vec2 offset;
  if (horizontal) offset.x = AxisOffset(b.xMin(), b.xMax(), v.xMin(), v.xMax(), true);
  if (vertical) offset.y = AxisOffset(b.yMin(), b.yMax(), v.yMin(), v.yMax(), false);
  return offset;
}

void ScrollRect::MoveContentTo(Vec2 target) {
  RectTransform* c = content.Get();
  RectTransform* view = View();
  if (c == nullptr || view == nullptr) return;
  Vec2 now = ContentPosition();
  if (!horizontal) target.x = now.x;
  if (!vertical) target.y = now.y;
  target += ClampOffset(target);
  // Sub-pixel rounding of the bounds must not count as a move (and fire onValueChanged every frame).
  if (std::fabs(target.x - now.x) < kStill && std::fabs(target.y - now.y) < kStill) return;
  Vec3 world = view->TransformPoint(Vec3{target.x, target.y, 0});
  // The target lies flat in the viewport's plane, so the content's own world z is put back to keep
  // its depth.
  world.z = c->position().z;
  c->SetPosition(world);
  onValueChanged.Invoke(normalizedPosition());
}

Vec2 ScrollRect::normalizedPosition() const {
  Rect b = ContentBounds();
  Rect v = ViewBounds();
  Vec2 n{0, 1};  // content that fits shows its top-left
  // With content 300 wide, its left edge at -50 and a view 100 wide starting at 0, x is 50 / 200 =
  // 0.25. The test also keeps the divisor above zero.
  if (b.width > v.width) n.x = (v.xMin() - b.xMin()) / (b.width - v.width);
  if (b.height > v.height) n.y = (v.yMin() - b.yMin()) / (b.height - v.height);
  return n;
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
  p = {std::clamp(p.x, 0.0f, 1.0f), std::clamp(p.y, 0.0f, 1.0f)};
  Rect b = ContentBounds();
  Rect v = ViewBounds();
  Vec2 target = ContentPosition();
  // Inverse of normalizedPosition: with the same sizes, 0.25 asks for a left edge at 0 - 0.25 *
  // 200 = -50, and the pivot shifts by as much as the edge has to.
  if (b.width > v.width) target.x += (v.xMin() - p.x * (b.width - v.width)) - b.xMin();
  if (b.height > v.height) target.y += (v.yMin() - p.y * (b.height - v.height)) - b.yMin();
  // Setting from code moves on both axes, like a scroll bar would.
  const bool h = horizontal, vert = vertical;
  horizontal = vertical = true;
  MoveContentTo(target);
  horizontal = h;
  vertical = vert;
  // Keeps a jump made during a drag from being read as drag speed by the next LateUpdate.
  previousPosition_ = ContentPosition();
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalizedPosition().y}); }
void ScrollRect::SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
  if (dragging_ || e.button != 0 || View() == nullptr) return;
  dragging_ = true;
  dragPointer_ = e.pointerId;
  velocity = {};
  // From the press, not from where the drag threshold was crossed, so the content stays under the finger.
  pointerStart_ = View()->ScreenPointToLocalPoint(e.pressPosition);
  contentStart_ = ContentPosition();
  previousPosition_ = contentStart_;
}

void ScrollRect::OnDrag(const PointerEventData& e) {
  if (!dragging_ || e.pointerId != dragPointer_ || View() == nullptr) return;
  Vec2 pointer = View()->ScreenPointToLocalPoint(e.position);
  // Measured from the start of the drag instead of summed per event, so after being held at an
  // edge the content lines up with the pointer again when it returns.
  MoveContentTo(contentStart_ + (pointer - pointerStart_));
}

void ScrollRect::OnEndDrag(const PointerEventData& e) {
  if (e.pointerId == dragPointer_) dragging_ = false;
}

void ScrollRect::Awake() { RectTransform::Require(gameObject()); }

void ScrollRect::OnDisable() {
  // A drag left open here would make OnBeginDrag refuse later ones.
  dragging_ = false;
  velocity = {};
}

void ScrollRect::LateUpdate() {
  if (content == nullptr) return;
  const float dt = Time::unscaledDeltaTime();
  Vec2 now = ContentPosition();
  if (dragging_) {
    // Blends towards the latest speed to even out jitter: a 0.02 s frame counts for 20%, a frame
    // of 0.1 s or longer replaces the old value.
    if (inertia && dt > 0) velocity = Vec2::Lerp(velocity, (now - previousPosition_) / dt, std::min(dt * 10, 1.0f));
    previousPosition_ = now;
    return;
  }
  if (!inertia) velocity = {};
  Vec2 target = now;
  if (dt > 0 && velocity != Vec2{}) {
    // The power makes the slowdown independent of frame rate: at 0.135, 1000 pixels per second
    // drop to 135 after one second, however many frames that took.
    velocity = velocity * std::pow(decelerationRate, dt);
    if (std::fabs(velocity.x) < kStopSpeed) velocity.x = 0;
    if (std::fabs(velocity.y) < kStopSpeed) velocity.y = 0;
    target += velocity * dt;
  }
  // Also pulls the content back in after the content or the viewport changed size.
  Vec2 wanted = target;
  if (!horizontal) wanted.x = now.x;
  if (!vertical) wanted.y = now.y;
  // MoveContentTo clamps again by itself; the offset is needed here to learn which axis ran into
  // an edge, so that only that axis loses its speed.
  Vec2 offset = ClampOffset(wanted);
  if (std::fabs(offset.x) >= kStill) velocity.x = 0;
  if (std::fabs(offset.y) >= kStill) velocity.y = 0;
  MoveContentTo(wanted);
  previousPosition_ = ContentPosition();
}

void ScrollRect::Bind(Fields& f) {
  f("content", content)("viewport", viewport)("horizontal", horizontal)("vertical", vertical);
  f("inertia", inertia)("decelerationRate", decelerationRate);
}

}  // namespace engine
