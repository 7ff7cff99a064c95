#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "core/RootServices.h"
#include "data/DataServices.h"
#include "data/UserDataSystem.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "tests/core/RootServiceFakes.h"
#include "tests/data/DataTestSupport.h"

namespace Quorvane {
namespace {

using RT = Config::RewardType;
using C = Config::CurrencyID;
using engine::BigInteger;

class FakeLobby final : public ILobbyScreens {
 public:
  void TabOpenCheck(int32_t tab) override { tabs.push_back(tab); }
  void RefreshStageBrowser(int32_t stage) override { refreshedStages.push_back(stage); }
  std::vector<int32_t> tabs;
  std::vector<int32_t> refreshedStages;
};

class FakeTrainingRoom final : public ITrainingRoom {
 public:
  void LevelUpValue(int32_t upgrade) override { levelUps.push_back(upgrade); }
  std::vector<int32_t> levelUps;
};

class RewardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RootServices::Get().Register<ITutorial>(&tutorials);
    DataServices::Get().Register<ILobbyScreens>(&lobby);
    DataServices::Get().Register<ITrainingRoom>(&training);
    store.SetSaveWriter(writer);
    store.Load();
    mode().Money().SetValue(BigInteger(30));
    mode().Material().SetValue(BigInteger(5));
    store.Cash.SetValue(10);
    mode().Candy().SetValue(2);
    store.SyncHUDCurrency(-1);
    store.SyncHUDCurrency(3);
    store.SyncHUDCurrency(4);
  }
  void TearDown() override {
    RootServices::Get().Reset();
    DataServices::Get().Reset();
  }
  IUserDataMode& mode() { return store.ActiveMode(); }
  // Whether a deferred save was asked for: it is written once the wait has passed.
  bool SaveRequested() {
    const size_t before = writer->writes();
    for (int i = 0; i < 200 && writer->writes() == before; ++i) {
      engine.StepFrame(0.25);
      store.Update();
    }
    return writer->writes() > before;
  }

  test::FakeTutorial tutorials;
  FakeLobby lobby;
  FakeTrainingRoom training;
  engine::Engine engine{engine::EngineOptions{"", 0}};
  std::shared_ptr<test::RecordingSaveWriter> writer = std::make_shared<test::RecordingSaveWriter>();
  UserDataSystem store;
};

struct CurrencyCase {
  const char* name;
  C currency;
  int64_t change;
  int64_t balance;  // after the change
};
void PrintTo(const CurrencyCase& c, std::ostream* os) { *os << c.name; }

class CurrencyReward : public RewardTest, public ::testing::WithParamInterface<CurrencyCase> {
 protected:
  int64_t Balance(C c) {
    switch (c) {
      case C::Money:
        return mode().Money().Value().ToInt64();
      case C::Cash:
        return store.Cash.Value();
      case C::Material:
        return mode().Material().Value().ToInt64();
      case C::Candy:
        return mode().Candy().Value();
    }
    return 0;
  }
  int64_t Mirror(C c) {
    switch (c) {
      case C::Money:
        return store.HUDMoney.Value().ToInt64();
      case C::Cash:
        return store.HUDCash.Value();
      case C::Material:
        return store.HUDMineral.Value().ToInt64();
      case C::Candy:
        return store.HUDCandy.Value().ToInt64();
    }
    return 0;
  }
};

TEST_P(CurrencyReward, ChangesTheBalanceAndItsMirrorOnlyWhenAsked) {
  const CurrencyCase& c = GetParam();
  const int64_t mirrorBefore = Mirror(c.currency);
  store.SetReward(RT::Currency, static_cast<int32_t>(c.currency), BigInteger(c.change), false);
  EXPECT_EQ(Balance(c.currency), c.balance);
  EXPECT_EQ(Mirror(c.currency), mirrorBefore) << "the mirror waits for the fly effect";
  store.SyncHUDCurrency(static_cast<int32_t>(c.currency));
  EXPECT_EQ(Mirror(c.currency), c.balance);

  store.SetReward(RT::Currency, static_cast<int32_t>(c.currency), BigInteger(1), true);
  EXPECT_EQ(Mirror(c.currency), Balance(c.currency)) << "hudRefresh copies the new balance at once";
  EXPECT_TRUE(SaveRequested());
}

