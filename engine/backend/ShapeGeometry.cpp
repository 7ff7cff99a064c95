/*
 * Builds convex outlines around the origin, cuts them by half-planes for partial fills, and turns
 * and moves the result. An outline goes from Outline to Fill, which returns one or more convex
 * pieces by calling ClipLeftOf, and Place then rewrites a piece in place. The counter-clockwise
 * order made at the start is what gives "left of a line" its meaning as "inside". Nothing is
 * stored between calls, so each result depends on its arguments alone.
 */
#include "engine/backend/ShapeGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;

// Positive when p lies left of the line a -> b, zero on it, negative on the right: for a = (0,0),
// b = (1,0), the point (0,2) gives 2.
float Cross(Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

// Enough segments that a curve looks round at its size, and few enough for hundreds of enemies.
int ArcSegments(float radius, float sweep) {
  // Radius 100 gives 50 segments for a full turn, so a quarter arc gets ceil(12.5) = 13; radius 10
  // would give 5 and is raised to 16.
  const int full = std::clamp(static_cast<int>(radius * 0.5f), 16, 64);
  return std::max(2, static_cast<int>(std::ceil(full * sweep / (2 * kPi))));
}

void AddArc(Polygon& out, Vec2 centre, float rx, float ry, float from, float to) {
  const int n = ArcSegments(std::max(rx, ry), to - from);
  // Both ends are included, giving n + 1 points, so the straight sides of a rounded rectangle run
  // from the end of one corner arc to the start of the next.
  for (int i = 0; i <= n; ++i) {
    const float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(n);
    out.push_back({centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)});
  }
}
}  // namespace

Polygon ShapeGeometry::Outline(SpriteShape shape, float hw, float hh, bool flipY) {
  Polygon p;
  switch (shape) {
    case SpriteShape::Rect:
      p = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
      break;
    case SpriteShape::RoundedRect: {
      // A quarter of the short side, at most 24 px: buttons and panels alike read as rounded.
      const float r = std::min({hw, hh, std::min(hw, hh) * 0.5f, 24.0f});
      // A radius this small would put a whole arc of points within half a pixel, so four plain
      // corners are used.
      if (r <= 0.5f) return Outline(SpriteShape::Rect, hw, hh, flipY);
      AddArc(p, {hw - r, -hh + r}, r, r, -kPi / 2, 0);
      AddArc(p, {hw - r, hh - r}, r, r, 0, kPi / 2);
      AddArc(p, {-hw + r, hh - r}, r, r, kPi / 2, kPi);
      AddArc(p, {-hw + r, -hh + r}, r, r, kPi, 3 * kPi / 2);
      break;
    }
    case SpriteShape::Circle: {
      const int n = ArcSegments(std::max(hw, hh), 2 * kPi);
      // Stops before n because the point at a full turn would repeat the first one.
      for (int i = 0; i < n; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
        p.push_back({hw * std::cos(a), hh * std::sin(a)});
      }
      break;
    }
    case SpriteShape::Triangle:
      // The flipped triangle lists its apex second, since merely negating y would turn the order
      // clockwise.
      if (flipY)
        p = {{-hw, hh}, {0, -hh}, {hw, hh}};
      else
        p = {{-hw, -hh}, {hw, -hh}, {0, hh}};
      break;
    case SpriteShape::Diamond:
      p = {{0, -hh}, {hw, 0}, {0, hh}, {-hw, 0}};
      break;
  }
  return p;
}

Polygon ShapeGeometry::ClipLeftOf(const Polygon& polygon, Vec2 a, Vec2 b) {
  Polygon out;
  const size_t n = polygon.size();
  for (size_t i = 0; i < n; ++i) {
    const Vec2 p = polygon[i];
    const Vec2 q = polygon[(i + 1) % n];
    const float dp = Cross(a, b, p);
    const float dq = Cross(a, b, q);
    if (dp >= 0) out.push_back(p);
    // The edge p -> q crosses the line, so dp and dq differ in sign and dp - dq cannot be zero.
    // With dp = 3 and dq = -1, t is 0.75 and the new point lies three quarters of the way to q.
    if ((dp >= 0) != (dq >= 0)) {
      const float t = dp / (dp - dq);
      out.push_back(p + (q - p) * t);
    }
  }
  if (out.size() < 3) out.clear();
  return out;
}

