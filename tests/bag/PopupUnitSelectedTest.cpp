/*
 * Opens the choice between two units and follows it from the draw through the shuffle to a
 * selection. The offered units come from the three in the test tables minus those already in the
 * run. Clicks count only once the shuffle has ended, and the battle stays paused from opening
 * until the popup hides.
 */
#include <gtest/gtest.h>

#include <memory>

#include "bag/PopupUnitSelected.h"
#include "bag/RunPopups.h"
#include "bag/UnitSelectCompoent.h"
#include "battle/InGameSystem.h"
#include "data/PlayerUnitData.h"
#include "engine/ui/Button.h"
#include "tests/bag/RunPopupsTestWorld.h"

namespace Quorvane {
namespace {

class PopupUnitSelectedTest : public test::RunPopupsWorld {
 protected:
  void SetUp() override {
    RunPopupsWorld::SetUp();
    BuildRun();
  }
  bool Paused() { return root->Get<InGameSystem>()->IsIngamaPause; }
};

TEST_F(PopupUnitSelectedTest, TwoNewUnitsAreOfferedAfterTheShuffleAndTheHideEndsThePause) {
  // Unit 2 is in the run already; units 1 and 3 are left.
  mode().StageData().PlayerUnitUpgradeList.push_back(std::make_unique<PlayerUnitData>(2));
  RunPopups::OpenUnitSelected();
  Frames(1);
  PopupUnitSelected* popup = Shown<PopupUnitSelected>();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(Paused()) << "the battle waits while the choice is shown";
  const int32_t first = popup->Select1->SelectUnitIdx;
  const int32_t second = popup->Select2->SelectUnitIdx;
  EXPECT_NE(first, second);
  // The draw order is random, so either unit may be on either card; only the pair is fixed.
  for (int32_t unit : {first, second}) EXPECT_TRUE(unit == 1 || unit == 3) << unit;

  Seconds(1);
  EXPECT_TRUE(popup->IsStartShake);
  // One second in, the shuffle is still running, so a click must leave the card unselected. After
  // another 1.5 seconds it has ended and the buttons respond.
  popup->Select1->SelectBtn->Invoke();
  EXPECT_FALSE(popup->Select1->SelectObj->activeSelf()) << "no choice while shuffling";
  Seconds(1.5);
  EXPECT_FALSE(popup->IsStartShake);
  EXPECT_TRUE(popup->Select2->SelectBtn->interactable);
  popup->Select2->SelectBtn->Invoke();
  EXPECT_TRUE(popup->Select2->SelectObj->activeSelf());
  EXPECT_FALSE(popup->Select1->SelectObj->activeSelf());
  // Choosing one card also locks the other, so the choice can't be switched afterwards.
  EXPECT_FALSE(popup->Select1->SelectBtn->interactable);

  popup->Hide();
  Frames(1);
  EXPECT_FALSE(Paused()) << "closing the popup ends the pause it set";
}

TEST_F(PopupUnitSelectedTest, WithEveryUnitInTheRunNothingIsDrawn) {
  // Units 1 to 3 are all the rows of the unit table, so nothing is left to draw and both cards
  // keep index 0, which no unit has.
  for (int unit = 1; unit <= 3; ++unit) {
    mode().StageData().PlayerUnitUpgradeList.push_back(std::make_unique<PlayerUnitData>(unit));
  }
  RunPopups::OpenUnitSelected();
  Frames(1);
  EXPECT_EQ(Shown<PopupUnitSelected>()->Select1->SelectUnitIdx, 0);
  EXPECT_EQ(Shown<PopupUnitSelected>()->Select2->SelectUnitIdx, 0);
}

}  // namespace
}  // namespace Quorvane
