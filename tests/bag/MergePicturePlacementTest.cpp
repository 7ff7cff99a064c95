/*
 * Works through a table of cases that fix where a piece's picture is drawn for a shape number, a
 * board size and an anchor tile. Each case turns its grid position into a board position through
 * Spot, hands that to MergePicturePlacement::Place with a lookup built on the same Spot, and
 * compares both coordinates. Because the lookup answers nullopt off the grid, a case can also
 * reach cells that have no tile.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "bag/MergePicturePlacement.h"

namespace Quorvane {
namespace {

// Tile places as the boards put them: columns 150 apart (three centred for 9 tiles, four otherwise),
// rows at 150, 0 and -150 for grid y 1, 0 and -1; every other grid position is no open tile.
std::optional<engine::Vec2> Spot(int slotCount, engine::Vec2 grid) {
  const int columns = slotCount == 9 ? 3 : 4;
  if (grid.x < 0 || grid.x >= static_cast<float>(columns) || grid.y < -1 || grid.y > 1) return std::nullopt;
  // Puts the middle of the columns at x 0: three columns give 1 and places at -150, 0 and 150,
  // four give 1.5 and places at -225, -75, 75 and 225.
  const float centre = (static_cast<float>(columns) - 1) / 2;
  return engine::Vec2{(grid.x - centre) * 150, grid.y * 150};
}

TEST(MergePicturePlacement, EachShapeDrawsItsPictureWhereItsTableSays) {
  struct Case {
    const char* what;
    int shape;
    int slots;
    engine::Vec2 grid;
    engine::Vec2 expected;
  };
  const Case cases[] = {
      {"one cell", 1, 9, {1, 0}, {0, 0}},
      {"one cell, tall board offset", 1, 12, {0, 1}, {-225, 80}},
      {"three high", 31, 10, {1, 0}, {-75, 0}},
      {"two wide, first column of 9", 22, 9, {0, 1}, {-75, 150}},
      {"two wide, third column of 4", 22, 10, {2, -1}, {150, -150}},
      {"corner right and down", 33, 9, {1, 0}, {75, -75}},
      {"corner left and down", 34, 9, {1, 0}, {-75, -75}},
      {"square, tall board", 43, 12, {1, 1}, {0, 5}},
      {"L on 9, middle column", 36, 9, {1, 0}, {-75, 75}},
      {"L on 4 columns, last column", 36, 11, {3, 0}, {150, 70}},
      {"two high from the top row", 21, 9, {1, 1}, {0, 75}},
      {"two high from the middle row", 21, 9, {1, 0}, {0, -75}},
      {"T from the middle row of a tall board", 44, 12, {1, 0}, {-75, -150}},
      {"T from the top row of a tall board", 44, 12, {1, 1}, {-75, 5}},
      {"long piece", 45, 10, {0, 1}, {-75, 75}},
      {"corner up and right", 35, 9, {1, 0}, {0, 37.5f}},
      {"a neighbour off the board counts as the anchor", 33, 9, {2, 1}, {150, 75}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Dereferenced unchecked, so a case's own grid position must lie on its board; only neighbours
    // may be missing.
    const engine::Vec2 anchor = *Spot(c.slots, c.grid);
    const engine::Vec2 at = MergePicturePlacement::Place(c.shape, c.slots, c.grid, anchor,
                                                         [&](engine::Vec2 grid) { return Spot(c.slots, grid); });
    EXPECT_FLOAT_EQ(at.x, c.expected.x);
    EXPECT_FLOAT_EQ(at.y, c.expected.y);
  }
}

}  // namespace
}  // namespace Quorvane
