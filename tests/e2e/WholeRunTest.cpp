// Whole runs of the real game, played in-process by the scripted player through the real screens: a
// new player's stage 1 won and back in the lobby, a run lost on purpose through the revival, and a run
// stopped at night and continued by the next start. Every run is bounded by frame caps on the fixed step,
// and every save is checked as the next start reads it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <tuple>
#include <vector>

#include "bag/MergeTileComponent.h"
#include "bag/MergeTileGroup.h"
#include "bag/MergeWeaponComponent.h"
#include "bag/PopupStageResult.h"
#include "core/Config.h"
#include "data/IUserDataMode.h"
#include "data/InGameData.h"
#include "data/StageData.h"
#include "data/UserDataSystem.h"
#include "data/save/SaveFileStorage.h"
#include "data/schema/UserData_generated.h"
#include "engine/assets/SceneManager.h"
#include "engine/bigint/BigInteger.h"
#include "tests/support/GameSession.h"
#include "tests/support/ScriptedPlayer.h"
#include "tests/support/TempAssets.h"

namespace Quorvane {
namespace {

using test::GameSession;
using test::RunScreen;
using test::ScriptedPlayer;

constexpr uint32_t kWinningSeed = 1;       // stage 1 is won by the policy with the shipped tables
constexpr int kBootFrames = 60 * 20;       // a boot takes a few seconds of game time
constexpr int kStageFrames = 60 * 60 * 5;  // stage 1 plays in about two minutes; five are the cap
constexpr int kLobbyFrames = 60 * 10;

IUserDataMode* Mode() {
  UserDataSystem* store = GameSession::userData();
  return store != nullptr ? store->CurMode() : nullptr;
}

bool Booted() { return GameSession::booted() && Mode() != nullptr; }

engine::BigInteger Material() { return Mode()->Material().Value(); }

// The placed pieces of the shown board as (weapon, anchor tile, level), sorted.
using Piece = std::tuple<int32_t, int32_t, int32_t>;
std::vector<Piece> PlacedPieces() {
  std::vector<Piece> pieces;
  const MergeTileGroup* board = ScriptedPlayer::Board();
  if (board == nullptr) return pieces;
  for (const auto& ref : board->GetTileComponnetList()) {
    const MergeTileComponent* tile = ref.Get();
    const MergeWeaponComponent* piece = tile != nullptr ? tile->EquipItemComponent.Get() : nullptr;
    if (piece != nullptr && piece->EquipTileOrder == tile->TileOrder) {
      pieces.emplace_back(piece->WeaponIdx, piece->EquipTileOrder, piece->WeaponLevel);
    }
  }
  std::sort(pieces.begin(), pieces.end());
  return pieces;
}

std::vector<Piece> SnapshotPieces(const InGameData& snapshot) {
  std::vector<Piece> pieces;
  for (const InGameWeaponData& w : snapshot.InGameWeaponList)
    pieces.emplace_back(w.WeaponIdx, w.EquipOrder, w.WeaponLevel);
  std::sort(pieces.begin(), pieces.end());
  return pieces;
}

const PopupStageResult* ShownResult() { return engine::FindObjectOfType<PopupStageResult>(); }

// What the next start reads: a new session over the same data directory, booted, nothing played.
struct SavedState {
  int32_t stage = 0;
  engine::BigInteger material;
  bool runSaved = false;
  int32_t revivals = 0;
};
SavedState ReadSave(const std::filesystem::path& data) {
  GameSession session({data, kWinningSeed});
  ScriptedPlayer player(session.engine());
  SavedState saved;
  if (!player.RunUntil(Booted, kBootFrames)) {
    ADD_FAILURE() << "the game did not boot again over the saved data";
    return saved;
  }
  IUserDataMode& mode = *Mode();
  saved.stage = mode.StageData().StageIdx;
  saved.material = mode.Material().Value();
  saved.runSaved = mode.InGameData().IsStart;
  saved.revivals = GameSession::userData()->GetRecordCount(Config::RecordCountKeys::RevivalCount);
  return saved;
}

class WholeRun : public ::testing::Test {
 protected:
  engine::test::TempDir data;
};

TEST_F(WholeRun, ANewPlayerWinsStageOneAndTheLobbyAndTheSaveShowStageTwoAndTheMaterial) {
  engine::BigInteger paid;
  engine::BigInteger before;
  {
    GameSession session({data.path(), kWinningSeed});
    ScriptedPlayer player(session.engine());
    ASSERT_TRUE(player.RunUntil(Booted, kBootFrames)) << "a new player's game should boot into stage 1";
    before = Material();
    ASSERT_TRUE(player.PlayUntilResult(kStageFrames)) << player.lastError() << "\n" << player.StepLogText();
    const PopupStageResult* result = ShownResult();
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(result->IsSuccess) << "stage 1 should be won with seed " << kWinningSeed << "\n"
                                   << player.StepLogText();
    EXPECT_EQ(player.Answered(RunScreen::Tutorial), 1) << "the merge tutorial is closed once";
    EXPECT_GE(player.Answered(RunScreen::Night), 4) << "every night of the five waves but the last is played";
    EXPECT_GE(player.Answered(RunScreen::Supplies), 1) << "the third wave's night brings the supply pick";
    const int32_t reward = result->RewardValue;
    ASSERT_GT(reward, 0) << "a won stage pays material";

    ASSERT_TRUE(player.PlayUntil(RunScreen::Lobby, kLobbyFrames))
        << "taking the result should return to the lobby: " << player.lastError() << "\n"
        << player.StepLogText();
    EXPECT_EQ(Material(), before + engine::BigInteger(reward)) << "the result's material is paid once";
    EXPECT_EQ(Mode()->StageData().StageIdx, 2) << "stage 2 is open";
    EXPECT_FALSE(Mode()->StageData().IsStartBattle.Value()) << "no run goes on in the lobby";
    paid = Material();
    session.Quit();
  }
  const SavedState saved = ReadSave(data.path());
  EXPECT_EQ(saved.stage, 2) << "the save should open stage 2";
  EXPECT_EQ(saved.material, paid) << "the save should hold the material paid";
  EXPECT_FALSE(saved.runSaved) << "the run is over: no saved run is offered to continue";
}

// What "Master.dat" holds now, once the saves asked for have landed.
struct OnDisk {
  int32_t stage = 0;
  engine::BigInteger material;
};
std::optional<OnDisk> SaveOnDisk(const std::filesystem::path& data) {
  GameSession::userData()->WaitForSaves();
  std::ifstream in(data / SaveFileStorage::kDataFileName, std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (!SaveFileStorage::Verify(bytes)) return std::nullopt;
  const Data::UserData* root = Data::GetUserData(bytes.data());
  const std::optional<engine::BigInteger> material =
      root->mineral() != nullptr ? engine::BigInteger::Parse(root->mineral()->string_view()) : std::nullopt;
  return OnDisk{root->stageidx(), material.value_or(engine::BigInteger(-1))};
}

// A stage clear and its result's payout are on disk a few seconds after they happen, so a game killed
// then (no pause, no clean exit) keeps them.
TEST_F(WholeRun, TheClearedStageAndTheResultsPayoutAreOnDiskAtOnce) {
  engine::BigInteger paid;
  {
    GameSession session({data.path(), kWinningSeed});
    ScriptedPlayer player(session.engine());
    ASSERT_TRUE(player.RunUntil(Booted, kBootFrames));
    ASSERT_TRUE(player.PlayUntilResult(kStageFrames)) << player.lastError() << "\n" << player.StepLogText();
    ASSERT_NE(ShownResult(), nullptr);
    ASSERT_TRUE(ShownResult()->IsSuccess);
    player.Seconds(3.0);
    const std::optional<OnDisk> cleared = SaveOnDisk(data.path());
    ASSERT_TRUE(cleared);
    EXPECT_EQ(cleared->stage, 2) << "the cleared stage must be saved while the result shows";

    // The reward button's press, and the disk read before the lobby's fade has ended.
    const engine::BigInteger before = Material();
    engine::FindObjectOfType<PopupStageResult>()->OnClickReward();
    paid = Material();
    ASSERT_GT(paid, before);
    const std::optional<OnDisk> afterPayout = SaveOnDisk(data.path());
    ASSERT_TRUE(afterPayout);
    EXPECT_EQ(afterPayout->material.ToString(), paid.ToString()) << "the result's payout must be saved at once";

    ASSERT_TRUE(player.PlayUntil(RunScreen::Lobby, kLobbyFrames)) << player.lastError() << "\n" << player.StepLogText();
    EXPECT_EQ(Material(), paid);
  }  // gone without a pause or a quit
  const SavedState saved = ReadSave(data.path());
  EXPECT_EQ(saved.stage, 2);
  EXPECT_EQ(saved.material.ToString(), paid.ToString());
}

// The revival opens with stage 2, so stage 1 is won first and stage 2 is started from the lobby.
TEST_F(WholeRun, ARunLostOnPurposeTakesTheFreeRevivalDiesAgainAndPaysTheLostResult) {
  engine::BigInteger paid;
  {
    GameSession session({data.path(), kWinningSeed});
    ScriptedPlayer player(session.engine());
    ASSERT_TRUE(player.RunUntil(Booted, kBootFrames));
    ASSERT_TRUE(player.PlayRun(kStageFrames)) << player.lastError() << "\n" << player.StepLogText();
    ASSERT_EQ(Mode()->StageData().StageIdx, 2);
    const engine::BigInteger before = Material();
    player.policy.placePieces = false;  // every piece is sold, the start weapon too
    ASSERT_TRUE(player.PlayUntil(RunScreen::Revival, kStageFrames))
        << "a player without weapons should die in stage 2 and be offered the revival: " << player.lastError() << "\n"
        << player.StepLogText();
    EXPECT_EQ(Mode()->StageData().StartWaveStageIdx, 2) << "the lobby's start began stage 2";
    ASSERT_NE(ScriptedPlayer::Find(player.names.revivalFree), nullptr) << "the first revival is free";
    ASSERT_TRUE(player.PlayUntilResult(kStageFrames)) << player.lastError() << "\n" << player.StepLogText();
    EXPECT_EQ(player.Answered(RunScreen::Revival), 1) << "the free revival was taken, and no second one offered";
    const PopupStageResult* result = ShownResult();
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->IsSuccess) << "the second death should show the lost result\n" << player.StepLogText();
    const int32_t reward = result->RewardValue;
    ASSERT_TRUE(player.PlayUntil(RunScreen::Lobby, kLobbyFrames)) << player.lastError() << "\n" << player.StepLogText();
    EXPECT_EQ(Material(), before + engine::BigInteger(reward)) << "the lost result pays its material\n"
                                                               << player.StepLogText();
    EXPECT_EQ(Mode()->StageData().StageIdx, 2) << "a lost run opens no stage";
    paid = Material();
    session.Quit();
  }
  const SavedState saved = ReadSave(data.path());
  EXPECT_EQ(saved.material, paid) << "the save should hold the material paid";
  EXPECT_EQ(saved.stage, 2);
  EXPECT_EQ(saved.revivals, 1) << "the free revival is spent for good";
  EXPECT_FALSE(saved.runSaved);
}

TEST_F(WholeRun, ARunStoppedAtNightContinuesFromItsWaveWithItsBoard) {
  int32_t wave = 0;
  std::vector<Piece> board;
  {
    GameSession session({data.path(), kWinningSeed});
    ScriptedPlayer player(session.engine());
    ASSERT_TRUE(player.RunUntil(Booted, kBootFrames));
    // The night after wave 2, before the player touches the board: the board is the one the night skip
    // before this wave saved.
    ASSERT_TRUE(player.PlayUntil(
        [&player] { return player.Screen() == RunScreen::Night && Mode()->StageData().WaveIdxProperty.Value() == 2; },
        kStageFrames))
        << player.lastError() << "\n"
        << player.StepLogText();
    wave = Mode()->StageData().WaveIdxProperty.Value();
    board = PlacedPieces();
    ASSERT_FALSE(board.empty()) << "the policy has placed pieces by the second night";
    ASSERT_EQ(SnapshotPieces(Mode()->InGameData()), board) << "the night skip's snapshot holds the board";
    // The deferred save reaches the disk while the player sits at night; then the process goes away
    // without a clean exit.
    ASSERT_TRUE(player.RunUntil([] { return !GameSession::userData()->IsSavePending(); }, 60 * 40))
        << "the run's deferred save should be written within its 30 s";
  }
  GameSession session({data.path(), kWinningSeed});
  ScriptedPlayer player(session.engine());
  ASSERT_TRUE(player.RunUntil(Booted, kBootFrames));
  ASSERT_TRUE(Mode()->InGameData().IsStart) << "the stopped run should be saved";
  EXPECT_EQ(Mode()->InGameData().StartWaveIdx, wave);
  ASSERT_TRUE(player.PlayUntil(
      [] {
        const IUserDataMode* mode = Mode();
        return mode != nullptr && mode->StageData().IsStartBattle.Value() && !PlacedPieces().empty();
      },
      kBootFrames))
      << "the start should offer the saved run and continue it: " << player.lastError() << "\n"
      << player.StepLogText();
  EXPECT_EQ(player.Answered(RunScreen::WelcomeBack), 1) << "the return-to-run popup was answered";
  player.Seconds(1.0);  // the saved pieces come back a moment after the bag screen opens
  EXPECT_EQ(Mode()->StageData().WaveIdxProperty.Value(), wave) << "the run goes on from its saved wave";
  EXPECT_FALSE(Mode()->StageData().IsNightProperty.Value()) << "a continued wave starts by day";
  EXPECT_EQ(PlacedPieces(), board) << "the same pieces on the same tiles";

  // The continued run plays on to its end like any other.
  ASSERT_TRUE(player.PlayRun(kStageFrames)) << player.lastError() << "\n" << player.StepLogText();
  EXPECT_EQ(Mode()->StageData().StageIdx, 2) << "the continued stage 1 is won";
  EXPECT_FALSE(Mode()->InGameData().IsStart) << "and its saved run is cleared";
}

}  // namespace
}  // namespace Quorvane
