#pragma once
// Tween shortcuts for UI: fades and colours of graphics (Image, Text), canvas-group fades and moves of a
// RectTransform's anchored position. Each targets the component it animates, so it stops when that goes
// and Tweens::Kill(component) finds it. A null component logs a warning and gives an inactive handle.

#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class RectTransform;

Tween FadeTo(Graphic* graphic, float alpha, float duration);
Tween FadeTo(CanvasGroup* group, float alpha, float duration);
Tween ColorTo(Graphic* graphic, Color color, float duration);

Tween AnchoredMoveTo(RectTransform* rect, Vec2 anchoredPosition, float duration);
Tween AnchoredMoveXTo(RectTransform* rect, float x, float duration);
Tween AnchoredMoveYTo(RectTransform* rect, float y, float duration);

}  // namespace engine
