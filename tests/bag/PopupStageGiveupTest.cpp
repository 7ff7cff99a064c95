/*
 * Checks the give-up popup opened in the middle of a run. Opening it sets CurGameSpeedValue to 0
 * and sends the m_wave_fail event; from there the run either goes on at its former speed or ends
 * with the plain material and the lobby. The counters are read before and after giving up, because
 * that way out must not count as a failed wave.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "bag/PopupStageGiveup.h"
#include "bag/PopupStageResult.h"
#include "bag/RunPopups.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/bag/RunPopupsTestWorld.h"

namespace Quorvane {
namespace {

class PopupStageGiveupTest : public test::RunPopupsWorld {
 protected:
  void SetUp() override {
    RunPopupsWorld::SetUp();
    BuildRun();
  }
  PopupStageGiveup* Open() {
    RunPopups::OpenStageGiveup();
    Frames(1);
    return Shown<PopupStageGiveup>();
  }
};

TEST_F(PopupStageGiveupTest, OpeningPausesAndEveryOpeningReportsAGiveUpWave) {
  // A new player's first card slot is empty, so this card lands in the second one. That is why the
  // report below carries both card1 and card2.
  EquipCard(17, 1);
  store->AddRecordCount(Config::RecordCountKeys::TryStageClear, 2);
  store->AddRecordCount(Config::RecordCountKeys::StageRerollCount, 5);
  mode().PlayerStartWeaponData().EquipWeaponIdx = 1;
  SetRun(1, 1, 4, 70);
  speed->InitGameSpeedValue.SetValue(1.5f);
  speed->CurGameSpeedValue.SetValue(1.5f);
  // The second pass leaves through DimBtn and the other two through ContinueBtn, and both must
  // resume the game. Three passes also show that the event is not limited to the first opening.
  for (int opening = 1; opening <= 3; ++opening) {
    SCOPED_TRACE(opening);
    PopupStageGiveup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(speed->CurGameSpeedValue.Value(), 0.0f) << "the game stops";
    EXPECT_EQ(popup->StageRewardText->text, "70");
    EXPECT_EQ(popup->CurWaveText->text, "Wave 4");
    EXPECT_EQ(popup->HighScoreWaveText->text, "Best wave 3");
    (opening == 2 ? popup->DimBtn : popup->ContinueBtn)->Invoke();
    Frames(1);
    EXPECT_EQ(speed->CurGameSpeedValue.Value(), 1.5f) << "continuing gives the chosen speed back";
    EXPECT_EQ(Shown<PopupStageGiveup>(), nullptr);
  }
  EXPECT_EQ(Count("m_wave_fail"), 3);
  std::vector<std::string> keys;
  for (const auto& [key, value] : Params("m_wave_fail")) keys.push_back(key);
  EXPECT_EQ(keys,
            (std::vector<std::string>{"stage", "wave", "types", "try", "time", "card1", "card2", "reroll", "start"}));
  // A give-up reports types 0, where the failure result after a death reports 1. The reroll value
  // is the StageRerollCount set above.
  for (const auto& [key, value] : Params("m_wave_fail")) {
    if (key == "types") {
      EXPECT_EQ(value, 0);
    } else if (key == "reroll") {
      EXPECT_EQ(value, 5);
    }
  }
}

TEST_F(PopupStageGiveupTest, TheFirstNightShowsWaveOne) {
  struct Case {
    int32_t wave;
    const char* shown;
  };
  // Wave index 0 is the run's first night, before wave 1; the report keeps the index.
  for (const Case c : {Case{0, "Wave 1"}, Case{1, "Wave 1"}, Case{2, "Wave 2"}}) {
    SCOPED_TRACE(c.wave);
    SetRun(1, 1, c.wave, 0);
    PopupStageGiveup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->CurWaveText->text, c.shown);
    // The pair is read by position, with "wave" second after "stage". The size is asserted first
    // because indexing past the end of a vector is undefined.
    const auto params = Params("m_wave_fail");
    ASSERT_GE(params.size(), 2u);
    EXPECT_EQ(params[1], (std::pair<std::string, int64_t>{"wave", c.wave}));
    popup->ContinueBtn->Invoke();
    Frames(1);
  }
}

TEST_F(PopupStageGiveupTest, GivingUpPaysOnlyTheMaterialAndLeavesBothSpeedsAtOne) {
  struct Case {
    int32_t material;
    bool newest;
  };
  for (const Case c : {Case{90, true}, Case{0, false}}) {
    SCOPED_TRACE(c.material);
    // The rows share one balance, so it starts from zero each time and the payout can be compared
    // exactly.
    mode().Material().SetValue(engine::BigInteger(0));
    // The first row runs on the newest stage, where a death result would double 90 to 180; the
    // give-up must still pay 90. The second replays stage 1 with stage 3 as the newest. The last
    // argument is the boss gems.
    SetRun(c.newest ? 1 : 3, 1, 5, c.material, 30);
    mode().StageData().IsStartBattle.SetValue(true);
    store->AddRecordCount(Config::RecordCountKeys::WaveFailedCount, 0);
    // Read before the popup opens, so that the comparison below covers the opening as well as the
    // give-up itself.
    const int32_t failed = Counter(Config::RecordCountKeys::WaveFailedCount);
    const int32_t tries = Counter(Config::RecordCountKeys::TryStageClear);
    speed->InitGameSpeedValue.SetValue(2.0f);
    PopupStageGiveup* popup = Open();
    popup->GiveupBtn->Invoke();
    popup->GiveupBtn->Invoke();  // a second tap while it hides
    EXPECT_EQ(Material(), c.material) << "no multiplier";
    EXPECT_EQ(Candy(), 0);
    EXPECT_EQ(store->Cash.Value(), 0);
    EXPECT_EQ(mode().StageData().BossClearRewardGem, 30) << "the boss gems wait for the next result";
    EXPECT_EQ(speed->CurGameSpeedValue.Value(), 1.0f);
    EXPECT_EQ(speed->InitGameSpeedValue.Value(), 1.0f);
    EXPECT_EQ(Counter(Config::RecordCountKeys::WaveFailedCount), failed);
    EXPECT_EQ(Counter(Config::RecordCountKeys::TryStageClear), tries);
    EXPECT_FALSE(mode().StageData().IsStartBattle.Value());
    // The lobby does not return at once, so time has to pass before it is looked for.
    Seconds(2.5);
    EXPECT_TRUE(LobbyShown());
    EXPECT_EQ(ui->GetUI<PopupStageResult>(), nullptr) << "a give-up opens no result";
  }
}

}  // namespace
}  // namespace Quorvane
