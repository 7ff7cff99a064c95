#pragma once
// Tween shortcuts for a world sprite's tint: its alpha alone or its whole colour. Each targets the
// renderer, so it stops when that goes. A null renderer logs a warning and gives an inactive handle.

#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

namespace engine {

class SpriteRenderer;

Tween FadeTo(SpriteRenderer* sprite, float alpha, float duration);
Tween ColorTo(SpriteRenderer* sprite, Color color, float duration);

}  // namespace engine
