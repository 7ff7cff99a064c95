/*
 * Checks the data behind the currency bar: displayed amounts that wait for a sync, and buff
 * multipliers from owned packages, cards and training. HudCurrencyData reaches the store through a
 * callable given at construction, so one test can hand it a null store, while the buffs come from
 * DataServices.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/DataServices.h"
#include "data/HudCurrencyData.h"
#include "data/IRunBuffs.h"
#include "data/UserDataSystem.h"
#include "data/tables/LobbyShopTables.h"
#include "data/tables/ShopProduct.h"
#include "engine/objects/Engine.h"
#include "tests/data/DataTestSupport.h"

namespace Quorvane {
namespace {

using engine::BigInteger;

// The store as the currency bar reads it, over the shipped tables.
class HudCurrencyDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The table folder registers only the core data tables, so the shop tables have to be added
    // before Load reads the shipped list.
    RegisterLobbyShopTables(TableTypes::Instance());
    folder.CopyShipped();
    folder.Load(engine);
    store.Load();
    DataServices::Get().Reset();
  }
  // Drops the pointer to a test's local buffs before a later test could ask through it.
  void TearDown() override { DataServices::Get().Reset(); }

  test::TableFolder folder;
  engine::Engine engine{engine::EngineOptions{folder.root(), 0}};
  UserDataSystem store;
  HudCurrencyData data{[this] { return &store; }};
};

TEST_F(HudCurrencyDataTest, MirrorsFollowTheRealAmountsOnlyWhenSynchronised) {
  store.ActiveMode().Money().SetValue(BigInteger(900));
  store.Cash.SetValue(40);
  EXPECT_EQ(data.Money(), BigInteger(900)) << "the real amount at once";
  EXPECT_EQ(data.HUDMoney()->Value(), BigInteger(0));
  EXPECT_EQ(data.HUDCash()->Value(), 0);
  // Currency 2 is cash and 1 is money; syncing one leaves the other's mirror as it was.
  data.SyncHUDCurrency(2);
  EXPECT_EQ(data.HUDCash()->Value(), 40);
  EXPECT_EQ(data.HUDMoney()->Value(), BigInteger(0)) << "only the currency asked for";
  data.SyncHUDCurrency(1);
  EXPECT_EQ(data.HUDMoney()->Value(), BigInteger(900));
  // The bone reward has no such delay: the new value shows without a sync.
  store.ActiveMode().StageData().InGameBoneRewardProperty.SetValue(12);
  EXPECT_EQ(data.InGameBoneReward()->Value(), 12);
}

TEST_F(HudCurrencyDataTest, APackageBuffCountsOnlyWhileItsProductIsOwned) {
  const ShopProductData* pro = Tables::Instance()->GetTable<ShopProduct>()->GetData(1001);
  ASSERT_NE(pro, nullptr);
  EXPECT_DOUBLE_EQ(data.PackageBuff(Config::PackageType::ProPackage), 1) << "not bought";
  // Ownership is recorded by the row's product_id, not by the 1001 used to fetch the row. The
  // expected buff is read from the row too, so rebalancing the table does not break the test.
  store.BuyInappIds.Add(pro->product_id);
  EXPECT_DOUBLE_EQ(data.PackageBuff(Config::PackageType::ProPackage), pro->buff_value);
  EXPECT_DOUBLE_EQ(data.PackageBuff(Config::PackageType::None), 1) << "a package without a row";
}

TEST_F(HudCurrencyDataTest, CardAndTrainingBuffsAreAskedAsMultipliers) {
  EXPECT_DOUBLE_EQ(data.CardBuff(17), 1) << "nothing registered";
  test::FakeRunBuffs buffs;
  // The key's true stands for a multiplier. A request made with false would miss it and get the
  // fake's neutral 0, failing the check.
  buffs.cards[{17, true}] = 1.25;
  buffs.training[{17, true}] = 2.0;
  DataServices::Get().Register<IRunBuffs>(&buffs);
  EXPECT_DOUBLE_EQ(data.CardBuff(17), 1.25);
  EXPECT_DOUBLE_EQ(data.TrainingValue(17), 2.0);
}

TEST(HudCurrencyDataWithoutStore, AnswersNothingAndNeutralValues) {
  HudCurrencyData data{[] { return static_cast<UserDataSystem*>(nullptr); }};
  // The three observable amounts come back as null pointers, so callers must check them before
  // reading Value().
  EXPECT_EQ(data.HUDCash(), nullptr);
  EXPECT_EQ(data.HUDMoney(), nullptr);
  EXPECT_EQ(data.InGameBoneReward(), nullptr);
  EXPECT_EQ(data.Money(), BigInteger(0));
  EXPECT_DOUBLE_EQ(data.PackageBuff(Config::PackageType::StarterPackage), 1);
  data.SyncHUDCurrency(1);  // nothing to synchronise, and no crash
}

}  // namespace
}  // namespace Quorvane
