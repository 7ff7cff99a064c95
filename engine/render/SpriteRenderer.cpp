/*
 * Turns a sprite into at most one draw command per Emit: it works out the size in screen pixels,
 * drops a sprite wholly outside the reference screen, and otherwise adds an axis-aligned rect with
 * its rotation and flips kept apart.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/objects/Fields.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

void SpriteRenderer::Bind(Fields& f) {
  Renderer::Bind(f);
  f("sprite", sprite)("color", color)("flipX", flipX)("flipY", flipY);
}

void SpriteRenderer::Emit(const Camera& camera, DrawList& out) const {
  if (sprite == nullptr) return;
  const Transform* t = transform();
  const Vec3 scale = t->lossyScale();
  const float unit = camera.pixelsPerUnit() / sprite->pixelsPerUnit;
  const float w = sprite->size.x * scale.x * unit;
  const float h = sprite->size.y * scale.y * unit;
  const Vec3 centre = camera.WorldToScreenPoint(t->position());
  const float aw = std::fabs(w), ah = std::fabs(h);
  // Half the diagonal bounds the sprite at any rotation.
  const float reach = 0.5f * std::sqrt(aw * aw + ah * ah);
  if (centre.x + reach < 0 || centre.x - reach > Camera::kReferenceWidth || centre.y + reach < 0 ||
      centre.y - reach > Camera::kReferenceHeight)
    return;
  DrawCommand c = MakeCommand(DrawKind::Sprite);
  c.sprite = sprite;
  c.color = color;
  // The rect keeps the absolute size, so the sign of the scale survives only here: flipX together
  // with a negative x scale cancels out to unflipped.
  c.flipX = flipX != (w < 0);
  c.flipY = flipY != (h < 0);
  c.rect = {centre.x - aw / 2, centre.y - ah / 2, aw, ah};
  c.rotation = t->rotationZ();
  out.Add(std::move(c));
}

}  // namespace engine
