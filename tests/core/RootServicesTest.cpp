// How the root reaches higher libraries: typed services with neutral defaults, registered and withdrawn
// by their owners, and service objects found by their exact class.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameRoot.h"
#include "core/RootServices.h"
#include "core/SceneSystem.h"
#include "core/UISystem.h"
#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"
#include "tests/core/RootServiceFakes.h"

namespace Quorvane {
namespace {

class RootServicesTest : public ::testing::Test {
 protected:
  void SetUp() override { RootServices::Get().Reset(); }
  void TearDown() override { RootServices::Get().Reset(); }
  RootServices& services = RootServices::Get();
};

TEST_F(RootServicesTest, WithNothingRegisteredEachServiceGivesItsNeutralAnswer) {
  EXPECT_FALSE(services.IsRegistered<IShopService>());
  EXPECT_FALSE(services.Service<IShopService>().InterNoAds());
  EXPECT_EQ(services.Service<IDeviceLocale>().GetLocaleCode(), "en");
  EXPECT_FALSE(services.Service<INetworkTime>().GetGoogleTime().Valid()) << "the boot has no time to wait for";
  EXPECT_FALSE(services.Service<IRemoteConfig>().FetchRemote().Valid()) << "Define keeps its authored values";
  EXPECT_FALSE(services.Service<IInGameHost>().HasCurInGame());
  EXPECT_FALSE(services.Service<ITutorial>().IsActive());
  EXPECT_EQ(services.Service<IRewardTargets>().CurrentLobbyTab(), -1);
  EXPECT_EQ(services.Service<IRewardTargets>().LandingPoint("PageLobbyShop.CashIcon"), std::nullopt);

  IRootPlayerData& data = services.Service<IRootPlayerData>();
  EXPECT_EQ(data.StageIdx(), 1) << "a new player's unsaved values";
  EXPECT_EQ(data.CurrentWave(), 0);
  EXPECT_EQ(data.NextHeartBeatCount(), "1");
  EXPECT_EQ(data.NextHeartBeatCount(), "2");
  bool ready = false;
  services.Service<IPluginService>().InitMax([&] { ready = true; });
  EXPECT_TRUE(ready) << "without a service hub the action runs at once";
}

TEST_F(RootServicesTest, AWithdrawalTakesBackOnlyTheImplementationStillRegistered) {
  test::FixedLocale older, newer;
  older.code = "ko";
  newer.code = "de";
  services.Register<IDeviceLocale>(&older);
  EXPECT_EQ(services.Service<IDeviceLocale>().GetLocaleCode(), "ko");
  services.Register<IDeviceLocale>(&newer);
  services.Withdraw<IDeviceLocale>(&older);
  EXPECT_EQ(services.Service<IDeviceLocale>().GetLocaleCode(), "de") << "the older owner's end keeps the newer";
  services.Withdraw<IDeviceLocale>(&newer);
  EXPECT_FALSE(services.IsRegistered<IDeviceLocale>());
  EXPECT_EQ(services.Service<IDeviceLocale>().GetLocaleCode(), "en");

  services.Register<IDeviceLocale>(&older);
  services.Service<IRootPlayerData>().SetStageIdx(7);
  services.Reset();
  EXPECT_FALSE(services.IsRegistered<IDeviceLocale>()) << "a reset withdraws everything";
  EXPECT_EQ(services.Service<IRootPlayerData>().StageIdx(), 1) << "and starts the neutral player data afresh";
}

TEST_F(RootServicesTest, TheRootFindsAServiceObjectByItsExactClassOnly) {
  // A test class put under a service object's name is not that service object.
  services.SetFactory("SceneSystem", [] { return std::make_unique<RootSystem>("SceneSystem"); });
  engine::Engine engine;
  auto* root = engine::GameObject::Create("GameRoot")->AddComponent<GameRoot>();
  EXPECT_NE(root->Get<UISystem>(), nullptr) << "the root builds the screen manager itself";
  EXPECT_EQ(root->Get<SceneSystem>(), nullptr);
  ASSERT_NE(root->System("SceneSystem"), nullptr) << "the name keeps its place in the order";
  EXPECT_EQ(root->System("SceneSystem")->Name(), "SceneSystem");
}

TEST_F(RootServicesTest, EachNewRootAnswersWithItsOwnServiceObjects) {
  // The answers are kept per class: a root made after another, even at the same address, gives its own.
  for (const bool bare : {false, true, false}) {
    if (bare) services.SetFactory("SceneSystem", [] { return std::make_unique<RootSystem>("SceneSystem"); });
    engine::Engine engine;
    auto* root = engine::GameObject::Create("GameRoot")->AddComponent<GameRoot>();
    EXPECT_EQ(root->Get<UISystem>(), root->System("UISystem"));
    EXPECT_EQ(root->Get<SceneSystem>(), bare ? nullptr : root->System("SceneSystem"))
        << (bare ? "a bare stand-in is not the scene system" : "the root's own scene system");
    services.Reset();
  }
}

}  // namespace
}  // namespace Quorvane
