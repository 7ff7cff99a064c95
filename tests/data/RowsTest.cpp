#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/Tables.h"
#include "data/Rows.h"
#include "data/tables/ShopProductPopupData.h"
#include "data/tables/StageInfoData.h"
#include "data/tables/UnitPromotionData.h"
#include "data/tables/WeaponInfoData.h"
#include "engine/objects/Engine.h"
#include "tests/data/DataTestSupport.h"

namespace Quorvane {
namespace {

// A few small tables, one of each key kind: stages 1 and 4 with stage 4 written twice, weapons keyed by
// (id, level) where (3, 2) and (2, 3) are different rows, and offer popups by product id. Missing columns keep
// their defaults, which is all these tests read.
class RowsTest : public ::testing::Test {
 protected:
  RowsTest() {
    folder.Write("StageInfo", "stage,wave_count\n1,5\n4,7\n4,9\n");
    folder.Write("WeaponInfo", "weapon_idx,level,price\n3,2,32\n2,3,23\n3,1,31\n");
    folder.Write("ShopProductPopup", "product_id,stage\nstarter,2\n");
  }

  test::TableFolder folder;
  engine::Engine engine{engine::EngineOptions{folder.root(), 0}};
};

TEST_F(RowsTest, AnIntegerKeyFindsItsFirstRowAndTheListKeepsEveryRowInAuthoredOrder) {
  folder.Load(engine);
  ASSERT_NE(Tables::Instance(), nullptr);

  ASSERT_NE(Rows::Stage(1), nullptr);
  EXPECT_EQ(Rows::Stage(1)->wave_count, 5);
  ASSERT_NE(Rows::Stage(4), nullptr);
  EXPECT_EQ(Rows::Stage(4)->wave_count, 7) << "a repeated stage key should find its first row";
  for (int32_t absent : {0, 2, 3, 5, -1}) EXPECT_EQ(Rows::Stage(absent), nullptr) << "stage " << absent;

  std::vector<int32_t> waves;
  for (const StageInfoData& row : Rows::Stages()) waves.push_back(row.wave_count);
  EXPECT_EQ(waves, (std::vector<int32_t>{5, 7, 9}));
}

TEST_F(RowsTest, APairKeyFindsOnlyTheRowOfBothPartsInTheirOrder) {
  folder.Load(engine);
  ASSERT_NE(Tables::Instance(), nullptr);

  struct Case {
    int32_t idx;
    int32_t level;
    int32_t price;  // 0: no row
  };
  for (const Case& c : {Case{3, 2, 32}, Case{2, 3, 23}, Case{3, 1, 31}, Case{2, 2, 0}, Case{1, 3, 0}, Case{3, 3, 0}}) {
    const WeaponInfoData* row = Rows::Weapon(c.idx, c.level);
    if (c.price == 0) {
      EXPECT_EQ(row, nullptr) << "weapon " << c.idx << " level " << c.level << " has no row";
    } else {
      ASSERT_NE(row, nullptr) << "weapon " << c.idx << " level " << c.level;
      EXPECT_EQ(row->price, c.price) << "weapon " << c.idx << " level " << c.level;
    }
  }
  EXPECT_EQ(Rows::Weapons().size(), 3u);
}

TEST_F(RowsTest, ATextKeyFindsItsRowByTheWholeText) {
  folder.Load(engine);
  ASSERT_NE(Tables::Instance(), nullptr);

  ASSERT_NE(Rows::ShopProductPopup("starter"), nullptr);
  EXPECT_EQ(Rows::ShopProductPopup("starter")->stage, 2);
  for (const char* absent : {"", "start", "starter2", "Starter"}) {
    EXPECT_EQ(Rows::ShopProductPopup(absent), nullptr) << "'" << absent << "'";
  }
}

// Every accessor answers null and an empty list for a table that is not loaded, whether the Tables asset
// left it out or there is no Tables asset at all.
TEST_F(RowsTest, ATableThatIsNotLoadedHasNoRows) {
  const std::vector<std::pair<const char*, std::function<bool()>>> empty{
      {"Stage", [] { return Rows::Stage(1) == nullptr && Rows::Stages().empty(); }},
      {"Weapon", [] { return Rows::Weapon(3, 2) == nullptr && Rows::Weapons().empty(); }},
      {"ShopProductPopup",
       [] { return Rows::ShopProductPopup("starter") == nullptr && Rows::ShopProductPopups().empty(); }},
      {"UnitPromotion", [] { return Rows::UnitPromotion(1, 1) == nullptr && Rows::UnitPromotions().empty(); }},
      {"Card", [] { return Rows::Card(1) == nullptr && Rows::Cards().empty(); }},
  };
  ASSERT_EQ(Tables::Instance(), nullptr);
  for (const auto& [table, isEmpty] : empty) EXPECT_TRUE(isEmpty()) << table << " without a Tables asset";

  folder.Load(engine);
  ASSERT_NE(Tables::Instance(), nullptr);
  for (const auto& [table, isEmpty] : empty) {
    const bool listed =
        std::string(table) == "Stage" || std::string(table) == "Weapon" || std::string(table) == "ShopProductPopup";
    EXPECT_EQ(isEmpty(), !listed) << table << (listed ? " is loaded" : " is not in the table list");
  }
}

}  // namespace
}  // namespace Quorvane
