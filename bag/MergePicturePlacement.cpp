#include "bag/MergePicturePlacement.h"

#include <cmath>

#include "bag/MergeBoardLayout.h"

namespace Quorvane {

namespace {

// The x of a two-column piece's picture by its anchor column (shape 22), or nothing off the table.
std::optional<float> TwoColumnX(bool threeColumns, int gx) {
  if (threeColumns) {
    if (gx == 0) return -75.0f;
    if (gx == 1) return 75.0f;
    return std::nullopt;
  }
  if (gx == 0) return -150.0f;
  if (gx == 1) return 0.0f;
  if (gx == 2) return 150.0f;
  return std::nullopt;
}

// The x offset of an L piece's picture by its anchor column (shape 36), or nothing off the table.
std::optional<float> LPieceX(bool threeColumns, int gx) {
  if (threeColumns) {
    if (gx == 1) return -75.0f;
    if (gx == 2) return 75.0f;
    return std::nullopt;
  }
  if (gx == 0 || gx == 1) return -150.0f;
  if (gx == 2) return 0.0f;
  if (gx == 3) return 150.0f;
  return std::nullopt;
}

}  // namespace

engine::Vec2 MergePicturePlacement::Place(int32_t weaponType, int slotCount, engine::Vec2 grid, engine::Vec2 anchor,
                                          const TileAt& tileAt) {
  const engine::Vec3 offset = MergeBoardLayout::BagEquipOffset(slotCount);
  const float ox = offset.x, oy = offset.y;
  const float ax = anchor.x, ay = anchor.y;
  const bool threeColumns = slotCount == 9;
  const int gx = static_cast<int>(std::lround(grid.x));
  auto at = [&](float dx, float dy) { return tileAt(engine::Vec2{grid.x + dx, grid.y + dy}).value_or(anchor); };

  // Pieces two rows high: halfway between the anchor row and s, except on the middle row of a tall
  // board, where the distance itself is the place.
  auto vertical = [&](float x, float s, float tested) {
    const float v = tested < 0 ? s - ay : std::fabs(ay - s);
    if (slotCount >= 12 && std::lround(grid.y) == 0) return engine::Vec2{x, v};
    return engine::Vec2{x + ox, v / 2 + oy};
  };

  switch (weaponType) {
    case 1:
    case 31:
      return {ax + ox, ay + oy};
    case 22:
      return {ox + TwoColumnX(threeColumns, gx).value_or(ax), ay + oy};
    case 33:
    case 43:
      return {(ax + at(1, 0).x) / 2 + ox, (ay + at(0, -1).y) / 2 + oy};
    case 34:
      return {(ax + at(-1, 0).x) / 2 + ox, (ay + at(0, -1).y) / 2 + oy};
    case 36: {
      const float x = LPieceX(threeColumns, gx).value_or(ax);
      const float y = threeColumns ? (ay + at(0, 1).y) / 2 : ay + 70;
      return {x + ox, y + oy};
    }
    case 21:
    case 44: {
      const float s = at(0, -1).y;
      return vertical(ax, s, s);
    }
    case 45: {
      const float s = at(0, -1).y;
      return vertical(ax + 150, s, s);
    }
    case 35: {
      const float up = at(0, 1).y;
      return vertical(ax, up - 75, up);
    }
    default:
      return {ax + ox, ay + oy};
  }
}

}  // namespace Quorvane
