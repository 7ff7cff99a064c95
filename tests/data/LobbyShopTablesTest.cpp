/*
 * Loads a private copy of the shipped tables and tests both the typed row lookups and the
 * cross-table check, CheckLobbyShopTables. The fixture registers the table types and fills the
 * folder, then each test calls Load itself, because an edit to a CSV text must come before the
 * load to have an effect. Rows and problems are read through the global Tables instance. The
 * broken-copy suite makes one edit per case and looks for the problem text that this edit must
 * cause.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TableTypes.h"
#include "core/Tables.h"
#include "data/UnitCardData.h"
#include "data/tables/BankInfo.h"
#include "data/tables/ContentsOpen.h"
#include "data/tables/JourneyInfo.h"
#include "data/tables/JourneyRewardInfo.h"
#include "data/tables/LobbyShopCheck.h"
#include "data/tables/LobbyShopTables.h"
#include "data/tables/LocalPush.h"
#include "data/tables/PlayerUnitInfo.h"
#include "data/tables/ShopCurrency.h"
#include "data/tables/ShopProduct.h"
#include "data/tables/ShopProductPopup.h"
#include "data/tables/ShopProductSale.h"
#include "data/tables/SlotInfo.h"
#include "data/tables/UnitCard.h"
#include "data/tables/UnitPromotion.h"
#include "data/tables/WeaponPass.h"
#include "data/tables/WeaponStarterInfo.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "tests/data/DataTestSupport.h"
#include "tests/support/BrokenTable.h"

namespace Quorvane {
namespace {

using engine::LogCapture;
using engine::LogLevel;

using test::Replace;
using BrokenCase = test::BrokenTableCase;
using test::ProblemTexts;

// The shipped tables, the battle's and these, in a folder of their own.
class LobbyShopTables : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterLobbyShopTables(TableTypes::Instance());
    folder.CopyShipped();
  }
  // A failed ASSERT in a helper ends only the helper, not the test that called it. The failure is
  // still recorded, so a test without tables cannot pass.
  void Load() {
    folder.Load(engine);
    ASSERT_NE(Tables::Instance(), nullptr);
  }
  // Needs Load to have run. The reference points into the global tables and not at a copy, so it
  // must not outlive the fixture's engine.
  template <class T>
  const T& Get() const {
    const T* table = Tables::Instance()->GetTable<T>();
    EXPECT_NE(table, nullptr);
    return *table;
  }

  // Must stay above engine: members are built in the order they are declared, and the engine's
  // options take folder.root(). On the way out the engine goes first, while the folder still
  // exists.
  test::TableFolder folder;
  engine::Engine engine{engine::EngineOptions{folder.root(), 0}};
};

TEST_F(LobbyShopTables, TheShippedRowsLoadCleanAndPassTheCheck) {
  LogCapture log;
  Load();
  EXPECT_EQ(log.Count(LogLevel::Error), 0u) << "a shipped table has a bad cell, a missing column or a repeated key";
  EXPECT_EQ(log.Count(LogLevel::Warning), 0u) << "a shipped table has a column no row type reads or a repeated key";
  // The log covers faults within a table's own text. The check covers rules that need other rows
  // or tables, such as a gate's wave lying within its stage. Comparing with an empty list makes a
  // failure print the problem texts.
  const auto problems = CheckLobbyShopTables(*Tables::Instance());
  EXPECT_EQ(ProblemTexts(problems, TableProblem::Severity::Error), std::vector<std::string>{});
  EXPECT_EQ(ProblemTexts(problems, TableProblem::Severity::Warning), std::vector<std::string>{})
      << "every text key the shipped rows use has a Localize row";
}

TEST_F(LobbyShopTables, RowsAreFoundByIntegerTextAndPairKeys) {
  Load();
  const ContentsOpenData* shop = Get<ContentsOpen>().GetData(3);
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->name, "str_contents_name_3");
  // An unknown key gives null rather than an empty row. Key 20 is free in the shipped table, and
  // the MissingContentGate case moves row 7 to it.
  EXPECT_EQ(Get<ContentsOpen>().GetData(20), nullptr);

  const ShopProductPopupData* starter = Get<ShopProductPopup>().GetData("dunecrawl_1000_starter");
  ASSERT_NE(starter, nullptr);
  EXPECT_EQ(starter->stage, 1);
  EXPECT_EQ(starter->count_fail, 1);
  EXPECT_EQ(Get<ShopProductPopup>().GetData(std::string("dunecrawl_1001_pro"))->stage, 4);
  EXPECT_EQ(Get<ShopProductPopup>().GetData("dunecrawl_none"), nullptr);

  // The pair is unit_idx first, as the fault case for row (7, 10) shows by reporting unit 7.
  // Swapped, {5, 2} asks for unit 5 and finds nothing.
  const UnitPromotionData* promotion = Get<UnitPromotion>().GetData({2, 5});
  ASSERT_NE(promotion, nullptr);
  EXPECT_EQ(promotion->enforce_idx, 5);
  EXPECT_EQ(Get<UnitPromotion>().GetData({5, 2}), nullptr) << "the pair's order matters";
  const JourneyRewardInfoData* hardMode = Get<JourneyRewardInfo>().GetData({2, 3});
  ASSERT_NE(hardMode, nullptr);
  EXPECT_EQ(hardMode->icon, "Icon_HardMode");
}

TEST_F(LobbyShopTables, ListColumnsReadEveryItemAndBlankCellsGiveEmptyLists) {
  Load();
  const ShopProductData* starter = Get<ShopProduct>().GetData(1000);
  ASSERT_NE(starter, nullptr);
  EXPECT_EQ(starter->product_id, "dunecrawl_1000_starter");
  // The three reward columns are parallel lists, joined by position: the cell 2;3;9 gives the
  // items 2, 3 and 9, and the third reward is type 3, idx 9, value 1. Their lengths must agree, or
  // the check reports the row.
  EXPECT_EQ(starter->reward_type, (std::vector<int32_t>{1, 1, 3}));
  EXPECT_EQ(starter->reward_idx, (std::vector<int32_t>{2, 3, 9}));
  EXPECT_EQ(starter->reward_value, (std::vector<int32_t>{300, 500, 1}));
  const ShopProductSaleData* sale = Get<ShopProductSale>().GetData(1);
  ASSERT_NE(sale, nullptr);
  EXPECT_EQ(sale->buy_product, (std::vector<std::string>{"dunecrawl_101_noads", "dunecrawl_1003_noadscurrency"}));
  EXPECT_TRUE(Get<UnitPromotion>().GetData({1, 1})->skill_image.empty());
  // The unit-card levels close with -1; the owned-card record of the same short name is another type.
  const Quorvane::UnitCardData& top = Get<UnitCard>().DataList().back();
  EXPECT_EQ(top.cost_card, -1);
  // The leading :: is needed: inside this namespace the bare name finds the table's row type. The
  // last shipped row is level 10, so the owned record reads 10.
  const ::UnitCardData owned(1, top.level, 0);
  EXPECT_EQ(owned.Level(), 10);
}

// Adding the parameter interface to the fixture keeps its SetUp, so each case starts from a fresh
// copy and no edit reaches the next case.
class LobbyShopBrokenCopy : public LobbyShopTables, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(LobbyShopBrokenCopy, NamesTheTableRowAndColumnOfTheFault) {
  const BrokenCase& c = GetParam();
  c.breakIt(folder.Csv(c.table));
  Load();
  const auto errors = ProblemTexts(CheckLobbyShopTables(*Tables::Instance()), TableProblem::Severity::Error);
  // Only the start of one message has to match. An edit may cause further errors, and these do not
  // fail the case.
  EXPECT_TRUE(test::HasProblemStartingWith(errors, c.expected));
}

// A search text with a leading newline is tied to the start of a row, so the same numbers further
// along a line do not match. In GateWavePastItsStage row 1 changes from 1,1,3 to 1,1,9, and wave 9
// is past the stage's last wave, 5. The table edited need not be the one reported: moving
// JourneyRewardInfo row (2, 3) to (3, 3) shows up at JourneyInfo row 5, which still points to the
// old pair.
INSTANTIATE_TEST_SUITE_P(
    Faults, LobbyShopBrokenCopy,
    ::testing::Values(
        BrokenCase{"MissingContentGate", "ContentsOpen",
                   [](std::string& csv) { Replace(csv, "\n7,2,1,", "\n20,2,1,"); },
                   "ContentsOpen row 7: content gate 7 has no row"},
        BrokenCase{"GateWavePastItsStage", "ContentsOpen",
                   [](std::string& csv) { Replace(csv, "\n1,1,3,", "\n1,1,9,"); },
                   "ContentsOpen row 1 column wave: wave 9 is past stage 1's last wave 5"},
        BrokenCase{"GateRewardNotACurrency", "ContentsOpen",
                   [](std::string& csv) { Replace(csv, "str_contents_desc_2,2,50", "str_contents_desc_2,9,50"); },
                   "ContentsOpen row 2 column reward_idx: currency 9"},
        BrokenCase{"MilestoneOnAStageThatDoesNotExist", "JourneyInfo",
                   [](std::string& csv) { Replace(csv, "\n10,10,1,", "\n10,11,1,"); },
                   "JourneyInfo row 10 column stage: stage 11 has no StageInfo row"},
        BrokenCase{"UnknownRewardType", "JourneyInfo",
                   [](std::string& csv) { Replace(csv, "\n1,1,1,1,1,500,", "\n1,1,1,7,1,500,"); },
                   "JourneyInfo row 1 column reward_type_1: reward type 7"},
        BrokenCase{"ContentRewardWithoutItsNameRow", "JourneyRewardInfo",
                   [](std::string& csv) { Replace(csv, "\n2,3,", "\n3,3,"); },
                   "JourneyInfo row 5 column reward_idx_1: content reward (2, 3) has no JourneyRewardInfo row"},
        BrokenCase{"PassOrderWithAGap", "WeaponPass", [](std::string& csv) { Replace(csv, "\n3,1,3,", "\n9,1,3,"); },
                   "WeaponPass row 9 column idx: expected 3 here"},
        BrokenCase{"PassThresholdThatFalls", "WeaponPass",
                   [](std::string& csv) { Replace(csv, "\n4,1,2,50,1000", "\n4,1,2,50,500"); },
                   "WeaponPass row 4 column caps: 500 does not rise"},
        BrokenCase{"StarterWeaponThatDoesNotExist", "WeaponStarterInfo",
                   [](std::string& csv) { Replace(csv, "\n18,1,2,", "\n19,1,2,"); },
                   "WeaponStarterInfo row 19 column weapon_idx: weapon 19 has no WeaponInfo row"},
        BrokenCase{"UnitCardLevelsNotClosed", "UnitCard",
                   [](std::string& csv) { Replace(csv, "\n10,-1,", "\n10,60,"); },
                   "UnitCard row 10 column cost_card: the top level must close the list with -1"},
        BrokenCase{"PromotionOfAnUnknownUnit", "UnitPromotion",
                   [](std::string& csv) { Replace(csv, "\n6,10,", "\n7,10,"); },
                   "UnitPromotion row (7, 10) column unit_idx: unit 7 has no PlayerUnitInfo row"},
        BrokenCase{"PromotionOfAnUnknownBuff", "UnitPromotion",
                   [](std::string& csv) { Replace(csv, "\n1,1,0,0,0,1,", "\n1,1,0,0,0,99,"); },
                   "UnitPromotion row (1, 1) column enforce_idx: buff 99 has no CardInfo row"},
        BrokenCase{"PackageTypeWithoutARow", "ShopProduct",
                   [](std::string& csv) { Replace(csv, "\n2001,", "\n2002,"); },
                   "ShopProduct row 2001: package 2001 has no row"},
        BrokenCase{"PackageWeaponThatDoesNotExist", "ShopProduct",
                   [](std::string& csv) { Replace(csv, ",3;1,10;3,", ",3;1,99;3,"); },
                   "ShopProduct row 1002 column reward_idx item 1: weapon 99"},
        BrokenCase{"PackageRewardListsOfDifferentLengths", "ShopProduct",
                   [](std::string& csv) { Replace(csv, ",2;3;9,", ",2;3,"); },
                   "ShopProduct row 1000 column reward_idx: the reward lists differ in length (3, 2 and 3 items)"},
        BrokenCase{"OfferWithoutAPrice", "ShopCurrency",
                   [](std::string& csv) { Replace(csv, "money_for_gems,,50,", "money_for_gems,,0,"); },
                   "ShopCurrency row 11 column product_id: the offer has neither"},
        BrokenCase{"PopupWithAnUnknownSale", "ShopProductPopup",
                   [](std::string& csv) { Replace(csv, "dunecrawl_100_noads,2,3,0,1", "dunecrawl_100_noads,2,3,0,5"); },
                   "ShopProductPopup row dunecrawl_100_noads column sale_idx: sale 5 has no ShopProductSale row"},
        BrokenCase{"SaleOfAnUnknownProduct", "ShopProductSale",
                   [](std::string& csv) { Replace(csv, ",dunecrawl_102_noadssail", ",dunecrawl_999"); },
                   "ShopProductSale row 1 column product_id: store product 'dunecrawl_999'"},
        BrokenCase{"BankLevelHoldingFewerGems", "BankInfo",
                   [](std::string& csv) { Replace(csv, "\n3,1200,", "\n3,500,"); },
                   "BankInfo row 3 column gem_max: 500 gems does not rise above the previous level's 600"},
        BrokenCase{"BankWithoutItsKeyColumn", "BankInfo",
                   [](std::string& csv) { Replace(csv, "bank_level,", "level,"); },
                   "BankInfo: the table is not loaded"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(LobbyShopTables, ATextKeyWithoutALocalizeRowIsAWarning) {
  Replace(folder.Csv("LocalPush"), "str_push_title_1", "str_push_title_missing");
  Load();
  const auto problems = CheckLobbyShopTables(*Tables::Instance());
  EXPECT_EQ(ProblemTexts(problems, TableProblem::Severity::Error), std::vector<std::string>{});
  // The whole list is compared here, not a prefix, so this also fixes the full wording and that
  // one bad key gives exactly one warning. The empty error list above shows that a missing text
  // does not rank as an error.
  EXPECT_EQ(ProblemTexts(problems, TableProblem::Severity::Warning),
            std::vector<std::string>{"warning: LocalPush row 1 column title: text key 'str_push_title_missing' has no "
                                     "Localize row; players see \"empty!!str_push_title_missing\""});
}

}  // namespace
}  // namespace Quorvane
