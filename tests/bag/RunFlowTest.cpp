// A run's end played headlessly through the popups, with the battle's death decision written out as the
// battle makes it (the battle's own one is not built yet): revival once while the gate is open and the run
// has not revived, otherwise the failure result.

#include <gtest/gtest.h>

#include "bag/PopupRevival.h"
#include "bag/PopupStageResult.h"
#include "bag/RunPopups.h"
#include "engine/ui/Button.h"
#include "progression/ContentsOpenSystem.h"
#include "tests/bag/RunPopupsTestWorld.h"

namespace Quorvane {
namespace {

class RunFlowTest : public test::RunPopupsWorld {
 protected:
  void SetUp() override {
    RunPopupsWorld::SetUp();
    BuildRun();
  }
  void Die() {
    const bool revivalOpen =
        root->Get<ContentsOpenSystem>()->ContentsOpenCheck(ContentsOpenSystem::ContentsOpenType::Revival);
    if (revivalOpen && mode().InGameData().RevivalCount == 0) {
      RunPopups::OpenRevival();
    } else {
      RunPopups::OpenStageResult(false);
    }
    Frames(2);
  }
};

TEST_F(RunFlowTest, ALostRunRevivesOnceThenShowsTheLostResultAndReturnsToTheLobbyPaid) {
  SetRun(1, 1, 4, 45);
  Die();
  PopupRevival* revival = Shown<PopupRevival>();
  ASSERT_NE(revival, nullptr) << "the first death offers a revival";
  revival->FreeBtn->Invoke();
  Frames(2);
  EXPECT_EQ(Shown<PopupRevival>(), nullptr);
  EXPECT_TRUE(mode().StageData().IsStartBattle.Value()) << "the revived run goes on";

  Die();
  PopupStageResult* result = Shown<PopupStageResult>();
  ASSERT_NE(result, nullptr) << "the second death goes straight to the result";
  EXPECT_EQ(Shown<PopupRevival>(), nullptr);
  EXPECT_FALSE(result->IsSuccess);
  result->RewardBtn->Invoke();
  EXPECT_EQ(Material(), 90) << "the newest stage's material, doubled";
  Seconds(2.5);
  EXPECT_FALSE(mode().StageData().IsStartBattle.Value());
  EXPECT_TRUE(LobbyShown()) << "back in the lobby";
  EXPECT_EQ(Shown<PopupStageResult>(), nullptr);
}

TEST_F(RunFlowTest, AWonStageShowsTheResultAndTheNextStageIsOpen) {
  SetRun(1, 1, 10, 20);
  // The battle advances the newest stage before the result of a clear of it opens.
  mode().StageData().SetStageIdx(2);
  mode().StageData().HighScoreWave = 1;
  RunPopups::OpenStageResult(true);
  Frames(2);
  PopupStageResult* result = Shown<PopupStageResult>();
  ASSERT_NE(result, nullptr);
  EXPECT_TRUE(result->IsSuccess);
  result->RewardBtn->Invoke();
  Seconds(2.5);
  EXPECT_EQ(mode().StageData().StageIdx, 2) << "stage 2 is the newest unlocked stage";
  EXPECT_EQ(Material(), 40);
  EXPECT_EQ(Candy(), 1);
  EXPECT_TRUE(LobbyShown());
}

}  // namespace
}  // namespace Quorvane
