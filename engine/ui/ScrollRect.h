#pragma once
// A scroll view: the content rectangle moves inside the viewport (its own rectangle when none is set)
// along the enabled axes, by dragging or by setting the normalized position. Movement is clamped so the
// content never leaves a gap at an edge; content smaller than the viewport stays at its top-left. After a
// drag the content keeps its velocity and slows down by decelerationRate per second of unscaled time, so
// lists still glide while the game is paused.

#include "engine/input/PointerHandlers.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

class ScrollRect final : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  bool inertia = true;
  float decelerationRate = 0.135f;  // fraction of the velocity left after one second
  Vec2 velocity;                    // viewport pixels per second
  UiEvent<Vec2> onValueChanged;     // the normalized position, after every move

  // 0 shows the left / bottom edge of the content, 1 the right / top edge. Setting is clamped to 0..1.
  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 p);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float x);
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetVerticalNormalizedPosition(float y);
  void StopMovement() { velocity = {}; }
  bool dragging() const { return dragging_; }

  void OnBeginDrag(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void OnEndDrag(const PointerEventData& e) override;
  void Awake() override;
  void OnDisable() override;
  void LateUpdate() override;
  void Bind(Fields& f) override;

 private:
  RectTransform* View() const;
  Rect ViewBounds() const;     // the viewport rectangle in its own space
  Rect ContentBounds() const;  // the content rectangle in viewport space
  Vec2 ContentPosition() const;
  // Moves the content's pivot to target (viewport space) on the scrolling axes, clamped.
  void MoveContentTo(Vec2 target);
  Vec2 ClampOffset(Vec2 target) const;

  bool dragging_ = false;
  int dragPointer_ = -1;
  Vec2 pointerStart_;
  Vec2 contentStart_;
  Vec2 previousPosition_;
};

}  // namespace engine
