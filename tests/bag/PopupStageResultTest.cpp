/*
 * Checks the result popup after a clear or a death: the amounts it shows, what its buttons pay,
 * and the events and counters it touches. SetRun and the stored values come before Open, because
 * the payout and the events are worked out from them as the popup opens. Opening sends the events
 * and moves the counters; taking the reward pays it and ends the run. Rows of a table share one
 * world, so balances and packages are reset where an exact amount is expected.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "bag/PopupRevival.h"
#include "bag/PopupStageResult.h"
#include "bag/RunPopups.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/bag/RunPopupsTestWorld.h"

namespace Quorvane {
namespace {

using Next = test::LocalRewardedAds::Next;
using Keys = std::vector<std::string>;

// Keeps the order of the parameters and any repeated key, so comparing the result with a list also
// fixes the order in which they were sent.
Keys KeysOf(const std::vector<std::pair<std::string, int64_t>>& params) {
  Keys keys;
  for (const auto& [key, value] : params) keys.push_back(key);
  return keys;
}

// Returns the first match. A missing key gives -999 and not -1, because -1 is a real value here:
// it is what an empty card slot reports.
int64_t ValueOf(const std::vector<std::pair<std::string, int64_t>>& params, const std::string& key) {
  for (const auto& [k, v] : params) {
    if (k == key) return v;
  }
  return -999;
}

class PopupStageResultTest : public test::RunPopupsWorld {
 protected:
  void SetUp() override {
    RunPopupsWorld::SetUp();
    BuildRun();
  }
  PopupStageResult* Open(bool success) {
    RunPopups::OpenStageResult(success);
    Frames(2);
    return Shown<PopupStageResult>();
  }
  void Own(const char* productId) { store->BuyInappIds.Add(productId); }
  // An unset reference gives "(none)", so a missing text fails the comparison with a readable
  // message instead of a null dereference.
  static std::string Text(const engine::Ref<engine::Text>& t) { return t.Get() != nullptr ? t->text : "(none)"; }
  static bool On(const engine::Ref<engine::GameObject>& o) { return o.Get() != nullptr && o->activeSelf(); }
};

// The payout of one result: the newest-stage and package multipliers, the ad offer's shown amount, the
// candy of a first clear and the progress line.
TEST_F(PopupStageResultTest, ThePayoutFollowsTheNewestStageThePackagesAndTheAdGate) {
  struct Case {
    const char* what;
    bool success;
    // newest is the newest stage at the moment the popup opens. After a first clear it has already
    // advanced, so a clear of stage 1 comes with newest 2, while a death on the newest stage has
    // the two numbers equal.
    int32_t newest, runStage, wave, material;
    std::vector<const char*> packages;
    // reward is the payout without an ad and shown is the amount on the ad side: three times
    // reward where adBlock is true, as in 250 and 750, and equal to it elsewhere.
    int32_t reward, shown, candy;
    bool adBlock;
    const char* gauge;
  };
  // The multipliers add up: the newest stage gives 2, the starter package adds 1 and the pro
  // package adds 2, so 50 becomes 50 * 5 = 250 with both and 50 * 3 = 150 with the starter alone.
  // A replay without packages pays the material as it is. The gauge does not count the current
  // wave as done: wave 3 of 10 gives (3 - 1) / 10 = 20%, and wave 10 gives 90%.
  const Case cases[] = {
      {"first clear of stage 1 (the stage has advanced)", true, 2, 1, 10, 100, {}, 200, 200, 1, false, "90%"},
      {"replay clear of stage 1", true, 3, 1, 10, 100, {}, 100, 300, 0, true, "90%"},
      {"death on the newest stage, wave 3 of 10", false, 1, 1, 3, 100, {}, 200, 200, 0, false, "20%"},
      {"death on a replayed stage", false, 3, 1, 3, 100, {}, 100, 300, 0, true, "20%"},
      {"first clear of stage 2 with both packages (a sum)",
       true,
       3,
       2,
       5,
       50,
       {"dunecrawl_starter", "dunecrawl_pro"},
       250,
       750,
       1,
       true,
       "80%"},
      {"first clear of stage 2 with the starter package",
       true,
       3,
       2,
       5,
       50,
       {"dunecrawl_starter"},
       150,
       450,
       1,
       true,
       "80%"},
      {"nothing collected", true, 2, 1, 10, 0, {}, 0, 0, 1, false, "90%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Packages bought for an earlier row would otherwise still raise this row's multiplier.
    store->BuyInappIds.Clear();
    for (const char* id : c.packages) Own(id);
    SetRun(c.newest, c.runStage, c.wave, c.material);
    mode().StageData().HighScoreWave = 1;
    PopupStageResult* popup = Open(c.success);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->RewardValue, c.reward);
    EXPECT_EQ(Text(popup->BaseRewardText), std::to_string(c.reward));
    EXPECT_EQ(Text(popup->FailedAdRewardText), std::to_string(c.shown));
    EXPECT_EQ(popup->CandyReward, c.candy);
    EXPECT_EQ(On(popup->AdObj), c.adBlock);
    EXPECT_EQ(On(popup->BaseRewardRoot), c.adBlock);
    EXPECT_EQ(On(popup->SuccessObj), c.success);
    EXPECT_EQ(On(popup->FailedObj), !c.success);
    EXPECT_EQ(On(popup->CandyNormalObj), c.candy > 0);
    EXPECT_EQ(Text(popup->FailedGuageText), c.gauge);
    EXPECT_EQ(Text(popup->HighScoreWaveText), "Best wave 1");
    // SuccessAdRewardText counts up over time, so it is read only after the count has had time to
    // finish. FailedAdRewardText was checked above without that wait.
    Seconds(1.1);
    EXPECT_EQ(Text(popup->SuccessAdRewardText), std::to_string(c.shown)) << "the count-up ends on the shown amount";
    popup->Hide();
    Frames(2);
  }
}

TEST_F(PopupStageResultTest, TheLastStagesFirstClearPaysAsAFirstClearAndOnlyOnce) {
  // Stage 3 is the last: its clear cannot advance the newest stage.
  for (int clear = 1; clear <= 2; ++clear) {
    SCOPED_TRACE(clear == 1 ? "first clear" : "replay");
    // The run stage equals the newest stage in both passes, so these numbers cannot tell a first
    // clear from a replay. What the first clear leaves behind has to: the first pass pays 10 * 2 =
    // 20, the second 10.
    SetRun(3, 3, 8, 10);
    PopupStageResult* popup = Open(true);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->RewardValue, clear == 1 ? 20 : 10);
    EXPECT_EQ(popup->CandyReward, clear == 1 ? 1 : 0);
    popup->Hide();
    Frames(2);
  }
  // Equal stage numbers would double a death's payout on a stage not yet cleared. Here the clear
  // above already counts, so the 10 stays 10.
  SetRun(3, 3, 4, 10);
  PopupStageResult* popup = Open(false);
  EXPECT_EQ(popup->RewardValue, 10) << "a death on the cleared last stage is a replay";
}

TEST_F(PopupStageResultTest, TheResultEventsCarryTheirParametersInOrder) {
  EquipCard(17, 1);
  EquipCard(23, 1);
  mode().PlayerStartWeaponData().EquipWeaponIdx = 2;
  mode().StageData().BagSlotCount = 10;
  host->InitRun();
  // Each placed weapon adds a key made of "syn_" and the first argument, with the second as its
  // value: this call gives syn_1 = 2, and the next one adds syn_10.
  Place(1, 2, 1);
  Place(10, 1, 5);
  // The counts for try, ads_cnt and reroll differ (4, 2 and 3), so a value sent under another's
  // key fails its check.
  store->AddRecordCount(Config::RecordCountKeys::TryStageClear, 4);
  store->AddRecordCount(Config::RecordCountKeys::InGmaeAdsRewardCount, 2);
  store->AddRecordCount(Config::RecordCountKeys::StageRerollCount, 3);
  store->AddRecordCount(Config::RecordCountKeys::StageClearAllTimeCount, 6);
  store->AddRecordCount(Config::RecordCountKeys::WaveFailedCount, 1);

  SetRun(1, 1, 3, 50);
  Open(false);
  auto fail = Params("m_wave_fail");
  // A new player's first slot is empty (-1); the two cards fill slots 2 and 3.
  EXPECT_EQ(KeysOf(fail),
            (Keys{"stage", "wave", "types", "try", "time", "ads_cnt", "reroll", "card1", "card2", "card3", "start"}));
  EXPECT_EQ(ValueOf(fail, "wave"), 3);
  EXPECT_EQ(ValueOf(fail, "types"), 1);
  EXPECT_EQ(ValueOf(fail, "try"), 4);
  EXPECT_EQ(ValueOf(fail, "ads_cnt"), 2);
  EXPECT_EQ(ValueOf(fail, "reroll"), 3);
  EXPECT_EQ(ValueOf(fail, "card1"), -1);
  EXPECT_EQ(ValueOf(fail, "card2"), 17);
  EXPECT_EQ(ValueOf(fail, "card3"), 23);
  EXPECT_EQ(ValueOf(fail, "start"), 2);
  // It was set to 1 above, and opening the failure result adds one without any button being
  // pressed.
  EXPECT_EQ(Counter(Config::RecordCountKeys::WaveFailedCount), 2);
  auto weapons = Params("m_wave_weapon");
  EXPECT_EQ(KeysOf(weapons), (Keys{"stage", "att", "heal", "shld", "bag", "syn_1", "syn_10"}));
  EXPECT_EQ(ValueOf(weapons, "att"), 120);
  EXPECT_EQ(ValueOf(weapons, "heal"), 35);
  EXPECT_EQ(ValueOf(weapons, "shld"), 8);
  EXPECT_EQ(ValueOf(weapons, "bag"), 10);
  EXPECT_EQ(ValueOf(weapons, "syn_1"), 2);
  Shown<PopupStageResult>()->Hide();
  Frames(2);

  // Newest 2 with run stage 1 is a first clear of stage 1. It sends m_stage_clear and
  // m_stage_weapon in place of the two wave events.
  SetRun(2, 1, 10, 50);
  Open(true);
  auto clear = Params("m_stage_clear");
  EXPECT_EQ(KeysOf(clear),
            (Keys{"stage", "time", "time_all", "try", "ads_cnt", "reroll", "card1", "card2", "card3", "start", "bag"}));
  EXPECT_EQ(ValueOf(clear, "stage"), 1);
  EXPECT_EQ(ValueOf(clear, "try"), 4) << "read before the counters are reset";
  EXPECT_EQ(KeysOf(Params("m_stage_weapon")), (Keys{"stage", "att", "heal", "shld", "bag", "syn_1", "syn_10"}));
  for (auto key : {Config::RecordCountKeys::TryStageClear, Config::RecordCountKeys::StageClearAllTimeCount,
                   Config::RecordCountKeys::WaveFailedCount}) {
    EXPECT_EQ(Counter(key), 0) << Config::NameOf(key) << " resets on a clear";
  }

  // Without a loaded bag screen no weapon event goes out.
  bagScreen.loaded = false;
  Shown<PopupStageResult>()->Hide();
  Frames(2);
  Open(true);
  // The count stays at the one event from the clear above, while m_stage_clear rises to 2: an
  // unloaded bag screen holds back the weapon event alone.
  EXPECT_EQ(Count("m_stage_weapon"), 1);
  EXPECT_EQ(Count("m_stage_clear"), 2);
}

TEST_F(PopupStageResultTest, ThePlainTakePaysMaterialCandyAndBossGemsOnceAndEndsTheRun) {
  // A first clear of stage 1 with 40 material and 30 boss gems: the plain take pays 40 * 2 = 80
  // material, and the gems go from 5 to 35.
  SetRun(2, 1, 10, 40, 30);
  store->Cash.SetValue(5);
  // Starts at 2 so that the return to speed 1 after the take is visible.
  speed->InitGameSpeedValue.SetValue(2.0f);
  PopupStageResult* popup = Open(true);
  EXPECT_TRUE(On(popup->BossRewardGemObj));
  // The ad side shows the boss gems doubled, 30 * 2 = 60, although the plain take below pays 30.
  EXPECT_EQ(Text(popup->BossRewardAdGemText), "60");
  popup->RewardBtn->Invoke();
  popup->RewardBtn->Invoke();  // a second tap while it hides
  EXPECT_EQ(Material(), 80);
  EXPECT_EQ(Candy(), 1);
  EXPECT_EQ(store->Cash.Value(), 35);
  EXPECT_EQ(mode().StageData().BossClearRewardGem, 0);
  EXPECT_FALSE(mode().StageData().IsStartBattle.Value()) << "the run has ended";
  EXPECT_EQ(speed->CurGameSpeedValue.Value(), 1.0f);
  EXPECT_EQ(speed->InitGameSpeedValue.Value(), 1.0f);
  Seconds(2.5);
  EXPECT_TRUE(LobbyShown()) << "the lobby is back";
  EXPECT_EQ(Shown<PopupStageResult>(), nullptr);
}

// The ad take ends the run at once; only a watched ad pays, and then the multiplied payout.
TEST_F(PopupStageResultTest, TheAdTakePaysOnlyForAWatchedAd) {
  struct Case {
    Next ad;
    int64_t material, candy, gems;
    int32_t gemsLeft;
    int adRewards;
  };
  // A watched ad pays 25 * 2 * 3 = 150 material: 2 for the first clear, 3 for the ad. Candy and
  // boss gems are only doubled, from 1 to 2 and from 30 to 60. The other three outcomes pay
  // nothing and leave the 30 gems in the stage data.
  const Case cases[] = {
      {Next::Watched, 150, 2, 60, 0, 1},
      {Next::ClosedEarly, 0, 0, 0, 30, 0},
      {Next::ShowFails, 0, 0, 0, 30, 0},
      {Next::LoadFails, 0, 0, 0, 30, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ad));
    mode().Material().SetValue(engine::BigInteger(0));
    mode().Candy().SetValue(0);
    store->Cash.SetValue(0);
    const int rewardsBefore = Count("m_ads_reward");
    // A first clear of stage 2 with the ad offer open (newest 3).
    SetRun(3, 2, 5, 25, 30);
    // Each take ends the run, so the flag has to be raised again for the next row to see it fall.
    mode().StageData().IsStartBattle.SetValue(true);
    PopupStageResult* popup = Open(true);
    ASSERT_TRUE(On(popup->AdObj));
    rewardedAds.Script(c.ad);
    popup->AdRewardBtn->Invoke();
    EXPECT_FALSE(mode().StageData().IsStartBattle.Value()) << "the run ends without waiting for the ad";
    // The ad reports its outcome in a later frame, so the payout can be checked only after these,
    // whereas the end of the run was checked before them.
    Frames(3);
    EXPECT_EQ(rewardedAds.asked.back(), ProjectUtility::AdRewardType::StageClearReward);
    EXPECT_EQ(Material(), c.material);
    EXPECT_EQ(Candy(), c.candy);
    EXPECT_EQ(store->Cash.Value(), c.gems);
    EXPECT_EQ(mode().StageData().BossClearRewardGem, c.gemsLeft) << "unpaid boss gems stay for the next result";
    EXPECT_EQ(Count("m_ads_reward") - rewardsBefore, c.adRewards);
    // Gives the return to the lobby time to finish before the next row sets up its run.
    Seconds(2.5);
  }
}

TEST_F(PopupStageResultTest, WithTheAdGateClosedTheAdButtonPaysThePlainMaterialAndGemsAtOnce) {
  SetRun(2, 1, 10, 40, 30);
  mode().StageData().HighScoreWave = 1;
  PopupStageResult* popup = Open(true);
  EXPECT_FALSE(On(popup->AdObj));
  // The same button as in the ad test, but here AdObj is hidden, so it pays without an ad
  // multiplier: 40 * 2 = 80 material and the 30 gems as they are. No frame runs before the checks,
  // so the payout must happen within the call.
  popup->AdRewardBtn->Invoke();
  EXPECT_TRUE(rewardedAds.asked.empty()) << "no ad is shown";
  EXPECT_EQ(Material(), 80);
  EXPECT_EQ(Candy(), 0) << "no candy on this path";
  EXPECT_EQ(store->Cash.Value(), 30);
}

TEST_F(PopupStageResultTest, ASuccessHidesAnOpenRevivalOfferWhenTaken) {
  // The offer is left open on purpose, so that the result opens while it is still shown and taking
  // the reward has something to hide.
  RunPopups::OpenRevival();
  Frames(2);
  ASSERT_NE(Shown<PopupRevival>(), nullptr);
  SetRun(2, 1, 10, 10);
  PopupStageResult* popup = Open(true);
  popup->RewardBtn->Invoke();
  Frames(2);
  EXPECT_EQ(Shown<PopupRevival>(), nullptr);
}

}  // namespace
}  // namespace Quorvane