std::vector<Polygon> ShapeGeometry::Fill(const Polygon& outline, float hw, float hh, FillMethod method, float amount) {
  std::vector<Polygon> parts;
  // NaN and infinity count as 0, since clamp alone would let NaN through.
  amount = std::clamp(std::isfinite(amount) ? amount : 0.0f, 0.0f, 1.0f);
  if (outline.size() < 3 || amount <= 0) return parts;
  // Comes after the check for 0, so even a Simple fill shows nothing at amount 0.
  if (amount >= 1 || method == FillMethod::Simple) {
    parts.push_back(outline);
    return parts;
  }
  switch (method) {
    case FillMethod::Horizontal: {
      // With hw = 50 and amount 0.25 the cut is at x = -25. The clip line points up, so its left
      // side is the smaller x.
      const float x = -hw + 2 * hw * amount;  // keep x <= cut
      Polygon p = ClipLeftOf(outline, {x, 0}, {x, 1});
      if (!p.empty()) parts.push_back(std::move(p));
      break;
    }
    case FillMethod::Vertical: {
      const float y = -hh + 2 * hh * amount;  // keep y <= cut
      // This line points toward negative x, which puts its left side below the cut.
      Polygon p = ClipLeftOf(outline, {1, y}, {0, y});
      if (!p.empty()) parts.push_back(std::move(p));
      break;
    }
    case FillMethod::Radial360: {
      // Sweep clockwise from straight down, in wedges under a quarter turn so each stays convex.
      const float sweep = 2 * kPi * amount;
      const float reach = 4 * std::max(hw, hh) + 1;
      const Vec2 c{0, 0};
      // An amount of 0.6 sweeps 216 degrees, so ceil(2.4) = 3 wedges of 72 degrees each. One wedge
      // past a half turn could not be cut out with two half-planes.
      const int wedges = static_cast<int>(std::ceil(sweep / (kPi / 2)));
      for (int i = 0; i < wedges; ++i) {
        const float from = -kPi / 2 - sweep * static_cast<float>(i) / static_cast<float>(wedges);
        const float to = -kPi / 2 - sweep * static_cast<float>(i + 1) / static_cast<float>(wedges);
        const Vec2 rayFrom{reach * std::cos(from), reach * std::sin(from)};
        const Vec2 rayTo{reach * std::cos(to), reach * std::sin(to)};
        // Going clockwise, the wedge lies right of the first ray and left of the second.
        Polygon p = ClipLeftOf(outline, rayFrom, c);
        p = ClipLeftOf(p, c, rayTo);
        if (!p.empty()) parts.push_back(std::move(p));
      }
      break;
    }
    case FillMethod::Simple:
      break;
  }
  return parts;
}

void ShapeGeometry::Place(Polygon& polygon, float degrees, Vec2 offset) {
  const float r = degrees * kPi / 180.0f;
  const float c = std::cos(r), s = std::sin(r);
  for (Vec2& v : polygon) {
    const Vec2 turned = degrees == 0 ? v : Vec2{v.x * c - v.y * s, v.x * s + v.y * c};
    v = turned + offset;
  }
}

Polygon ShapeGeometry::Segment(Vec2 a, Vec2 b, float width) {
  const Vec2 d = (b - a).Normalized();
  if (d.SqrLength() == 0) return {};
  // Half the width along the left-hand normal, so a - n and b - n form the right side and the quad
  // runs counter-clockwise.
  const Vec2 n{-d.y * width / 2, d.x * width / 2};
  return {a - n, b - n, b + n, a + n};
}

float ShapeGeometry::Area2(const Polygon& polygon) {
  float sum = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 p = polygon[i], q = polygon[(i + 1) % polygon.size()];
    // Shoelace sum: a unit square listed counter-clockwise gives 2, and an empty polygon gives 0.
    sum += p.x * q.y - q.x * p.y;
  }
  return sum;
}

}  // namespace engine
