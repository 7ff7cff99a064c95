/*
 * Drives the local ad service through loading, showing, banners and start-up, and checks what it
 * reports and when. Ad callbacks are turned into strings in one shared list, so a test can compare
 * both the events and their order. Results of a load, a show or the start-up arrive only when the
 * engine steps a frame, so the tests follow the pattern request, step, compare. Banners are the
 * exception: their visibility is read straight after the call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/Engine.h"
#include "platform/LocalAdMediation.h"

namespace platform {
namespace {

// Records every event of both formats as "format:event".
class LocalAdMediationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (AdFormat f : {AdFormat::Rewarded, AdFormat::Interstitial}) {
      // The prefix is copied into each callback, since the callbacks run long after this loop
      // variable is gone.
      const std::string p = f == AdFormat::Rewarded ? "rewarded:" : "inter:";
      AdEvents e;
      e.loaded = [this, p] { events.push_back(p + "loaded"); };
      e.loadFailed = [this, p](const std::string& err) { events.push_back(p + "loadFailed " + err); };
      e.displayFailed = [this, p](const std::string&) { events.push_back(p + "displayFailed"); };
      e.displayed = [this, p] { events.push_back(p + "displayed"); };
      // Registered for interstitials too, so that a reward wrongly reported for one would show up
      // in the list and fail the comparison.
      e.rewardReceived = [this, p] { events.push_back(p + "reward"); };
      e.closed = [this, p] { events.push_back(p + "closed"); };
      e.revenuePaid = [this, p](const AdImpression& i) {
        events.push_back(p + "revenue");
        impressions.push_back(i);
      };
      ads.SetEvents(f, e);
    }
  }
  // Brings an ad to the ready state and then drops the "loaded" entry, so a test's expected list
  // holds only what happens afterwards.
  void LoadReady(AdFormat f, const std::string& unit) {
    ads.Load(f, unit);
    engine.StepFrame(0.016);
    events.clear();
  }

  // Declared before the ad service, so it is built first and destroyed last.
  engine::Engine engine;
  LocalAdMediation ads;
  std::vector<std::string> events;
  std::vector<AdImpression> impressions;
};

// Readiness belongs to one pair of format and unit: the same unit under the other format, or
// another unit under the same format, stays not ready.
TEST_F(LocalAdMediationTest, ALoadedAdIsReadyOnlyOnceTheLoadedEventArrives) {
  ads.Load(AdFormat::Rewarded, "r1");
  EXPECT_FALSE(ads.IsReady(AdFormat::Rewarded, "r1"));
  engine.StepFrame(0.016);
  EXPECT_EQ(events, std::vector<std::string>{"rewarded:loaded"});
  EXPECT_TRUE(ads.IsReady(AdFormat::Rewarded, "r1"));
  EXPECT_FALSE(ads.IsReady(AdFormat::Rewarded, "other unit"));
  EXPECT_FALSE(ads.IsReady(AdFormat::Interstitial, "r1"));
}

TEST_F(LocalAdMediationTest, AScriptedLoadFailureHitsOnlyTheNextLoad) {
  ads.FailNextLoad(AdFormat::Rewarded, "no fill");
  ads.Load(AdFormat::Rewarded, "r1");
  engine.StepFrame(0.016);
  EXPECT_EQ(events, std::vector<std::string>{"rewarded:loadFailed no fill"});
  EXPECT_FALSE(ads.IsReady(AdFormat::Rewarded, "r1"));
  ads.Load(AdFormat::Rewarded, "r1");
  engine.StepFrame(0.016);
  EXPECT_TRUE(ads.IsReady(AdFormat::Rewarded, "r1"));
  // The failed load counts as a request as well, hence 2.
  EXPECT_EQ(ads.loadRequests(AdFormat::Rewarded), 2);
}

// All cases share one ad service. The case that is not loaded relies on the case before it having
// used up unit "u", although that ad never came up; otherwise it would find an ad ready and not
// fail to display.
TEST_F(LocalAdMediationTest, EachShowOutcomeReportsTheEventsOfARealAdInOrder) {
  struct Case {
    const char* name;
    AdFormat format;
    bool loaded;
    LocalAdShow outcome;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"rewarded to the end",
       AdFormat::Rewarded,
       true,
       LocalAdShow::Completed,
       {"rewarded:displayed", "rewarded:revenue", "rewarded:reward", "rewarded:closed"}},
      {"rewarded closed early",
       AdFormat::Rewarded,
       true,
       LocalAdShow::ClosedBeforeReward,
       {"rewarded:displayed", "rewarded:revenue", "rewarded:closed"}},
      {"rewarded display fails", AdFormat::Rewarded, true, LocalAdShow::DisplayFailed, {"rewarded:displayFailed"}},
      {"rewarded never comes up", AdFormat::Rewarded, true, LocalAdShow::NeverDisplayed, {}},
      {"rewarded not loaded", AdFormat::Rewarded, false, LocalAdShow::Completed, {"rewarded:displayFailed"}},
      {"interstitial has no reward",
       AdFormat::Interstitial,
       true,
       LocalAdShow::Completed,
       {"inter:displayed", "inter:revenue", "inter:closed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.loaded) LoadReady(c.format, "u");
    // Needed for the case that skips LoadReady: the list would otherwise still hold the previous
    // case's events.
    events.clear();
    ads.SetNextShow(c.format, c.outcome);
    ads.Show(c.format, "u");
    EXPECT_TRUE(events.empty()) << "events wait for the next frame";
    engine.StepFrame(0.016);
    EXPECT_EQ(events, c.expected);
    EXPECT_FALSE(ads.IsReady(c.format, "u")) << "a shown ad is used up";
  }
}

TEST_F(LocalAdMediationTest, TheImpressionCarriesUnitFormatAndScriptedRevenue) {
  // The revenue is scripted before the ad is loaded and shown, and has to come back unchanged in
  // the impression.
  ads.SetImpressionRevenue(0.01234);
  LoadReady(AdFormat::Interstitial, "i7");
  ads.Show(AdFormat::Interstitial, "i7");
  engine.StepFrame(0.016);
  ASSERT_EQ(impressions.size(), 1u);
  EXPECT_EQ(impressions[0].adUnitId, "i7");
  EXPECT_EQ(impressions[0].adFormat, "INTER");
  EXPECT_DOUBLE_EQ(impressions[0].revenue, 0.01234);
  EXPECT_FALSE(impressions[0].networkName.empty());
}

TEST_F(LocalAdMediationTest, TheBannerShowsOnlyOnceCreatedAndHides) {
  ads.ShowBanner("b1", BannerPosition::TopCenter);
  // Showing a banner that was not created has no effect. Once it exists, a show succeeds even with
  // another position than the one it was created with.
  EXPECT_FALSE(ads.bannerVisible());
  ads.CreateBanner("b1", BannerPosition::TopCenter);
  ads.ShowBanner("b1", BannerPosition::BottomCenter);
  EXPECT_TRUE(ads.bannerVisible());
  ads.HideBanner("b1");
  EXPECT_FALSE(ads.bannerVisible());
}

TEST_F(LocalAdMediationTest, TheServiceStartsOnceAndIsReadyAfterAFrame) {
  int ready = 0;
  ads.Initialize("key", [&] { ++ready; });
  ads.Initialize("key", [&] { ++ready; });
  EXPECT_FALSE(ads.initialized());
  engine.StepFrame(0.016);
  EXPECT_TRUE(ads.initialized());
  // Both callbacks raise the same counter, so 1 means that a second start before the first has
  // finished brings no second report. It does not tell which of the two callbacks ran.
  EXPECT_EQ(ready, 1);
}

}  // namespace
}  // namespace platform
