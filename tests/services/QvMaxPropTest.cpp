// The game's ad adapter in a booted game over the local ad service: what a rewarded request yields for each
// way an ad can go, the 10 s start limit, the reload of a stale ad, and when interstitials are shown.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bag/BagServices.h"
#include "core/Config.h"
#include "core/GameRoot.h"
#include "core/LoadingPages.h"
#include "core/PopupToastmessage.h"
#include "core/UISystem.h"
#include "data/UserDataSystem.h"
#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Text.h"
#include "platform/LocalAdMediation.h"
#include "platform/PlatformServices.h"
#include "services/QvMaxProp.h"
#include "services/ShopSystem.h"
#include "tests/support/GameSession.h"
#include "tests/support/ScriptedPlayer.h"
#include "tests/support/TempAssets.h"

namespace Quorvane {
namespace {

using platform::AdFormat;
using platform::LocalAdShow;
using Placement = ProjectUtility::AdRewardType;

// Frame compares a toast's whole text with this, so a toast with other words does not set
// noAdsToastSeen.
constexpr const char* kNoAdsText = "No ad is available right now. Please try again later.";

// Each case runs in the same order: Boot, then script the ad service or the shop, then Request,
// then let game time pass, then compare. Boot clears everything the previous case left behind, so
// one test can loop over its cases with a new game for each.
class QvMaxPropTest : public ::testing::Test {
 protected:
  void TearDown() override { session.reset(); }

  // A new game in its own data folder, booted, with its first rewarded ad and interstitial loaded.
  void Boot(const std::string& name) {
    // The old game goes before the new one is built. The root pointer belongs to that old game, so
    // it is cleared too, and Frame looks for no toast while it is null.
    session.reset();
    root = nullptr;
    results.clear();
    noAdsToastSeen = false;
    session.emplace(test::GameSessionOptions{dir.path() / name, 3});
    test::ScriptedPlayer player(session->engine(), 0.016);
    ASSERT_TRUE(player.RunUntil([] { return test::GameSession::booted(); }, 600)) << "the game should have booted";
    // IsRewardAdsInit is asked first, so the reward unit's id is not used for the ready check
    // until the adapter reports that it is set up.
    ASSERT_TRUE(player.RunUntil([this] { return prop().IsRewardAdsInit() && RewardedReady(); }, 60))
        << "the ad service should have loaded the first rewarded ad once it was ready";
    root = test::GameSession::root();
    // The boot's overlay fades out on its own; a spinner shown during that fade would go with it.
    ASSERT_TRUE(player.RunUntil([this] { return !SpinnerShown(); }, 600)) << "the boot's overlay should have gone";
    // This baseline is read after boot, so tests check how far the count has moved and not its
    // absolute value.
    watchedBefore = AdWatchCount();
  }

  // Casting to a reference throws std::bad_cast when the session runs another ad service, so a
  // test cannot carry on against the wrong one. prop() works the same way.
  platform::LocalAdMediation& ads() { return dynamic_cast<platform::LocalAdMediation&>(session->platform().ads()); }
  QvMaxProp& prop() { return dynamic_cast<QvMaxProp&>(BagServices::Get().Service<IRewardedAds>()); }
  bool RewardedReady() { return ads().IsReady(AdFormat::Rewarded, prop().RewardUnitId()); }
  ShopSystem& shop() { return *root->Get<ShopSystem>(); }

