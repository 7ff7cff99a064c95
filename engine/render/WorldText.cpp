#include "engine/render/WorldText.h"

#include <cmath>

#include "engine/objects/Fields.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

void WorldText::Bind(Fields& f) {
  Renderer::Bind(f);
  f("text", text)("fontSize", fontSize)("color", color);
}

void WorldText::Emit(const Camera& camera, DrawList& out) const {
  if (text.empty() || fontSize <= 0) return;
  const Transform* t = transform();
  const float pixels = static_cast<float>(fontSize) / 100.0f * std::fabs(t->lossyScale().y) * camera.pixelsPerUnit();
  if (pixels < 1) return;
  constexpr float kMaxPixels = 1000;  // larger than the screen; also keeps the rounding in range
  const Vec3 at = camera.WorldToScreenPoint(t->position());
  DrawCommand c = MakeCommand(DrawKind::Text);
  c.text = text;
  c.fontSize = static_cast<int>(std::lround(std::fmin(pixels, kMaxPixels)));
  c.color = color;
  // An empty rect at the anchor: the text is centred on it and never wrapped.
  c.rect = {at.x, at.y, 0, 0};
  c.align = TextAlign::MiddleCenter;
  c.rotation = t->rotationZ();
  out.Add(std::move(c));
}

}  // namespace engine
