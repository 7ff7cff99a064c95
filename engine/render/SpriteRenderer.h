#pragma once
// Shows a sprite at its object's position, centred, sized by the sprite's pixels-per-unit and the object's
// world scale, rotated with the object and tinted by color. A negative scale flips like flipX / flipY.
// Sprites wholly outside the camera's view are not emitted.

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer final : public Renderer {
 public:
  const Sprite* sprite = nullptr;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;

  void Bind(Fields& f) override;
  void Emit(const Camera& camera, DrawList& out) const override;
};

}  // namespace engine
