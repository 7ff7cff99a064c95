/*
 * Checks how skill cards turn into buff values, how drawn copies turn into levels, and how the
 * maximum-level questions are answered. A test first calls Build with its own card rows, then
 * fills the player's cards and slots through Own and Equip, and then asks the system, which reads
 * the same player data. Initialize is called where a test depends on the constants or on the first
 * empty slot. The last test runs without the tables and the store, to pin the neutral answers and
 * their log messages.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "progression/CardSystem.h"
#include "tests/progression/ProgressionTestSupport.h"

namespace Quorvane {
namespace {

using test::CardRow;

// How the game asks for each buff: true for the multipliers (1 without a card), false for the additive
// buffs (0 without one).
struct AskedAs {
  int id;
  bool multi;
};
// The flag is passed as the multi argument of GetCardbuff and decides which neutral value comes
// back when no card counts.
constexpr AskedAs kBuffs[] = {{1, true},   {2, true},   {3, false},  {4, false},  {5, true},   {6, true},
                              {7, true},   {8, true},   {9, false},  {10, false}, {11, false}, {12, false},
                              {13, false}, {14, false}, {15, false}, {16, false}, {17, true},  {18, false},
                              {19, true},  {20, false}, {21, false}, {22, false}, {23, false}};

// The rows hold 150 hundredths, so a card that counted by mistake would read 1.5, which is neither
// of the neutral values.
std::string EveryCard() {
  std::string rows;
  for (const AskedAs& buff : kBuffs) rows += CardRow(buff.id, 1, 150, 10);
  return rows;
}

class CardSystemTest : public test::CardWorkshopWorld {};

TEST_F(CardSystemTest, APlayerWithoutCardsReadsEveryBuffAsNeutral) {
  Build(EveryCard(), "");
  for (const AskedAs& buff : kBuffs) {
    const double neutral = buff.multi ? 1.0 : 0.0;
    EXPECT_EQ(cards->GetCardbuff(buff.id, buff.multi, true), neutral) << "buff " << buff.id << " in battle";
    EXPECT_EQ(cards->GetCardbuff(buff.id, buff.multi, false), neutral) << "buff " << buff.id << " on the card page";
  }
  EXPECT_EQ(cards->GetCardbuff(static_cast<int>(CardSystem::CardBuff::AddBagCount), false, true), 0.0)
      << "no card, no extra bag tile";
}

TEST_F(CardSystemTest, AnOwnedCardCountsInBattleOnlyOnceItIsEquipped) {
  // At level 1 only the base counts: 110 / 100 = 1.1. Card 23 at level 3 adds two steps of 25
  // hundredths to 1.0, which gives 1.5.
  Build(CardRow(1, 1, 110, 5) + CardRow(12, 1, 110, 5) + CardRow(23, 1, 100, 25), "");
  Own(1, 1);
  Own(12, 1);
  Own(23, 3);
  // A slot holding -1 has no card in it and must not make an owned card count.
  Equip(-1);  // the new player's empty slot
  struct Case {
    int id;
    bool multi;
    double battle;  // equipped cards only
    double page;    // any owned card
  };
  // The multi flag only picks the neutral value: card 12, asked for as additive, still reads its
  // full 1.1 on the card page.
  const Case unequipped[] = {{1, true, 1.0, 1.1}, {12, false, 0.0, 1.1}, {23, false, 0.0, 1.5}};
  for (const Case& c : unequipped) {
    EXPECT_EQ(cards->GetCardbuff(c.id, c.multi, true), c.battle) << "unequipped card " << c.id << " in battle";
    EXPECT_EQ(cards->GetCardbuff(c.id, c.multi, false), c.page) << "unequipped card " << c.id << " on the card page";
  }
  // These slots come after the empty one, so the lookup has to search past it.
  Equip(1);
  Equip(23);
  EXPECT_EQ(cards->GetCardbuff(1, true, true), 1.1);
  EXPECT_EQ(cards->GetCardbuff(23, false, true), 1.5);
  EXPECT_EQ(cards->GetCardbuff(12, false, true), 0.0) << "card 12 is still not equipped";
}

TEST_F(CardSystemTest, AnEquippedSlotWithoutTheOwnedCardReadsNeutral) {
  Build(CardRow(5, 2, 105, 2), "");
  // The slot names card 5 but the card list is empty, so the answer falls back to 1 or 0 according
  // to the multi flag.
  Equip(5);
  EXPECT_EQ(cards->GetCardbuff(5, true, true), 1.0);
  EXPECT_EQ(cards->GetCardbuff(5, false, true), 0.0);
}

// The level-1 term is a double; the per-level term is a single-precision product widened before the
// sum. The expected values are that arithmetic, not the decimal ideal.
TEST_F(CardSystemTest, EquippedCardsBuffInMixedPrecision) {
  struct Case {
    int baseMultiple;
    int value1;
    int level;
    double expected;
  };
  const Case cases[] = {
      {110, 5, 1, 1.1},                   // level 1 is exactly base_multiple / 100
      {110, 5, 3, 1.2000000014901162},    // 0.05f * 2 widened; all-double would give 1.2000000000000002
      {29, 0, 1, 0.29},                   // a binary fraction in double, untouched
      {110, 29, 2, 1.3899999916553498},   // 0.29f widened
      {100, 10, 10, 1.9000000357627869},  // 0.1f * 9
      {5, 1, 4, 0.07999999932944775},     // 0.01f * 3
  };
  // Build runs once per test, so the rows of all cases go in together, with the position plus one
  // as the card id. All six cards are equipped at once, and a lookup must read its own card only.
  std::string rows;
  for (size_t i = 0; i < std::size(cases); ++i)
    rows += CardRow(static_cast<int>(i) + 1, 1, cases[i].baseMultiple, cases[i].value1);
  Build(rows, "");
  for (size_t i = 0; i < std::size(cases); ++i) {
    Own(static_cast<int>(i) + 1, cases[i].level);
    Equip(static_cast<int>(i) + 1);
  }
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const int id = static_cast<int>(i) + 1;
    // The comparison is exact, so a change to the widths used in the sum fails here even when the
    // values agree to many digits.
    EXPECT_EQ(cards->GetCardbuff(id, true, true), c.expected)
        << "base_multiple " << c.baseMultiple << ", value_1 " << c.value1 << " at level " << c.level;
  }
}

TEST_F(CardSystemTest, DisplayValuesShowCriticalBuffsAsPercentages) {
  struct Case {
    int id;
    int baseMultiple;
    int value1;
    int level;
    double expected;
  };
  // Only the ids 3 and 4 are scaled by 100. Card 22 stays a plain value: 500 / 100 plus one step
  // of 100 / 100 is 6.0.
  const Case cases[] = {
      {3, 29, 0, 1, 28.999999999999996},   // 0.29 * 100 in double: the widget formats it, nothing here rounds
      {4, 10, 2, 3, 13.999999910593033},   // (0.1 + 0.02f * 2) * 100
      {1, 110, 5, 3, 1.2000000014901162},  // other buffs unchanged
      {22, 500, 100, 2, 6.0},
  };
  std::string rows;
  for (const Case& c : cases) rows += CardRow(c.id, 1, c.baseMultiple, c.value1);
  Build(rows, "");
  for (const Case& c : cases) {
    // An int as second argument picks the overload that takes a level, and it needs the row but no
    // owned card. A bool picks the overload that looks up the level of the owned card.
    EXPECT_EQ(cards->GetDisplayCardbuff(c.id, c.level), c.expected) << "card " << c.id << " at level " << c.level;
  }
  for (const Case& c : cases) Own(c.id, c.level);
  for (const Case& c : cases) {
    EXPECT_EQ(cards->GetDisplayCardbuff(c.id, true), c.expected) << "owned card " << c.id;
    EXPECT_EQ(cards->GetDisplayCardbuff(c.id, false), c.expected) << "owned card " << c.id << " (multi is not used)";
  }
}

TEST_F(CardSystemTest, DisplayingACardThatIsNotOwnedOrHasNoRowShowsZeroAndSaysSo) {
  Build(CardRow(1, 1, 110, 5), "");
  engine::LogCapture log;
  // Card 1 has a row but no owner, which is a warning; a card without a row is an error.
  EXPECT_EQ(cards->GetDisplayCardbuff(1, true), 0.0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "does not own it"));
  EXPECT_EQ(cards->GetDisplayCardbuff(40, 2), 0.0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "card 40 has no CardInfo row"));
}

TEST_F(CardSystemTest, CreateReadsTheConstantsAndGivesANewPlayerOneEmptySlot) {
  Build(EveryCard(), "");
  // The tables already hold 100 for this key, so reading 250 shows that Initialize takes the
  // constant from the table when it runs.
  SetDefine("card_cost", 250);
  cards->Initialize();
  EXPECT_EQ(cards->card_cost(), 250);
  EXPECT_EQ(cards->card_max_level(), 10);
  // Held by reference, so the check after the second Initialize sees the player's current slots.
  const auto& slots = mode().UpgradeCardInfo().EquipCards;
  ASSERT_EQ(slots.Count(), 1u);
  EXPECT_EQ(slots[0]->Order, 1);
  EXPECT_EQ(slots[0]->CardIdx(), -1);
  cards->Initialize();
  EXPECT_EQ(slots.Count(), 1u) << "a second initialisation adds no slot";
}

TEST_F(CardSystemTest, CreateKeepsTheSlotsOfAPlayerWhoHasThem) {
  Build(EveryCard(), "");
  // Card 7 is neither owned nor in a way that would change the slots: Initialize leaves existing
  // slots alone, filled or empty.
  Equip(7);
  Equip(-1);
  cards->Initialize();
  const auto& slots = mode().UpgradeCardInfo().EquipCards;
  ASSERT_EQ(slots.Count(), 2u);
  EXPECT_EQ(slots[0]->CardIdx(), 7);
  EXPECT_EQ(slots[1]->CardIdx(), -1);
}

TEST_F(CardSystemTest, AddCardTurnsCopiesIntoLevelsOnlyForOwnedCards) {
  // Card 1 is of grade 1 (2, 3, 4 copies for levels 2 to 4); card 2 of grade 2 (1 copy per level).
  struct Case {
    const char* what;
    int card;
    int level;  // 0: not owned
    int count;
    int add;
    int expectedLevel;
    int expectedCount;
  };
  // First case: 5 copies pay 2 for level 2 and 3 for level 3, leaving 0. Second case: 1 + 6 = 7
  // pays the same 5 and leaves 2. At level 2 the next step costs 3, so 2 copies stay unspent.
  const Case cases[] = {
      {"enough for two levels", 1, 1, 0, 5, 3, 0},
      {"two levels and copies left over", 1, 1, 1, 6, 3, 2},
      {"not enough for the next level", 1, 2, 0, 2, 2, 2},
      {"at the top level copies pile up", 1, 4, 0, 10, 4, 10},
      {"a new card starts at level 1 without a level-up", 2, 0, 0, 1, 1, 1},
      {"a new card keeps every drawn copy", 2, 0, 0, 3, 1, 3},
  };
  Build(CardRow(1, 1, 110, 5) + CardRow(2, 2, 105, 2), "");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts with no cards, so a level of 0 really means not owned, and the count of 1 at the end
    // shows that AddCard made no duplicate.
    mode().UpgradeCardInfo().CardList.Clear();
    if (c.level > 0) Own(c.card, c.level, c.count);
    cards->AddCard(c.card, c.add);
    const auto card = cards->FindCardData(c.card);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->CardLevel(), c.expectedLevel);
    EXPECT_EQ(card->CardCount(), c.expectedCount);
    EXPECT_EQ(mode().UpgradeCardInfo().CardList.Count(), 1u);
  }
}

TEST_F(CardSystemTest, AddCardHoldsTheCopiesAtTheIntegerLimit) {
  Build(CardRow(1, 1, 110, 5), "");
  // Level 4 is the top of grade 1, so no copies are spent. One below the limit plus 5 would
  // overflow an int; the count stops at the limit instead.
  Own(1, 4, std::numeric_limits<int>::max() - 1);
  engine::LogCapture log;
  cards->AddCard(1, 5);
  EXPECT_EQ(cards->FindCardData(1)->CardCount(), std::numeric_limits<int>::max());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "cannot take 5 more"));
}

TEST_F(CardSystemTest, AddCardOfACardWithoutARowKeepsTheCopiesAndSaysSo) {
  Build(CardRow(1, 1, 110, 5), "");
  // Without a row there is no grade and so no price for a level: the copies are kept and the level
  // stays at 1.
  Own(77, 1, 0);
  engine::LogCapture log;
  cards->AddCard(77, 9);
  EXPECT_EQ(cards->FindCardData(77)->CardCount(), 9);
  EXPECT_EQ(cards->FindCardData(77)->CardLevel(), 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "card 77 has no CardInfo row"));
}

TEST_F(CardSystemTest, MaximumLevelChecks) {
  Build(CardRow(1, 1, 110, 5) + CardRow(2, 2, 105, 2) + CardRow(3, 1, 5, 1), "");
  // The limit is the constant read here, not the top of the grade's copy list, which ends at level
  // 4 in these tables.
  cards->Initialize();  // card_max_level 10
  EXPECT_FALSE(cards->IsMaxLevelCheck(1)) << "a card not owned is not at its maximum";
  struct Case {
    int level;
    bool atMax;
  };
  for (const Case& c : {Case{9, false}, Case{10, true}, Case{11, true}}) {
    // Own appends without looking for an existing entry, so the list is emptied first to leave one
    // card 1 at the level under test.
    mode().UpgradeCardInfo().CardList.Clear();
    Own(1, c.level);
    EXPECT_EQ(cards->IsMaxLevelCheck(1), c.atMax) << "level " << c.level;
  }
}

TEST_F(CardSystemTest, AGradeIsMaxedWhenEveryCardOfItIsOwnedAtTheMaximum) {
  Build(CardRow(1, 1, 110, 5) + CardRow(2, 2, 105, 2) + CardRow(3, 1, 5, 1), "");
  cards->Initialize();
  EXPECT_TRUE(cards->IsGradeMaxCheck(3)) << "a grade without cards";
  EXPECT_FALSE(cards->IsGradeMaxCheck(1)) << "no card of grade 1 owned";
  // Own returns a reference to the card in the player's list, so the SetValue calls below change
  // what the system reads. It stays valid while the list holds the card.
  CardData& first = Own(1, 10);
  EXPECT_FALSE(cards->IsGradeMaxCheck(1)) << "card 3 of grade 1 is missing";
  CardData& third = Own(3, 9);
  EXPECT_FALSE(cards->IsGradeMaxCheck(1)) << "card 3 is below the maximum";
  third.CardLevelProerty.SetValue(10);
  EXPECT_TRUE(cards->IsGradeMaxCheck(1));
  EXPECT_FALSE(cards->IsGradeMaxCheck(2)) << "grade 2 is another grade";
  first.CardLevelProerty.SetValue(12);
  EXPECT_TRUE(cards->IsGradeMaxCheck(1)) << "above the maximum counts as maxed";
}

// A plain TEST, because the fixture would register the game's factories. The resets drop what an
// earlier test in the process may have left.
TEST(CardSystemWithoutTheGameTest, AnswersNeutralValuesAndSaysSoOnce) {
  RootServices::Get().Reset();
  GameRoot::ResetProcessState();
  engine::Engine engine;  // no tables, no root
  engine::LogCapture log;
  CardSystem cards;
  EXPECT_EQ(cards.GetCardbuff(1, true, true), 1.0);
  EXPECT_EQ(cards.GetCardbuff(12, false, true), 0.0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the CardInfo table is not loaded"));
  // Taken after the first report, so the next lookup, for a different card, must leave the number
  // unchanged.
  const size_t errors = log.Count(engine::LogLevel::Error);
  EXPECT_EQ(cards.GetCardbuff(2, true, true), 1.0);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), errors) << "a missing table is reported once, not per shot";
  cards.AddCard(1, 3);  // no store: nothing to add to, reported
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "there is no player-data store"));
  EXPECT_EQ(cards.FindCardData(1), nullptr);
}

}  // namespace
}  // namespace Quorvane
