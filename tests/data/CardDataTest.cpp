/*
 * Checks how a card turns copies into levels, and how cards are found in the owned and equipped
 * lists. The fixture loads a small CardGradeInfo table before each case; the parameterised test
 * builds one card, runs LevelUpCheck and compares level, copies left, change notices and warnings
 * with the case. The remaining tests run the check without tables and fill the card lists by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/Tables.h"
#include "data/CardData.h"
#include "data/UpgradeCardInfo.h"
#include "data/tables/CardGradeInfo.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "tests/data/DataTestSupport.h"

namespace Quorvane {
namespace {

using engine::LogCapture;
using engine::LogLevel;

// Card grades whose thresholds show the closing entry, an early end and a list without its closing entry.
class LevelUpCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.Write("CardGradeInfo", "grade,ratio,card_exp\n1,70,2;4;-1\n2,25,3;0;5;-1\n3,5,2;4\n");
    folder.Load(engine);
    ASSERT_NE(Tables::Instance(), nullptr);
    ASSERT_NE(Tables::Instance()->GetTable<CardGradeInfo>(), nullptr);
  }

  // Declared before engine because members are built in this order and engine takes its root from
  // folder; destruction runs the other way, so the engine goes first.
  test::TableFolder folder;
  engine::Engine engine{engine::EngineOptions{folder.root(), 0}};
};

struct LevelCase {
  const char* name;
  int32_t grade, level, copies;  // the card before the check, asked from its own level
  int32_t askedLevel;            // the level passed to LevelUpCheck
  int32_t endLevel, endCopies;
  const char* warning;  // text of the expected warning, or null
  friend void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }
};

class LevelUpCheck : public LevelUpCheckTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelUpCheck, TurnsCopiesIntoLevelsWithinTheGradesThresholds) {
  const LevelCase& c = GetParam();
  CardData card(c.level, 5, c.copies);
  int levelNotices = 0;
  auto watch = card.CardLevelProerty.Subscribe([&](const int32_t&) { ++levelNotices; });
  // Starts the count again after Subscribe, so that a call made while subscribing would not pass
  // for a level gained.
  levelNotices = 0;
  LogCapture log;
  card.LevelUpCheck(c.askedLevel, c.grade);
  EXPECT_EQ(card.CardLevel(), c.endLevel);
  EXPECT_EQ(card.CardCount(), c.endCopies);
  EXPECT_EQ(card.CardLevelProerty.Value(), c.endLevel);
  // Going from level 1 to 3 must give two notices; one jump straight to the final level would fail
  // here.
  EXPECT_EQ(levelNotices, c.endLevel - c.level) << "one notice per level gained";
  if (c.warning != nullptr) {
    EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning)) << c.warning;
  } else {
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
  }
}

// With grade 1's 2;4;-1, seven copies pay 2 and then 4, leaving level 3 and one copy; five pay 2,
// and the three left fall short of 4. In grade 2 the 0 after the 3 stops the card at level 2 with
// 17 of 20 copies. Grade 3 has no -1, so 30 - 2 - 4 leaves 24 copies at level 3, with a warning.
INSTANTIATE_TEST_SUITE_P(
    CardData, LevelUpCheck,
    ::testing::Values(LevelCase{"RepeatsWhileCopiesLast", 1, 1, 7, 1, 3, 1, nullptr},
                      LevelCase{"StopsWhenTheNextLevelNeedsMore", 1, 1, 5, 1, 2, 3, nullptr},
                      LevelCase{"TooFewForTheFirstStep", 1, 1, 1, 1, 1, 1, nullptr},
                      LevelCase{"TheClosingEntryIsTheTopLevel", 1, 3, 50, 3, 3, 50, nullptr},
                      LevelCase{"ANoughtEntryEndsTheLevelsEarly", 2, 1, 20, 1, 2, 17, nullptr},
                      LevelCase{"PastAListWithoutItsClosingEntryIsTheTop", 3, 1, 30, 1, 3, 24, "it stays at the top"},
                      LevelCase{"AskedFromALevelPastTheList", 1, 1, 30, 9, 1, 30, "it stays at the top"},
                      LevelCase{"AskedFromLevelZero", 1, 1, 30, 0, 1, 30, "levels start at 1"},
                      LevelCase{"AGradeWithoutARow", 9, 1, 30, 1, 1, 30, "has no CardGradeInfo row"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(CardDataWithoutTables, LevelUpCheckChangesNothingAndSaysWhy) {
  // The engine exists but no Tables asset is created on it, so the check finds no grade row.
  engine::Engine engine{engine::EngineOptions{"", 0}};
  CardData card(1, 5, 10);
  LogCapture log;
  card.LevelUpCheck(1, 1);
  EXPECT_EQ(card.CardLevel(), 1);
  EXPECT_EQ(card.CardCount(), 10);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "has no CardGradeInfo row"));
}

TEST(UpgradeCardInfo, FindsOwnedCardsAndEquippedOnesOnlyWhileASlotHoldsThem) {
  UpgradeCardInfo cards;
  cards.CardList.Add(std::make_shared<CardData>(2, 4, 0));
  cards.CardList.Add(std::make_shared<CardData>(1, 4, 0));  // a repeat: the first is found
  cards.CardList.Add(std::make_shared<CardData>(1, 6, 0));
  cards.EquipCards.Add(std::make_shared<EquipCardData>(1, 6));
  cards.EquipCards.Add(std::make_shared<EquipCardData>(2, 9));  // equipped but not owned
  ASSERT_NE(cards.FindCardData(4), nullptr);
  EXPECT_EQ(cards.FindCardData(4)->CardLevel(), 2);
  EXPECT_EQ(cards.FindCardData(7), nullptr);
  // Compares pointers: the equipped lookup hands back the owned card itself, so a change to its
  // level shows through both lookups.
  EXPECT_EQ(cards.FindEquipCardData(6), cards.FindCardData(6));
  EXPECT_EQ(cards.FindEquipCardData(4), nullptr) << "owned but not equipped";
  EXPECT_EQ(cards.FindEquipCardData(9), nullptr) << "equipped but not owned";
  cards.EquipCards[0]->CardIdxProperty.SetValue(4);
  EXPECT_EQ(cards.FindEquipCardData(4), cards.FindCardData(4)) << "equipping goes through the slot's cell";
  EXPECT_EQ(cards.FindEquipCardData(6), nullptr);
}

}  // namespace
}  // namespace Quorvane
