/*
 * Checks the polygon maths on its own, without a surface: outlines of shapes, the part left by a
 * fill, placement and line segments. Results are judged by signed area and bounding box, not by
 * vertex lists, so the number of points on a curve may change freely. Area and Bounds accept
 * several polygons because a fill returns a list of pieces. Shapes are centred on the origin and
 * sized by half width and half height.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/backend/ShapeGeometry.h"

namespace engine {
namespace {

// Area2 is twice the signed area, hence the halving. A piece wound clockwise would subtract from
// the sum and not add to it.
float Area(const std::vector<Polygon>& parts) {
  float sum = 0;
  for (const Polygon& p : parts) sum += ShapeGeometry::Area2(p) / 2;
  return sum;
}

Rect Bounds(const std::vector<Polygon>& parts) {
  // The limits start inside out so that the first vertex sets all four. With no vertices the
  // result is meaningless, so callers must rule out an empty list first.
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const Polygon& p : parts) {
    for (Vec2 v : p) {
      x0 = std::min(x0, v.x), y0 = std::min(y0, v.y), x1 = std::max(x1, v.x), y1 = std::max(y1, v.y);
    }
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

TEST(ShapeGeometryTest, OutlinesAreCounterClockwiseAndFillTheirBox) {
  struct Case {
    SpriteShape shape;
    float areaShare;  // of the 2hw x 2hh box
  };
  const Case cases[] = {{SpriteShape::Rect, 1},
                        {SpriteShape::Triangle, 0.5f},
                        {SpriteShape::Diamond, 0.5f},
                        {SpriteShape::Circle, 3.14159f / 4},
                        {SpriteShape::RoundedRect, 0.97f}};
  for (const Case& c : cases) {
    const Polygon p = ShapeGeometry::Outline(c.shape, 50, 30, false);
    // Half sizes 50 and 30 make a 100 x 60 box. The circle becomes an ellipse, which still fills
    // pi / 4 = 0.785 of it; the tolerance of 0.02 leaves room for a curve made of straight edges.
    const float area = ShapeGeometry::Area2(p) / 2;
    EXPECT_GT(area, 0) << static_cast<int>(c.shape) << " winds counter-clockwise";
    EXPECT_NEAR(area / (100 * 60), c.areaShare, 0.02f) << static_cast<int>(c.shape);
    const Rect b = Bounds({p});
    EXPECT_NEAR(b.width, 100, 0.5f) << static_cast<int>(c.shape);
    EXPECT_NEAR(b.height, 60, 0.5f) << static_cast<int>(c.shape);
  }
}

TEST(ShapeGeometryTest, FlippedTrianglePointsDown) {
  const Polygon up = ShapeGeometry::Outline(SpriteShape::Triangle, 10, 10, false);
  const Polygon down = ShapeGeometry::Outline(SpriteShape::Triangle, 10, 10, true);
  // Finds the tip as the first vertex with x exactly 0. If there is none it returns 0, which fails
  // both checks below.
  auto apexY = [](const Polygon& p) {
    for (Vec2 v : p)
      if (v.x == 0) return v.y;
    return 0.0f;
  };
  EXPECT_EQ(apexY(up), 10);
  EXPECT_EQ(apexY(down), -10);
}

TEST(ShapeGeometryTest, FillsKeepTheRightShareOnTheRightSide) {
  const Polygon box = ShapeGeometry::Outline(SpriteShape::Rect, 50, 50, false);
  struct Case {
    FillMethod method;
    float amount;
    float share;
    Rect bounds;  // of what shows
  };
  // Area and bounds are both needed: three quarters of a turn has the same bounds as the full box,
  // and only its area, 7500 of 10000, shows the missing quarter.
  const Case cases[] = {
      {FillMethod::Horizontal, 0.25f, 0.25f, {-50, -50, 25, 100}},  // from the left
      {FillMethod::Vertical, 0.5f, 0.5f, {-50, -50, 100, 50}},      // from the bottom
      {FillMethod::Radial360, 0.25f, 0.25f, {-50, -50, 50, 50}},    // clockwise from straight down
      {FillMethod::Radial360, 0.75f, 0.75f, {-50, -50, 100, 100}},
      {FillMethod::Simple, 0.3f, 1, {-50, -50, 100, 100}},  // a simple image ignores the amount
      {FillMethod::Horizontal, 0, 0, {}},
      {FillMethod::Radial360, 1.5f, 1, {-50, -50, 100, 100}},  // clamped
  };
  for (const Case& c : cases) {
    const auto parts = ShapeGeometry::Fill(box, 50, 50, c.method, c.amount);
    EXPECT_NEAR(Area(parts) / 10000, c.share, 1e-3f) << static_cast<int>(c.method) << " " << c.amount;
    // An amount of 0 must give no pieces at all, not a flat one, and Bounds could not measure an
    // empty list.
    if (c.share == 0) {
      EXPECT_TRUE(parts.empty());
      continue;
    }
    const Rect b = Bounds(parts);
    EXPECT_NEAR(b.x, c.bounds.x, 1e-3f) << static_cast<int>(c.method) << " " << c.amount;
    EXPECT_NEAR(b.y, c.bounds.y, 1e-3f) << static_cast<int>(c.method) << " " << c.amount;
    EXPECT_NEAR(b.width, c.bounds.width, 1e-3f) << static_cast<int>(c.method) << " " << c.amount;
    EXPECT_NEAR(b.height, c.bounds.height, 1e-3f) << static_cast<int>(c.method) << " " << c.amount;
    for (const Polygon& p : parts) EXPECT_GE(ShapeGeometry::Area2(p), 0) << "pieces keep their winding";
  }
}

TEST(ShapeGeometryTest, RadialFillOfACircleIsItsShareOfTheDisc) {
  const Polygon disc = ShapeGeometry::Outline(SpriteShape::Circle, 40, 40, false);
  // Shares are taken of the polygon's own area and not of pi * r * r, so the error of the straight
  // edges cancels out. The amounts lie on both sides of half a turn.
  const float full = ShapeGeometry::Area2(disc) / 2;
  for (float amount : {0.1f, 0.4f, 0.6f, 0.9f}) {
    EXPECT_NEAR(Area(ShapeGeometry::Fill(disc, 40, 40, FillMethod::Radial360, amount)) / full, amount, 0.01f) << amount;
  }
}

TEST(ShapeGeometryTest, PlaceTurnsCounterClockwiseThenMoves) {
  Polygon p{{10, 0}};
  // Turning (10, 0) by 90 degrees gives (0, 10), and moving it gives (100, 210). Moving first
  // would end at (-200, 110).
  ShapeGeometry::Place(p, 90, {100, 200});
  EXPECT_NEAR(p[0].x, 100, 1e-4f);
  EXPECT_NEAR(p[0].y, 210, 1e-4f);
}

TEST(ShapeGeometryTest, SegmentIsAQuadOfTheWidthAndNothingForAPoint) {
  const Polygon q = ShapeGeometry::Segment({0, 0}, {10, 0}, 4);
  // Length 10 times width 4 is 40; the positive sign also shows a counter-clockwise quad. Two
  // equal ends have no direction to widen across, so that segment is empty.
  EXPECT_NEAR(ShapeGeometry::Area2(q) / 2, 40, 1e-4f);
  EXPECT_TRUE(ShapeGeometry::Segment({3, 3}, {3, 3}, 4).empty());
}

}  // namespace
}  // namespace engine
