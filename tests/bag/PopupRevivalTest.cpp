/*
 * Runs the revival offer against a recorded battle and scripted rewarded ads, and checks how it
 * ends: in a free revival, in one after a watched ad, or in the failure result when the time runs
 * out or the player declines. An empty battle.calls is the proof that nobody was revived. The
 * stored RevivalCount decides whether the offer is free, so tests that need the ad button raise it
 * before opening.
 */
#include <gtest/gtest.h>

#include <string>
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
using Calls = std::vector<std::string>;

class PopupRevivalTest : public test::RunPopupsWorld {
 protected:
  void SetUp() override {
    RunPopupsWorld::SetUp();
    BuildRun();
  }
  PopupRevival* Open() {
    RunPopups::OpenRevival();
    Frames(1);
    return Shown<PopupRevival>();
  }
  // An unset reference counts as off, so the check does not dereference null.
  static bool On(const engine::Ref<engine::Button>& b) { return b.Get() != nullptr && b->gameObject()->activeSelf(); }
  // Compared character for character with an entry of battle.calls, so the decimals must match the
  // recorded text.
  const std::string kShake = "shake 0.500000 0.500000 10 90.000000";
};

// The player's very first revival is free and counted; every later one is after an ad and not counted.
TEST_F(PopupRevivalTest, TheFirstRevivalEverIsFreeAndLaterOnesNeedAnAd) {
  struct Case {
    int32_t revivalsBefore;
    bool free;
    Calls calls;
    int32_t revivalsAfter;
    int adRewards;
  };
  // The two paths order their calls differently: the free one revives before the damage, the ad
  // one after it, and the shake comes last in both. A stored count of 0 becomes 1, while 4 stays
  // 4.
  const Case cases[] = {
      {0, true, {"revive", "damage 50", kShake}, 1, 0},
      {1, false, {"damage 50", "revive", kShake}, 1, 1},
      {4, false, {"damage 50", "revive", kShake}, 4, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.revivalsBefore);
    // Assigned rather than added to, because the rows share one store and each needs its exact
    // starting count.
    store->RecordCount[UserDataSystem::RecordCountKey(Config::RecordCountKeys::RevivalCount)] = c.revivalsBefore;
    battle.calls.clear();
    // This is the run's own count, apart from the stored one. It goes back to 0 so that each row
    // can expect exactly 1.
    mode().InGameData().RevivalCount = 0;
    const int rewardsBefore = Count("m_ads_reward");
    PopupRevival* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->IsFree, c.free);
    EXPECT_EQ(On(popup->FreeBtn), c.free);
    EXPECT_EQ(On(popup->ResurrectionBtn), !c.free);
    (c.free ? popup->FreeBtn : popup->ResurrectionBtn)->Invoke();
    Frames(3);
    EXPECT_EQ(battle.calls, c.calls);
    EXPECT_EQ(mode().InGameData().RevivalCount, 1) << "the battle counts the run's revival";
    EXPECT_EQ(Counter(Config::RecordCountKeys::RevivalCount), c.revivalsAfter);
    EXPECT_EQ(Count("m_ads_reward") - rewardsBefore, c.adRewards);
    EXPECT_EQ(Shown<PopupRevival>(), nullptr);
    EXPECT_EQ(Shown<PopupStageResult>(), nullptr) << "the run goes on";
  }
}

TEST_F(PopupRevivalTest, TheCountdownShowsEachSecondAndClosesIntoTheFailureResult) {
  PopupRevival* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->TimeText->text, "5s left");
  EXPECT_FLOAT_EQ(popup->slider->value(), 1.0f);
  // The slider shows the remaining share of five seconds: after one second 4 / 5 = 0.8, after the
  // last 0.
  const std::vector<std::string> texts = {"4s left", "3s left", "2s left", "1s left", "0s left"};
  const std::vector<float> fills = {0.8f, 0.6f, 0.4f, 0.2f, 0.0f};
  // Speed 0 does not stop it: the countdown is on unscaled time.
  speed->CurGameSpeedValue.SetValue(0.0f);
  for (size_t second = 0; second < texts.size(); ++second) {
    SCOPED_TRACE(second + 1);
    // Slightly more than a second, so that each step surely crosses a whole one. The excess adds
    // up to 5 * 0.02 = 0.1 s, too little to reach another second.
    Seconds(1.02);
    EXPECT_EQ(popup->TimeText->text, texts[second]);
    EXPECT_NEAR(popup->slider->value(), fills[second], 1e-5);
    EXPECT_EQ(Shown<PopupStageResult>() != nullptr, second == texts.size() - 1);
  }
  EXPECT_EQ(Shown<PopupRevival>(), nullptr);
  EXPECT_FALSE(Shown<PopupStageResult>()->IsSuccess);
  EXPECT_TRUE(battle.calls.empty()) << "nobody was revived";
}

TEST_F(PopupRevivalTest, AFailedOrUnfinishedAdLeavesTheOfferOpenAndCounting) {
  store->AddRecordCount(Config::RecordCountKeys::RevivalCount, 1);
  PopupRevival* popup = Open();
  for (Next ad : {Next::ShowFails, Next::ClosedEarly, Next::LoadFails}) {
    rewardedAds.Script(ad);
    popup->ResurrectionBtn->Invoke();
    Frames(3);
    EXPECT_NE(Shown<PopupRevival>(), nullptr);
  }
  EXPECT_TRUE(battle.calls.empty());
  EXPECT_EQ(rewardedAds.asked.size(), 3u) << "each tap tries an ad again";
  EXPECT_GT(popup->Revivaldeltime, 0.1f) << "the countdown went on";
  // Without a Script call the ad counts as watched. The three calls expected below are the damage,
  // the revival and the shake.
  popup->ResurrectionBtn->Invoke();
  Frames(3);
  EXPECT_EQ(battle.calls.size(), 3u) << "a watched ad after the failed ones revives";
}

TEST_F(PopupRevivalTest, TheOfferEndsOnceWhateverArrivesAfter) {
  // An ad that has not reported when the time runs out revives no one once it does.
  store->AddRecordCount(Config::RecordCountKeys::RevivalCount, 1);
  PopupRevival* popup = Open();
  Seconds(4.5);
  rewardedAds.Script(Next::Watched);
  popup->ResurrectionBtn->Invoke();  // its events arrive next frame...
  popup->Revivaldeltime = 0.999f;
  popup->RevivalTime = 4;  // ... and this frame counts the fifth second
  Frames(3);
  EXPECT_TRUE(battle.calls.empty()) << "the result has opened; the late ad revives no one";
  ASSERT_NE(Shown<PopupStageResult>(), nullptr);
  EXPECT_EQ(Count("m_wave_fail"), 1) << "one failure result";

  // A decline then a tap on the free button revives no one either.
  Shown<PopupStageResult>()->Hide();
  // Clearing the stored counts makes the offer free again, which the tap on FreeBtn below depends
  // on.
  store->RecordCount.clear();
  popup = Open();
  // No frame runs between the two taps, so the second one arrives before the popup has had time to
  // go away.
  popup->CloseBtn->Invoke();
  popup->FreeBtn->Invoke();
  Frames(2);
  EXPECT_TRUE(battle.calls.empty());
  EXPECT_EQ(Count("m_wave_fail"), 2);
}

}  // namespace
}  // namespace Quorvane
