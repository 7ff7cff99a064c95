/*
 * Builds the UI shortcuts on Tweens::To: each function wraps a component in a getter that reads
 * one property and a setter that writes it back, and passes the same component as the tween's
 * target. The lambdas hold a raw pointer, so the target is what ties them to the component's life:
 * ValueTween tests TargetGone() before it calls the setter. Check turns a null component away
 * before a tween is made.
 */
#include "engine/tween/UiTweens.h"

#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
bool Check(const void* target, const char* what) {
  if (target != nullptr) return true;
  Log::Warning("Tween: {} on a null component; nothing tweened", what);
  return false;
}
}  // namespace

Tween FadeTo(Graphic* g, float alpha, float duration) {
  if (!Check(g, "FadeTo")) return {};
  // Only the alpha channel is written, so red, green and blue set by other code during the fade
  // are kept.
  return Tweens::To<float>(
      g, [g] { return g->color.a; }, [g](const float& a) { g->color.a = a; }, alpha, duration);
}

Tween FadeTo(CanvasGroup* group, float alpha, float duration) {
  if (!Check(group, "FadeTo")) return {};
  return Tweens::To<float>(
      group, [group] { return group->alpha; }, [group](const float& a) { group->alpha = a; }, alpha, duration);
}

Tween ColorTo(Graphic* g, Color color, float duration) {
  if (!Check(g, "ColorTo")) return {};
  return Tweens::To<Color>(
      g, [g] { return g->color; }, [g](const Color& c) { g->color = c; }, color, duration);
}

Tween AnchoredMoveTo(RectTransform* rect, Vec2 anchoredPosition, float duration) {
  if (!Check(rect, "AnchoredMoveTo")) return {};
  return Tweens::To<Vec2>(
      rect, [rect] { return rect->anchoredPosition(); }, [rect](const Vec2& p) { rect->SetAnchoredPosition(p); },
      anchoredPosition, duration);
}

Tween AnchoredMoveXTo(RectTransform* rect, float x, float duration) {
  if (!Check(rect, "AnchoredMoveXTo")) return {};
  return Tweens::To<float>(
      rect, [rect] { return rect->anchoredPosition().x; },
      [rect](const float& v) {
        // The y is read again at every step instead of being captured, so an AnchoredMoveYTo can
        // run on the same rect: from (10, 40), a step to x = 25 writes (25, 40).
        rect->SetAnchoredPosition({v, rect->anchoredPosition().y});
      },
      x, duration);
}

Tween AnchoredMoveYTo(RectTransform* rect, float y, float duration) {
  if (!Check(rect, "AnchoredMoveYTo")) return {};
  return Tweens::To<float>(
      rect, [rect] { return rect->anchoredPosition().y; },
      [rect](const float& v) {
        rect->SetAnchoredPosition({rect->anchoredPosition().x, v});
      },
      y, duration);
}

}  // namespace engine
