// How the root reaches higher libraries: typed services with neutral defaults, registered and withdrawn
// by their owners, and service objects found by their exact class.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameRoot.h"
#include "core/RootServices.h"
#include "core/SceneSystem.h"
#include "core/TableTypes.h"
#include "core/UISystem.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"
#include "tests/core/RootServiceFakes.h"

namespace Quorvane {
namespace {

// RootServices::Get() hands out one shared object, so whatever a test registers would still be
// there for the next. Resetting on both sides means a test neither inherits registrations nor
// leaves behind pointers to its own local fakes. The reference is bound before SetUp runs and
// stays good because Reset works on the same object.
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
  // Each call advances the count, so these two lines depend on their order and on the data being
  // fresh from the fixture's reset.
  EXPECT_EQ(data.NextHeartBeatCount(), "1");
  EXPECT_EQ(data.NextHeartBeatCount(), "2");
  // No frame is stepped before the flag is read, so the action has to run inside InitMax itself.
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
  services.Replace<IDeviceLocale>(&newer);
  // Withdraw is given the implementation as well as the interface. By now newer holds the place,
  // so withdrawing older must leave "de" in force; only withdrawing newer brings back "en".
  services.Withdraw<IDeviceLocale>(&older);
  EXPECT_EQ(services.Service<IDeviceLocale>().GetLocaleCode(), "de") << "the older owner's end keeps the newer";
  services.Withdraw<IDeviceLocale>(&newer);
  EXPECT_FALSE(services.IsRegistered<IDeviceLocale>());
  EXPECT_EQ(services.Service<IDeviceLocale>().GetLocaleCode(), "en");

  // Register is enough here, without Replace, because the withdrawal of newer left the service
  // free.
  services.Register<IDeviceLocale>(&older);
  // Nothing is registered for IRootPlayerData, so the 7 is written into the neutral object itself.
  // That object keeps state, which is why Reset must bring it back to 1.
  services.Service<IRootPlayerData>().SetStageIdx(7);
  services.Reset();
  EXPECT_FALSE(services.IsRegistered<IDeviceLocale>()) << "a reset withdraws everything";
  EXPECT_EQ(services.Service<IRootPlayerData>().StageIdx(), 1) << "and starts the neutral player data afresh";
}

// Adds only a type of its own to RootSystem, so a dynamic_cast shows which factory made an object
// when both give it the same name.
class LedgerSystem final : public RootSystem {
 public:
  LedgerSystem() : RootSystem("LedgerSystem") {}
};
class LedgerTable : public TableBase {
 public:
  bool ReadCsv(const CsvDocument&, std::string_view) override { return true; }
  bool HasKeyText(std::string_view) const override { return false; }
};
// Derives from LedgerTable, so a cast to LedgerTable succeeds for both classes; only a cast to
// this one proves that the replacement took effect.
class OtherLedgerTable final : public LedgerTable {};

TEST_F(RootServicesTest, ASecondRegistrationIsRefusedUnlessItSaysItReplaces) {
  // Made before the first registration, so the count at the end covers every refusal in the test.
  engine::LogCapture log;
  test::FixedLocale first, second;
  first.code = "ko";
  second.code = "de";
  EXPECT_TRUE(services.Register<IDeviceLocale>(&first));
  EXPECT_TRUE(services.Register<IDeviceLocale>(&first)) << "the same implementation again changes nothing";
  EXPECT_FALSE(services.Register<IDeviceLocale>(&second));
  EXPECT_EQ(services.Service<IDeviceLocale>().GetLocaleCode(), "ko") << "the refused one does not win";
  services.Replace<IDeviceLocale>(&second);
  EXPECT_EQ(services.Service<IDeviceLocale>().GetLocaleCode(), "de");

  EXPECT_TRUE(services.SetFactory<LedgerSystem>("LedgerSystem"));
  EXPECT_FALSE(services.SetFactory("LedgerSystem", [] { return std::make_unique<RootSystem>("LedgerSystem"); }));
  EXPECT_NE(dynamic_cast<LedgerSystem*>(services.Create("LedgerSystem").get()), nullptr);
  services.ReplaceFactory("LedgerSystem", [] { return std::make_unique<RootSystem>("LedgerSystem"); });
  EXPECT_EQ(dynamic_cast<LedgerSystem*>(services.Create("LedgerSystem").get()), nullptr);
  EXPECT_EQ(services.Create("NoSuchSystem"), nullptr) << "a name without a factory makes nothing";

  // The fixture calls no reset on TableTypes, so the test uses a table name of its own.
  TableTypes& types = TableTypes::Instance();
  EXPECT_TRUE(types.Register<LedgerTable>("RootServicesTestLedger"));
  EXPECT_TRUE(types.Register<LedgerTable>("RootServicesTestLedger"));
  // Refused although the class derives from the registered one: the exact class has to match.
  EXPECT_FALSE(types.Register<OtherLedgerTable>("RootServicesTestLedger"));
  EXPECT_NE(dynamic_cast<LedgerTable*>(types.Create("RootServicesTestLedger").get()), nullptr);
  types.Replace<OtherLedgerTable>("RootServicesTestLedger");
  EXPECT_NE(dynamic_cast<OtherLedgerTable*>(types.Create("RootServicesTestLedger").get()), nullptr);

  // The three are the second locale, the second LedgerSystem factory and OtherLedgerTable.
  // Repeating the same registration, replacing, and asking for an unknown name must add no error.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u) << "each refusal says so";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "IDeviceLocale is registered already"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "'LedgerSystem' has a factory already"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the table 'RootServicesTestLedger' is LedgerTable already"));
}

TEST_F(RootServicesTest, TheRootFindsAServiceObjectByItsExactClassOnly) {
  // A test class put under a service object's name is not that service object.
  services.SetFactory("SceneSystem", [] { return std::make_unique<RootSystem>("SceneSystem"); });
  // The factory above is set before the root exists, and no frame is stepped before the checks, so
  // the root must have built its systems by the time AddComponent returns.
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
    // The engine is local to the loop body, so each pass ends its own before the next root is
    // made. An answer kept from the first pass would show in the second, where SceneSystem must be
    // null, and one kept from the second would show in the third.
    engine::Engine engine;
    auto* root = engine::GameObject::Create("GameRoot")->AddComponent<GameRoot>();
    EXPECT_EQ(root->Get<UISystem>(), root->System("UISystem"));
    EXPECT_EQ(root->Get<SceneSystem>(), bare ? nullptr : root->System("SceneSystem"))
        << (bare ? "a bare stand-in is not the scene system" : "the root's own scene system");
    // Drops the factory set by the bare pass; otherwise the third pass would build the bare object
    // again.
    services.Reset();
  }
}

}  // namespace
}  // namespace Quorvane
