/*
 * Builds tweens that read and write a sprite's colour through lambdas holding the raw pointer,
 * which is also passed as the tween's target.
 */
#include "engine/tween/SpriteTweens.h"

#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace engine {

Tween FadeTo(SpriteRenderer* s, float alpha, float duration) {
  if (s == nullptr) {
    Log::Warning("Tween: FadeTo on a null sprite renderer; nothing tweened");
    return {};
  }
  // Only alpha is written, so red, green and blue can change meanwhile and keep their values.
  return Tweens::To<float>(
      s, [s] { return s->color.a; }, [s](const float& a) { s->color.a = a; }, alpha, duration);
}

Tween ColorTo(SpriteRenderer* s, Color color, float duration) {
  if (s == nullptr) {
    Log::Warning("Tween: ColorTo on a null sprite renderer; nothing tweened");
    return {};
  }
  return Tweens::To<Color>(
      s, [s] { return s->color; }, [s](const Color& c) { s->color = c; }, color, duration);
}

}  // namespace engine
