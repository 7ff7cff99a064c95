#pragma once
// The cell patterns of the weapon pieces, by WeaponInfo.weapon_type (Config::WeaponItemType): the cells a
// piece covers as offsets from its anchor tile (x to the right, y upward), in the order they enter the
// board's selection, and how many of them must be open tiles for the piece to fit. Any other type covers
// nothing and never fits.

#include <cstdint>
#include <span>

namespace Quorvane {

struct MergeCell {
  int32_t dx = 0;
  int32_t dy = 0;
};

struct MergePieceShape {
  int32_t weaponType = 0;
  std::span<const MergeCell> cells;
  int32_t countNeeded = 0;
};

class MergePieceShapes final {
 public:
  // The shape of a weapon_type, or null for a type that is no shape.
  static const MergePieceShape* Find(int32_t weaponType);
  static std::span<const MergePieceShape> All();
};

}  // namespace Quorvane
