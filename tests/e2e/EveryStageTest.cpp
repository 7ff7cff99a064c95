// Every stage of the shipped tables played by the scripted player to its result, one ctest case a stage so
// they run side by side. Each starts in the lobby from the save of a player who won the stages before it,
// and must end won or lost: a wave that can never end fails here, and so does one the wave director had to
// give up for making no progress (that guard is for broken data; a shipped wave never needs it).

#include <gtest/gtest.h>

#include <string>

#include "bag/PopupStageResult.h"
#include "battle/InGameBase.h"
#include "battle/InGameBaseStage.h"
#include "battle/InGameBattle.h"
#include "battle/InGameSystem.h"
#include "core/GameRoot.h"
#include "data/IUserDataMode.h"
#include "data/StageData.h"
#include "data/UserDataSystem.h"
#include "engine/log/Log.h"
#include "tests/support/GameSession.h"
#include "tests/support/ScriptedPlayer.h"
#include "tests/support/TempAssets.h"

namespace Quorvane {
namespace {

using test::GameSession;
using test::RunScreen;
using test::ScriptedPlayer;

constexpr uint32_t kSeed = 1;
constexpr int kStageCount = 10;             // the shipped StageInfo rows
constexpr int kBootFrames = 60 * 20;        // a boot takes a few seconds of game time
constexpr int kStageFrames = 60 * 60 * 40;  // the longest stage, 18 waves, plays well inside 40 minutes

IUserDataMode* Mode() {
  UserDataSystem* store = GameSession::userData();
  return store != nullptr ? store->CurMode() : nullptr;
}

const InGameBattle* Director() {
  const GameRoot* root = GameSession::root();
  const InGameSystem* host = root != nullptr ? root->Get<InGameSystem>() : nullptr;
  const InGameBase* mode = host != nullptr ? host->GetInGame<InGameBase>() : nullptr;
  const InGameBaseStage* stage = mode != nullptr ? mode->stage.Get() : nullptr;
  return stage != nullptr ? stage->GetBattle() : nullptr;
}

class EveryStage : public ::testing::TestWithParam<int> {
 protected:
  engine::test::TempDir data;
};

TEST_P(EveryStage, IsPlayedFromTheLobbyToItsResult) {
  const int stage = GetParam();
  test::GameSessionOptions options(data.path(), kSeed);
  options.stagesWon = stage - 1;
  GameSession session(options);
  ScriptedPlayer player(session.engine());
  engine::LogCapture log;
  ASSERT_TRUE(player.RunUntil([] { return GameSession::booted() && Mode() != nullptr; }, kBootFrames));
  ASSERT_EQ(Mode()->StageData().StageIdx, stage) << "the save of " << stage - 1 << " stages won opens stage " << stage;
  int32_t stalled = 0;
  player.onFrame = [&stalled](double) {
    if (const InGameBattle* director = Director()) stalled = director->StalledWaveCount();
  };
  ASSERT_TRUE(player.PlayUntilResult(kStageFrames))
      << "stage " << stage << " should end won or lost: " << player.lastError() << "\n"
      << player.StepLogText();
  const PopupStageResult* result = engine::FindObjectOfType<PopupStageResult>();
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(Mode()->StageData().StartWaveStageIdx, stage) << "the lobby's start began stage " << stage;
  EXPECT_EQ(stalled, 0) << "no wave of stage " << stage << " should need to be given up\n" << player.StepLogText();
  EXPECT_FALSE(log.Contains("made no progress")) << "stage " << stage;
  std::printf("stage %d, seed %u: %s at wave %d\n", stage, kSeed, result->IsSuccess ? "won" : "lost",
              Mode()->StageData().WaveIdxProperty.Value());
}

std::string StageName(const ::testing::TestParamInfo<int>& stage) { return "Stage" + std::to_string(stage.param); }

INSTANTIATE_TEST_SUITE_P(ShippedStages, EveryStage, ::testing::Range(1, kStageCount + 1), StageName);

}  // namespace
}  // namespace Quorvane
