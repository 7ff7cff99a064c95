/*
 * Turns the points into one line command in screen pixels, placed through the camera; nothing is
 * added for fewer than two points or a width not above zero.
 */
#include "engine/render/LineRenderer.h"

#include "engine/objects/Fields.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

void LineRenderer::Bind(Fields& f) {
  Renderer::Bind(f);
  f("points", points)("loop", loop)("width", width)("color", color)("useWorldSpace", useWorldSpace);
}

void LineRenderer::Emit(const Camera& camera, DrawList& out) const {
  if (points.size() < 2 || width <= 0) return;
  DrawCommand c = MakeCommand(DrawKind::Line);
  c.points.reserve(points.size());
  const Transform* t = transform();
  for (const Vec3& p : points) {
    const Vec3 world = useWorldSpace ? p : t->TransformPoint(p);
    c.points.push_back(camera.WorldToScreenPoint(world).xy());
  }
  c.loop = loop;
  // World units to pixels: 0.05 at 100 pixels per unit gives 5.
  c.width = width * camera.pixelsPerUnit();
  c.color = color;
  out.Add(std::move(c));
}

}  // namespace engine
