/*
 * Checks the layout that gives each piece waiting in the tray an x and a scale, worked out from
 * the tray's size, the pieces' unscaled footprints and the full scale. The first test fixes exact
 * places for pieces that need no shrinking. The second takes large or crowded sets and checks only
 * bounds, order and overlap, so the exact places there may change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bag/MergeTrayLayout.h"

namespace Quorvane {
namespace {

// Slots are measured from the tray's middle, so a piece must stay between x -350 and 350.
constexpr engine::Vec2 kTray{700, 300};
constexpr float kFull = 1.4f;
constexpr engine::Vec2 kCell{96, 96};
// At full scale this is 200 * 1.4 = 280 high and fits the tray's 300, while the three-tall piece
// would be 420 and has to shrink.
constexpr engine::Vec2 kTwoTall{96, 200};
constexpr engine::Vec2 kTwoWide{200, 96};
constexpr engine::Vec2 kThreeTall{96, 300};
constexpr engine::Vec2 kThreeByTwo{300, 200};

std::string Describe(const std::vector<engine::Vec2>& sizes) {
  std::string out;
  for (const engine::Vec2& s : sizes)
    out += std::to_string(static_cast<int>(s.x)) + "x" + std::to_string(static_cast<int>(s.y)) + " ";
  return out;
}

TEST(MergeTrayLayout, OrdinaryPiecesKeepTheUsualSlots) {
  struct Case {
    std::vector<engine::Vec2> sizes;
    std::vector<float> slots;
  };
  // Five cells are the tightest case: each is 96 * 1.4 = 134.4 wide and the slots are 137.5 apart,
  // so they still fit at full scale.
  const Case cases[] = {
      {{kCell}, {0}},
      {{kCell, kCell}, {-150, 150}},
      {{kCell, kCell, kCell, kCell, kCell}, {-275, -137.5f, 0, 137.5f, 275}},
      {{kTwoTall, kCell}, {-150, 150}},  // a two-tall piece fits the tray's height at full size
      {{kTwoWide, kCell}, {-150, 150}},
  };
  for (const Case& c : cases) {
    // The count is asserted first because the loop indexes the expected slots by it.
    const auto slots = MergeTrayLayout::Place(kTray, c.sizes, kFull);
    ASSERT_EQ(slots.size(), c.slots.size()) << Describe(c.sizes);
    for (size_t i = 0; i < slots.size(); ++i) {
      EXPECT_FLOAT_EQ(slots[i].x, c.slots[i]) << Describe(c.sizes) << "piece " << i;
      EXPECT_FLOAT_EQ(slots[i].scale, kFull) << Describe(c.sizes) << "piece " << i;
    }
  }
}

// Every piece lies inside the tray by its whole footprint, never taller than the tray, and pieces that
// fit side by side do not cover each other.
TEST(MergeTrayLayout, LargePiecesStayInsideTheTrayByTheirFullSize) {
  const std::vector<std::vector<engine::Vec2>> cases = {
      {kThreeTall},
      {kThreeByTwo, kCell},
      {kThreeByTwo, kThreeByTwo},
      {kTwoWide, kTwoWide, kTwoWide},
      {kCell, kThreeTall, kTwoWide, kTwoTall},
      {kThreeByTwo, kCell, kCell, kCell, kCell, kCell, kThreeByTwo},
      std::vector<engine::Vec2>(9, kCell),
  };
  for (const auto& sizes : cases) {
    const auto slots = MergeTrayLayout::Place(kTray, sizes, kFull);
    ASSERT_EQ(slots.size(), sizes.size());
    float widths = 0;
    for (size_t i = 0; i < sizes.size(); ++i) {
      const float w = sizes[i].x * slots[i].scale, h = sizes[i].y * slots[i].scale;
      widths += w;
      EXPECT_LE(slots[i].scale, kFull);
      EXPECT_GE(slots[i].x - w / 2, -kTray.x / 2) << Describe(sizes) << "piece " << i << " leaves on the left";
      EXPECT_LE(slots[i].x + w / 2, kTray.x / 2) << Describe(sizes) << "piece " << i << " leaves on the right";
      EXPECT_LE(h, kTray.y) << Describe(sizes) << "piece " << i << " is taller than the tray";
      if (i > 0) {
        EXPECT_GT(slots[i].x, slots[i - 1].x) << Describe(sizes) << "the order is kept";
      }
    }
    // Overlap is ruled out only when the scaled widths fit between the margins; a fuller tray may
    // overlap its pieces but must still keep them inside and in order.
    if (widths <= kTray.x - 2 * MergeTrayLayout::kMargin) {
      for (size_t i = 1; i < sizes.size(); ++i) {
        const float rightOfLeft = slots[i - 1].x + sizes[i - 1].x * slots[i - 1].scale / 2;
        const float leftOfRight = slots[i].x - sizes[i].x * slots[i].scale / 2;
        EXPECT_LE(rightOfLeft, leftOfRight) << Describe(sizes) << "pieces " << i - 1 << " and " << i << " overlap";
      }
    }
  }
  // A piece only as large as it must: a three-tall piece is shrunk to the tray's height, no more.
  const auto tall = MergeTrayLayout::Place(kTray, {kThreeTall}, kFull);
  // The bounds above would also accept a piece shrunk far too much, so this fixes the scaled
  // height at the tray's height less both margins.
  EXPECT_NEAR(kThreeTall.y * tall[0].scale, kTray.y - 2 * MergeTrayLayout::kMargin, 1e-3);
}

}  // namespace
}  // namespace Quorvane
