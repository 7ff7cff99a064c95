// What this library registers for the game root, and the start of the ads that the first launch's
// "install" event waits for.

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "bag/BagServices.h"
#include "battle/BattleServices.h"
#include "core/RootServices.h"
#include "engine/objects/Engine.h"
#include "platform/PlatformServices.h"
#include "services/QvMaxProp.h"
#include "services/ServicesRegistration.h"
#include "tests/support/TempAssets.h"

namespace Quorvane {
namespace {

// RootServices, BattleServices and BagServices are reached through static Get() calls, so what one
// test registers would still be there for the next; the fixture clears the root before each test
// and all three after it.
class ServicesRegistrationTest : public ::testing::Test {
 protected:
  void SetUp() override { RootServices::Get().Reset(); }
  void TearDown() override {
    RootServices::Get().Reset();
    BattleServices::Get().Reset();
    BagServices::Get().Reset();
  }

  engine::test::TempDir dir;
  // Declared after dir because its options read dir's path while it is being constructed.
  engine::Engine engine{engine::EngineOptions{dir.str(), 0}};
};

TEST_F(ServicesRegistrationTest, RegistersItsServicesForAsLongAsItLasts) {
  RootServices& services = RootServices::Get();
  {
    // The inner scope is the registration's whole life: the checks inside see it alive, the ones
    // below run after its destructor.
    const ServicesRegistration registration;
    EXPECT_TRUE(services.IsRegistered<IPluginService>());
    EXPECT_TRUE(services.IsRegistered<INetworkTime>());
    EXPECT_TRUE(services.IsRegistered<IRemoteConfig>());
    EXPECT_TRUE(services.IsRegistered<IPurchaseManager>());
    EXPECT_TRUE(services.IsRegistered<IShopService>());
    EXPECT_TRUE(BattleServices::Get().IsRegistered<IShopEntitlements>());
    EXPECT_TRUE(services.HasFactory("ShopSystem"));
    EXPECT_FALSE(services.Service<IShopService>().RewardNoAds()) << "without a root nothing is owned";
    // The pointer form of dynamic_cast gives null instead of throwing, so the same expression can
    // show the adapter here and its absence after the scope.
    EXPECT_NE(dynamic_cast<QvMaxProp*>(&BagServices::Get().Service<IRewardedAds>()), nullptr)
        << "the bag's rewarded ads reach the ad adapter";
    EXPECT_NE(dynamic_cast<QvMaxProp*>(&BagServices::Get().Service<IInterstitialAds>()), nullptr)
        << "and so do its interstitials";
  }
  // Service must still return an object here, as its result is dereferenced; only its type may no
  // longer be QvMaxProp.
  EXPECT_EQ(dynamic_cast<QvMaxProp*>(&BagServices::Get().Service<IRewardedAds>()), nullptr);
  EXPECT_EQ(dynamic_cast<QvMaxProp*>(&BagServices::Get().Service<IInterstitialAds>()), nullptr);
  EXPECT_FALSE(services.IsRegistered<IPluginService>());
  EXPECT_FALSE(services.IsRegistered<INetworkTime>());
  EXPECT_FALSE(services.IsRegistered<IRemoteConfig>());
  EXPECT_FALSE(services.IsRegistered<IPurchaseManager>());
  EXPECT_FALSE(services.IsRegistered<IShopService>());
  EXPECT_FALSE(BattleServices::Get().IsRegistered<IShopEntitlements>());
}

TEST_F(ServicesRegistrationTest, AnActionWaitingForTheAdsRunsOnceTheyAreReadyAndNeverAfterTheStartHasEnded) {
  struct Case {
    const char* name;
    bool endBeforeReady;
    int runs;
  };
  // In the first case runs goes 0 after InitMax, 1 after the three frames and 2 after the second
  // InitMax. In the second it stays 0, because the registration is gone before a frame is stepped.
  const Case cases[] = {{"ads ready", false, 1}, {"registration ended first", true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RootServices::Get().Reset();  // a new process: the ended registration's factory goes too
    // Each case gets its own folder, named after it, so files written by the first case are not
    // found by the second.
    platform::PlatformServices platformServices(dir.path() / c.name);
    RootServices::Get().platform = &platformServices;
    auto registration = std::make_unique<ServicesRegistration>();
    int runs = 0;
    RootServices::Get().Service<IPluginService>().InitMax([&] { ++runs; });
    EXPECT_EQ(runs, 0) << "the ads answer on a later frame";
    if (c.endBeforeReady) registration.reset();
    for (int i = 0; i < 3; ++i) engine.StepFrame(0.016);
    EXPECT_EQ(runs, c.runs);
    // Null in the case that ended the registration early, where there is no plugin service of its
    // own left to ask.
    if (registration) {
      RootServices::Get().Service<IPluginService>().InitMax([&] { ++runs; });
      EXPECT_EQ(runs, 2) << "once the ads have started, an action runs at once";
    }
    // Ends the registration while the platform pointer is still set; it does nothing when the case
    // has already ended it. The pointer is then cleared because platformServices is local to this
    // pass of the loop.
    registration.reset();
    RootServices::Get().platform = nullptr;
  }
}

}  // namespace
}  // namespace Quorvane
