/*
 * Pins down the world rectangles that vertical, horizontal and grid layout groups give to the
 * children of one fixed panel. The tests add children and a group, set the group's fields, call
 * Rebuild and compare the results. Y grows upward, so rows placed from the top down get falling y
 * values. The vertical test also steps a frame in place of Rebuild, to show that a change in the
 * children is picked up without a direct call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/Engine.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiTestKit.h"

namespace engine {
namespace {

// A 400 x 300 panel at (100, 100): its top-left corner is (100, 400).
class LayoutGroupTest : public ::testing::Test {
 protected:
  // Only the size matters here; the position (0, 0) is replaced once a group lays the child out.
  RectTransform* Child(const std::string& name, Vec2 size) {
    return test::MakeRect(panel->gameObject(), name, {0, 0, size.x, size.y});
  }
  // Members are initialised in the order they are declared, and the next two create scene objects,
  // so the engine must stay first.
  Engine engine;
  GameObject* canvas = test::MakeCanvas("Canvas");
  RectTransform* panel = test::MakeRect(canvas, "Panel", {100, 100, 400, 300});
};

TEST_F(LayoutGroupTest, AVerticalGroupStacksActiveChildrenWithPaddingAndSpacingSkippingHiddenOnes) {
  RectTransform* a = Child("A", {100, 50});
  RectTransform* hidden = Child("Hidden", {100, 70});
  RectTransform* b = Child("B", {80, 40});
  hidden->gameObject()->SetActive(false);
  auto* group = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
  // The 10 insets the left edge and the 20 the top. A's lower edge is 400 - 20 - 50 = 330, and B's
  // is 330 - 5 - 40 = 285.
  group->padding = {10, 0, 20, 0};
  group->spacing = 5;
  group->Rebuild();
  EXPECT_EQ(a->GetWorldRect(), (Rect{110, 330, 100, 50}));
  EXPECT_EQ(b->GetWorldRect(), (Rect{110, 285, 80, 40})) << "placed right under A: the hidden child takes no room";

  hidden->gameObject()->SetActive(true);
  // No Rebuild call here: the frame alone must redo the layout. The shown child lands at 330 - 5 -
  // 70 = 255 and pushes B to 255 - 5 - 40 = 210.
  engine.StepFrame(0.016);
  EXPECT_EQ(hidden->GetWorldRect(), (Rect{110, 255, 100, 70})) << "shown again, it is laid out by the next frame";
  EXPECT_EQ(b->GetWorldRect(), (Rect{110, 210, 80, 40}));
}

TEST_F(LayoutGroupTest, AHorizontalGroupAlignsItsRowAndControlsSizesWhenAsked) {
  RectTransform* a = Child("A", {100, 50});
  RectTransform* b = Child("B", {60, 30});
  auto* group = panel->gameObject()->AddComponent<HorizontalLayoutGroup>();
  group->spacing = 20;
  group->childAlignment = TextAlign::MiddleCenter;
  group->Rebuild();
  // Row 180 px wide, centred: starts at 100 + (400 - 180) / 2. Each child centred on the row's height.
  EXPECT_EQ(a->GetWorldRect(), (Rect{210, 225, 100, 50}));
  // B starts after A and the gap, at 210 + 100 + 20 = 330, and its lower edge is 100 + (300 - 30)
  // / 2 = 235.
  EXPECT_EQ(b->GetWorldRect(), (Rect{330, 235, 60, 30}));

  group->childControlWidth = group->childForceExpandWidth = true;
  group->childControlHeight = group->childForceExpandHeight = true;
  group->Rebuild();
  // Each child gets (400 - 20) / 2 = 190 px, so B starts at 100 + 190 + 20 = 310.
  EXPECT_EQ(a->GetWorldRect(), (Rect{100, 100, 190, 300})) << "the room, less the spacing, is shared equally";
  EXPECT_EQ(b->GetWorldRect(), (Rect{310, 100, 190, 300}));
}

TEST_F(LayoutGroupTest, AGridFillsRowsOfCellsFromTheTopLeft) {
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(Child("Cell" + std::to_string(i), {10, 10}));
  auto* grid = panel->gameObject()->AddComponent<GridLayoutGroup>();
  grid->cellSize = {100, 80};
  grid->spacing = {20, 10};
  grid->padding = {10, 10, 10, 10};
  grid->Rebuild();
  // Three columns need 3 * 100 + 2 * 20 = 340 px; a fourth would need 460.
  EXPECT_EQ(grid->ColumnCount(5), 3) << "three 100 px cells and two gaps fit in 380 px";
  EXPECT_EQ(cells[0]->GetWorldRect(), (Rect{110, 310, 100, 80}));
  EXPECT_EQ(cells[2]->GetWorldRect(), (Rect{350, 310, 100, 80}));
  // The first row's lower edge is 400 - 10 - 80 = 310, and the second's is 310 - 10 - 80 = 220.
  EXPECT_EQ(cells[3]->GetWorldRect(), (Rect{110, 220, 100, 80})) << "the fourth cell opens the second row";

  grid->constraint = GridConstraint::FixedColumnCount;
  grid->constraintCount = 2;
  grid->childAlignment = TextAlign::UpperCenter;
  grid->Rebuild();
  // Two columns 220 px wide, centred in the 380 px inside the padding.
  EXPECT_EQ(cells[1]->GetWorldRect(), (Rect{310, 310, 100, 80}));
  // The columns start at 110 + (380 - 220) / 2 = 190. The fifth cell is alone in the third row yet
  // stays in the first column: the block of columns is centred, not the single row.
  EXPECT_EQ(cells[4]->GetWorldRect(), (Rect{190, 130, 100, 80}));
}

}  // namespace
}  // namespace engine
