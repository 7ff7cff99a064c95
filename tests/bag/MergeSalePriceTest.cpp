#include <gtest/gtest.h>

#include <string>

#include "bag/MergeSalePrice.h"
#include "data/Rows.h"
#include "data/tables/WeaponInfoData.h"
#include "tests/bag/BagTestWorld.h"

namespace Quorvane {
namespace {

// The coin-gain card 17 is worth 0.2 + 0.1 per level above 1; the training upgrade 17, 1 + 0.1 per level.
class MergeSalePriceTest : public test::BagWorld {
 protected:
  void SetUp() override {
    BagWorld::SetUp();
    Build();
  }
};

TEST_F(MergeSalePriceTest, SalesPayThePriceTimesTheCoinGainPercent) {
  struct Case {
    const char* what;
    int card;       // level, 0: none
    int training;   // level, 0: none
    int startBuff;  // StartAdsInfo row: 3 doubles, 1 is another kind
    int64_t byHand;
    int64_t nightEnd;
  };
  // The banner costs 10.
  const Case cases[] = {
      {"no buff", 0, 0, 0, 20, 10},        // by hand 100 + 100 percent; at night's end the table price
      {"card only", 1, 0, 0, 12, 2},       // 100 + 20 percent; 20 percent
      {"card level 3", 3, 0, 0, 14, 4},    // 100 + 40; 40
      {"training only", 0, 2, 0, 21, 11},  // 110 + 100; 110
      {"both", 1, 2, 0, 13, 13},           // 110 + 20; 110 + 20
      {"money doubler", 0, 0, 3, 20, 20},  // the night-end sale doubles
      {"another start buff", 0, 0, 1, 20, 10},
  };
  const WeaponInfoData* banner = Rows::Weapon(10, 1);
  ASSERT_NE(banner, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    mode().UpgradeCardInfo().CardList.Clear();
    mode().UpgradeCardInfo().EquipCards.Clear();
    mode().WorkShopBuffList().clear();
    if (c.card > 0) EquipCard(17, c.card);
    if (c.training > 0) OwnTraining(17, c.training);
    ChooseStartBuff(c.startBuff);
    EXPECT_EQ(MergeSalePrice::HandSale(*banner), engine::BigInteger(c.byHand));
    EXPECT_EQ(MergeSalePrice::NightEndSale(*banner), engine::BigInteger(c.nightEnd));
  }
}

TEST(MergeSalePrice, APercentOfZeroOrLessLeavesThePrice) {
  EXPECT_EQ(MergeSalePrice::Apply(7, 0), engine::BigInteger(7));
  EXPECT_EQ(MergeSalePrice::Apply(7, -50), engine::BigInteger(7));
  EXPECT_EQ(MergeSalePrice::Apply(7, 199.9), engine::BigInteger(13)) << "the percent's whole part";
}

}  // namespace
}  // namespace Quorvane