INSTANTIATE_TEST_SUITE_P(Currencies, CurrencyReward,
                         ::testing::Values(CurrencyCase{"MoneyGrant", C::Money, 70, 100},
                                           CurrencyCase{"MoneySpend", C::Money, -30, 0},
                                           CurrencyCase{"MoneyOverspendHeldAtZero", C::Money, -50, 0},
                                           CurrencyCase{"GemGrant", C::Cash, 100, 110},
                                           CurrencyCase{"GemOverspendHeldAtZero", C::Cash, -11, 0},
                                           CurrencyCase{"GemsHeldAtTheIntLimit", C::Cash, int64_t{1} << 40,
                                                        std::numeric_limits<int32_t>::max()},
                                           CurrencyCase{"MaterialGrant", C::Material, 7, 12},
                                           CurrencyCase{"CandySpend", C::Candy, -2, 0}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(RewardTest, AnOwnedWeaponIsNotAddedTwiceButEachGrantAsksForASave) {
  mode().WeaponDatas().clear();
  store.SetReward(RT::Weapon, 7, BigInteger(0), false);
  EXPECT_TRUE(SaveRequested());
  store.SetReward(RT::Weapon, 7, BigInteger(0), false);
  EXPECT_TRUE(SaveRequested());
  EXPECT_EQ(mode().WeaponDatas(), std::vector<int32_t>{7});
}

TEST_F(RewardTest, FoodsAndUnknownTypesGrantNothingAndAskForNoSave) {
  const std::vector<int32_t> weapons = mode().WeaponDatas();
  store.SetReward(RT::Food, 2, BigInteger(1), false);
  store.SetReward(99, 1, BigInteger(1000), false);
  EXPECT_FALSE(SaveRequested());
  EXPECT_EQ(mode().Money().Value(), BigInteger(30));
  EXPECT_EQ(mode().WeaponDatas(), weapons);
}

TEST_F(RewardTest, AnUnknownCurrencyStillAsksForASave) {
  store.SetReward(RT::Currency, 42, BigInteger(5), false);
  EXPECT_TRUE(SaveRequested());
}

TEST_F(RewardTest, TheTrainingRoomUnlockRaisesTheSpeedOnceAndOpensItsTab) {
  const int32_t contents = static_cast<int32_t>(Config::ContentsIdx::Training);
  store.SetReward(RT::Contents, contents, BigInteger(0), false);
  store.SetReward(RT::Contents, contents, BigInteger(0), false);
  EXPECT_EQ(store.GetRecordCount(Config::RecordCountKeys::TrainingOpen), 2);
  EXPECT_EQ(training.levelUps, std::vector<int32_t>{static_cast<int32_t>(Config::WorkShopIdx::InGameSpeedUp)});
  EXPECT_EQ(tutorials.started, std::vector<std::string>{"3"});
  EXPECT_EQ(mode().InGameData().CurInGameSpeedCount, 1);
  EXPECT_EQ(lobby.tabs, (std::vector<int32_t>{3, 3}));
}

TEST_F(RewardTest, ContentUnlocksWithoutTheLobbyStillCountAndStartTheirTutorial) {
  // In the battle scene nothing of the lobby is loaded: the unlock still counts and its tutorial starts.
  DataServices::Get().Reset();
  store.SetReward(RT::Contents, static_cast<int32_t>(Config::ContentsIdx::SkillCard), BigInteger(0), false);
  store.SetReward(RT::Contents, static_cast<int32_t>(Config::ContentsIdx::HardMode), BigInteger(0), false);
  EXPECT_EQ(store.GetRecordCount(Config::RecordCountKeys::SkillCardOpen), 1);
  EXPECT_EQ(store.GetRecordCount(Config::RecordCountKeys::HardMode), 1);
  EXPECT_TRUE(store.IsClearTuto("2"));
  EXPECT_FALSE(store.IsClearTuto("3"));
  EXPECT_EQ(tutorials.started, std::vector<std::string>{"2"});
  EXPECT_TRUE(SaveRequested());
}

// An unlock is written in the frame it happens, not with the deferred save a quit within 30 s would lose.
TEST_F(RewardTest, EveryContentUnlockIsSavedAtOnce) {
  for (Config::ContentsIdx content : {Config::ContentsIdx::Training, Config::ContentsIdx::SkillCard,
                                      Config::ContentsIdx::HardMode, Config::ContentsIdx::StartWeapon}) {
    SCOPED_TRACE(static_cast<int>(content));
    const size_t before = writer->writes();
    store.SetReward(RT::Contents, static_cast<int32_t>(content), BigInteger(1), false);
    EXPECT_EQ(writer->writes(), before + 1);
  }
}

TEST_F(RewardTest, TheStartWeaponUnlockRefreshesTheStageBrowserOnlyTheFirstTime) {
  mode().StageData().StageIdx = 4;
  const int32_t contents = static_cast<int32_t>(Config::ContentsIdx::StartWeapon);
  store.SetReward(RT::Contents, contents, BigInteger(0), false);
  store.SetReward(RT::Contents, contents, BigInteger(0), false);
  EXPECT_EQ(store.GetRecordCount(Config::RecordCountKeys::StartWeapon), 2);
  EXPECT_EQ(tutorials.started, std::vector<std::string>{"5"});
  EXPECT_EQ(lobby.refreshedStages, std::vector<int32_t>{4});
}

}  // namespace
}  // namespace Quorvane
