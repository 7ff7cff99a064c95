#pragma once
// The polygons the placeholder art is made of. Shapes are built as convex outlines in a local space
// centred on the shape (y up), cut down by a fill amount (left to right, bottom to top, or a clockwise
// sweep from the bottom like a cooldown dial), then turned and placed. Cut pieces stay convex, so each
// piece is drawn as a triangle fan.

#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace engine {

using Polygon = std::vector<Vec2>;

class ShapeGeometry final {
 public:
  // Outline of a shape of half-size (hw, hh), counter-clockwise. flipY turns a triangle upside down.
  static Polygon Outline(SpriteShape shape, float hw, float hh, bool flipY);
  // The parts of a convex outline (of half-size hw, hh) that a fill shows; empty when nothing shows.
  static std::vector<Polygon> Fill(const Polygon& outline, float hw, float hh, FillMethod method, float amount);
  // The part of a convex polygon on the left of the directed line a -> b.
  static Polygon ClipLeftOf(const Polygon& polygon, Vec2 a, Vec2 b);
  // Rotates by degrees (counter-clockwise, y up) and moves by offset.
  static void Place(Polygon& polygon, float degrees, Vec2 offset);
  // The quad of one thick line segment, counter-clockwise; empty for a zero-length segment.
  static Polygon Segment(Vec2 a, Vec2 b, float width);
  // Twice the signed area (positive when counter-clockwise).
  static float Area2(const Polygon& polygon);
};

}  // namespace engine