  // One frame; a toast saying no ad is available is noted while it shows (it hides by itself).
  void Frame(double dt = 0.05) {
    // The frame is stepped before the toast is looked at, so a toast raised in this very frame is
    // seen. The flag stays set until the next Boot, which lets a test check it long after the
    // toast has hidden itself.
    session->engine().StepFrame(dt);
    PopupToastmessage* toast = root != nullptr ? root->Get<UISystem>()->GetUI<PopupToastmessage>() : nullptr;
    if (toast != nullptr && toast->gameObject()->activeInHierarchy() && toast->desc->text == kNoAdsText) {
      noAdsToastSeen = true;
    }
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // Steps frames until that much scaled game time has passed.
  void ScaledSeconds(double seconds) {
    // The loop follows the game's own clock and not a frame count, because a changed time scale
    // alters how many frames are needed. At normal speed 11 s takes about 220 frames of 0.05 s.
    // The cap of 10000 frames ends the loop when the clock stands still, and the assertion then
    // reports it.
    const double end = engine::Time::time() + seconds;
    for (int i = 0; i < 10000 && engine::Time::time() < end; ++i) Frame();
    ASSERT_GE(engine::Time::time(), end) << "scaled game time should advance (is the game paused?)";
  }

  // Asks for a rewarded ad as a feature does; the results land in results.
  void Request() {
    // Each answer is appended, so a callback that came twice would show as a second element, and
    // one that never came leaves the vector empty.
    BagServices::Get().Service<IRewardedAds>().ShowRewardAD(Placement::Revival,
                                                            [this](bool earned) { results.push_back(earned); });
  }

  int AdWatchCount() const {
    return test::GameSession::userData()->GetRecordCount(Config::RecordCountKeys::AdWatchCount);
  }
  bool SpinnerShown() { return root->Loading.Get() != nullptr && root->Loading->IsShown(); }

  // Declared before session so that it is destroyed after it: the folder must outlast the game
  // that saves into it.
  engine::test::TempDir dir;
  std::optional<test::GameSession> session;
  GameRoot* root = nullptr;
  std::vector<bool> results;
  int watchedBefore = 0;
  bool noAdsToastSeen = false;
};

TEST_F(QvMaxPropTest, ARewardedRequestEndsAsItsAdWent) {
  struct Case {
    const char* name;
    std::function<void(platform::LocalAdMediation&, ShopSystem&)> script;
    // An empty list means the caller is never answered, which differs from {false}, an answer that
    // the ad failed.
    std::vector<bool> results;
    bool toast;
    int watched;  // added to AdWatchCount
    int shows;    // rewarded ads the service was asked to show
  };
  const Case cases[] = {
      {"watched to the reward", [](auto&, auto&) {}, {true}, false, 1, 1},
      {"the ad fails to show",
       [](platform::LocalAdMediation& a, auto&) { a.SetNextShow(AdFormat::Rewarded, LocalAdShow::DisplayFailed); },
       {false},
       true,
       0,
       1},
      {"closed before the reward",
       [](platform::LocalAdMediation& a, auto&) { a.SetNextShow(AdFormat::Rewarded, LocalAdShow::ClosedBeforeReward); },
       {},
       false,
       0,
       1},
      {"the rewarded-ad removal is owned",
       [](auto&, ShopSystem& s) { s.RewardNoAds.SetValue(true); },
       {true},
       false,
       1,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Boot(c.name);
    // Boot has already loaded an ad, so loads are compared with this count. Shows need no baseline
    // here, since the session and its ad service are new for each case.
    const int loadsBefore = ads().loadRequests(AdFormat::Rewarded);
    // The script must run before the request, because it decides how the next show ends or whether
    // an ad is needed at all.
    c.script(ads(), shop());
    Request();
    EXPECT_TRUE(SpinnerShown()) << "the spinner covers the game while the ad is pending";
    EXPECT_TRUE(results.empty()) << "the result comes through the main-thread queue, not inside the call";
    ScaledSeconds(QvMaxProp::kShowStartLimitSeconds + 1);  // past the start limit: nothing more may come
    EXPECT_EQ(results, c.results);
    EXPECT_EQ(noAdsToastSeen, c.toast);
    // With the removal owned the count still rises by one although no ad was shown: the counter
    // follows rewards paid, not ads displayed.
    EXPECT_EQ(AdWatchCount(), watchedBefore + c.watched);
    EXPECT_EQ(ads().showRequests(AdFormat::Rewarded), c.shows);
    EXPECT_FALSE(SpinnerShown()) << "the spinner goes once the ad is over";
    if (c.shows > 0) {
      EXPECT_EQ(ads().loadRequests(AdFormat::Rewarded), loadsBefore + 1) << "the next ad is loaded after this one";
      EXPECT_TRUE(RewardedReady());
    } else {
      EXPECT_EQ(ads().loadRequests(AdFormat::Rewarded), loadsBefore) << "an owned removal pays without an ad";
    }
  }
}

// The two waits fall on either side of the limit: 9.5 s after the request nothing has been
// decided, and 1 s later, at about 10.5 s, the failure must be in. The held ad is then released to
// prove that the request was closed for good.
TEST_F(QvMaxPropTest, AnAdThatHasNotStartedTenSecondsAfterTheRequestFailsOnceAndItsLateRewardIsDropped) {
  Boot("late start");
  ads().SetNextShow(AdFormat::Rewarded, LocalAdShow::Held);
  Request();
  ScaledSeconds(QvMaxProp::kShowStartLimitSeconds - 0.5);
  EXPECT_TRUE(results.empty()) << "within 10 s the ad may still come up";
  EXPECT_FALSE(noAdsToastSeen);
  EXPECT_TRUE(SpinnerShown());
  ScaledSeconds(1);
  EXPECT_EQ(results, std::vector<bool>{false}) << "10 s without a start count as a failed ad";
  EXPECT_TRUE(noAdsToastSeen);
  EXPECT_FALSE(SpinnerShown());

  // The held show now runs on as an ordinary one. Comparing the whole vector catches both a late
  // true and a second false.
  ads().ReleaseHeldShow(AdFormat::Rewarded);
  ScaledSeconds(1);
  EXPECT_EQ(results, std::vector<bool>{false}) << "the late ad's reward reaches nobody";
  EXPECT_EQ(AdWatchCount(), watchedBefore) << "a reward after the failure is not counted";
}

TEST_F(QvMaxPropTest, ALoadedAdTooOldIsReloadedAndTheNewOneShownWhenItArrives) {
  struct Case {
    const char* name;
    bool loadFails;
    LocalAdShow show;  // of the new ad
    std::vector<bool> results;
    int shows;
  };
  const Case cases[] = {
      {"the new ad loads and is watched", false, LocalAdShow::Completed, {true}, 1},
      {"the new ad fails to load", true, LocalAdShow::Completed, {false}, 0},
      {"the new ad never comes up", false, LocalAdShow::NeverDisplayed, {false}, 1},  // the start limit holds
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Boot(c.name);
    // One long frame: the app clock moves on 3300 s while hardly any game time passes.
    Frame(QvMaxProp::kRewardedAdMaxAgeSeconds);
    // The service itself does not expire the ad, so it is the adapter that has to judge its age.
    // Without this check the case could pass merely because no ad was loaded.
    ASSERT_TRUE(RewardedReady()) << "the old ad is still held by the service";
    const int loadsBefore = ads().loadRequests(AdFormat::Rewarded);
    // The failure has to be set before Request, because the reload starts inside that call, as the
    // load count checked right after it shows.
    if (c.loadFails) ads().FailNextLoad(AdFormat::Rewarded, "no fill");
    ads().SetNextShow(AdFormat::Rewarded, c.show);
    Request();
    EXPECT_EQ(ads().loadRequests(AdFormat::Rewarded), loadsBefore + 1) << "a stale ad is reloaded first";
    // No frame has been stepped since the request, so this looks at the moment when the reload is
    // pending and nothing may be on screen.
    EXPECT_EQ(ads().showRequests(AdFormat::Rewarded), 0) << "and not shown";
    ScaledSeconds(QvMaxProp::kShowStartLimitSeconds + 1);
    EXPECT_EQ(results, c.results);
    EXPECT_EQ(ads().showRequests(AdFormat::Rewarded), c.shows);
    // Each case has exactly one result, so front() is valid, and the toast is expected precisely
    // when that result is false.
    EXPECT_EQ(noAdsToastSeen, !c.results.front());
    EXPECT_EQ(AdWatchCount(), watchedBefore + (c.results.front() ? 1 : 0));
    EXPECT_FALSE(SpinnerShown());
  }
}

TEST_F(QvMaxPropTest, AFailingBackgroundLoadDoesNotAnswerACallerWhoClosedTheAdEarly) {
  Boot("closed early then no fill");
  ads().SetNextShow(AdFormat::Rewarded, LocalAdShow::ClosedBeforeReward);
  ads().FailNextLoad(AdFormat::Rewarded, "no fill");  // the next ad, loaded after the close
  Request();
  // The wait runs 1 s past the retry delay, 65 s in all. That covers the early close, the failed
  // load that follows it and the second load that succeeds. It also goes far past the start limit,
  // so a timer left running from the closed ad would show up as an unwanted false.
  ScaledSeconds(QvMaxProp::kLoadRetrySeconds + 1);
  EXPECT_TRUE(results.empty()) << "the caller who closed the ad hears nothing, not even of the next load";
  EXPECT_FALSE(noAdsToastSeen);
  EXPECT_TRUE(RewardedReady()) << "the failed load is retried after 64 s";
  EXPECT_EQ(ads().showRequests(AdFormat::Rewarded), 1) << "the retried ad is not shown by itself";
}

TEST_F(QvMaxPropTest, AnInterstitialIsShownWhenReadyLoadedWhenNotAndSkippedWhileAnAdRemovalIsOwned) {
  struct Case {
    const char* name;
    bool interNoAds;
    bool rewardNoAds;
    bool ready;
    int shows;
    int loads;  // added to the loads of boot
  };
  const Case cases[] = {
      {"ready", false, false, true, 1, 1},  // the closed one loads the next
      {"not ready", false, false, false, 0, 1},
      {"interstitial removal owned", true, false, true, 0, 0},
      {"rewarded-ad removal owned", false, true, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Boot(c.name);
    const std::string unit = prop().InterstitialUnitId();
    ASSERT_TRUE(ads().IsReady(AdFormat::Interstitial, unit)) << "the first interstitial is loaded at start";
    // Showing an ad uses up the loaded one, and NeverDisplayed keeps that show from closing and so
    // from loading a replacement. The unit is then still empty when the game asks for its
    // interstitial.
    if (!c.ready) {
      ads().SetNextShow(AdFormat::Interstitial, LocalAdShow::NeverDisplayed);
      ads().Show(AdFormat::Interstitial, unit);  // an earlier interstitial used the loaded one
    }
    shop().InterNoAds.SetValue(c.interNoAds);
    shop().RewardNoAds.SetValue(c.rewardNoAds);
    // Both counts are taken after the set-up above, so the show used to empty the unit is not
    // charged to the call under test.
    const int shows = ads().showRequests(AdFormat::Interstitial);
    const int loads = ads().loadRequests(AdFormat::Interstitial);
    BagServices::Get().Service<IInterstitialAds>().ShowInterstitialAD(IInterstitialAds::AdInterType::StageAd);
    Frames(3);
    EXPECT_EQ(ads().showRequests(AdFormat::Interstitial) - shows, c.shows);
    // With a removal owned, neither a show nor a load may be requested. When the ad was not ready,
    // the call loads one for next time but does not show it.
    EXPECT_EQ(ads().loadRequests(AdFormat::Interstitial) - loads, c.loads);
    if (c.loads > 0) {
      EXPECT_TRUE(ads().IsReady(AdFormat::Interstitial, unit)) << "one is ready for next time";
    }
  }
}

}  // namespace
}  // namespace Quorvane
