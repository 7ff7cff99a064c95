#pragma once
// The board's geometry by its size (the number of tiles): three columns 150 units apart for 9 tiles,
// four columns otherwise, and a taller panel from 12 tiles on. The board and the bag screen both read
// it: where a placed piece's picture goes (WeaponEquipOffsetVec, BagEquipOffset), how wide the board is,
// and how far the bag screen's panel is pushed down.

#include "engine/math/Vector.h"

namespace Quorvane {

class MergeBoardLayout final {
 public:
  // Which tile positions a board of that size uses.
  enum class Kind { ThreeColumns, FourColumns, FourColumnsTall };

  static constexpr Kind KindOf(int slotCount) {
    return slotCount == 9 ? Kind::ThreeColumns : slotCount < 12 ? Kind::FourColumns : Kind::FourColumnsTall;
  }
  // Added to a tile's anchored position to give its place among the placed pieces' pictures.
  static constexpr engine::Vec2 WeaponEquipOffsetVec(int slotCount) {
    switch (KindOf(slotCount)) {
      case Kind::ThreeColumns:
        return {-275, 215};
      case Kind::FourColumns:
        return {-308, 215};
      case Kind::FourColumnsTall:
        break;
    }
    return {-308, 365};
  }
  // Added to a placed piece's picture position.
  static constexpr engine::Vec3 BagEquipOffset(int slotCount) {
    return KindOf(slotCount) == Kind::FourColumnsTall ? engine::Vec3{0, -70, 0} : engine::Vec3{0, 0, 0};
  }
  // The bag screen's panel height when pushed down.
  static constexpr float CloseBagHeight(int slotCount) { return slotCount == 9 ? -715.0f : -903.0f; }
  static constexpr float BoardWidth(int slotCount) { return slotCount == 9 ? 550.0f : 620.0f; }
};

}  // namespace Quorvane
