#pragma once
// Where a placed piece's picture is drawn under the board's WeaponRoot: from its anchor tile and, for some
// shapes, the neighbour tiles it covers. A tile's place is its anchored position plus the board's
// WeaponEquipOffsetVec; the result then takes the board's BagEquipOffset (both from MergeBoardLayout).
// The constants (75, 150, 70) go with tile columns and rows 150 units apart, the rows at 150, 0 and -150.
// A neighbour that is not an open tile counts as the anchor itself.

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/math/Vector.h"

namespace Quorvane {

class MergePicturePlacement final {
 public:
  // The place of the open tile at a grid position, or nothing.
  using TileAt = std::function<std::optional<engine::Vec2>(engine::Vec2 grid)>;

  // weaponType is the piece's shape, slotCount the board size, grid and anchor the anchor tile's grid
  // position and place.
  static engine::Vec2 Place(int32_t weaponType, int slotCount, engine::Vec2 grid, engine::Vec2 anchor,
                            const TileAt& tileAt);
};

}  // namespace Quorvane
