/*
 * Looks up a weapon type in a fixed table of cell patterns by a linear scan. The patterns are
 * compile-time arrays with static lifetime, so the spans and pointers handed out stay valid for
 * the whole program.
 */
#include "bag/MergePieceShapes.h"

#include <array>

namespace Quorvane {

namespace {

constexpr MergeCell kSlot1[] = {{0, 0}};
constexpr MergeCell kSlot1x2[] = {{0, -1}, {0, 0}};
constexpr MergeCell kSlot2x1[] = {{1, 0}, {0, 0}};
constexpr MergeCell kSlot1x3[] = {{0, 0}, {0, 1}, {0, -1}};
constexpr MergeCell kRightBottom[] = {{0, 0}, {1, 0}, {0, -1}};
constexpr MergeCell kLeftBottom[] = {{0, 0}, {-1, 0}, {0, -1}};
constexpr MergeCell kRightTop[] = {{0, 0}, {0, 1}, {1, 0}};
constexpr MergeCell kSlotL[] = {{0, 0}, {0, 1}, {-1, 0}};
constexpr MergeCell kSlot2x2[] = {{0, 0}, {1, 0}, {1, -1}, {0, -1}};
constexpr MergeCell kSlotT[] = {{0, -1}, {-1, 0}, {1, 0}, {0, 0}};
constexpr MergeCell kSlotR[] = {{0, 0}, {1, 0}, {2, 0}, {0, -1}};

// Each row's count equals the length of its pattern, so no cell may be missing. Type 45 anchored
// at (1, 1) covers (1, 1), (2, 1), (3, 1) and (1, 0).
constexpr std::array<MergePieceShape, 11> kShapes = {{
    {1, kSlot1, 1},
    {21, kSlot1x2, 2},
    {22, kSlot2x1, 2},
    {31, kSlot1x3, 3},
    {33, kRightBottom, 3},
    {34, kLeftBottom, 3},
    {35, kRightTop, 3},
    {36, kSlotL, 3},
    {43, kSlot2x2, 4},
    {44, kSlotT, 4},
    {45, kSlotR, 4},
}};

}  // namespace

const MergePieceShape* MergePieceShapes::Find(int32_t weaponType) {
  for (const MergePieceShape& shape : kShapes) {
    if (shape.weaponType == weaponType) return &shape;
  }
  return nullptr;
}

std::span<const MergePieceShape> MergePieceShapes::All() { return kShapes; }

}  // namespace Quorvane
