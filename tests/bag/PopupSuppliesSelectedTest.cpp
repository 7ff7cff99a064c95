/*
 * Opens the supplies pick over a test run with every random draw scripted, then reads the three
 * cards back as (weapon, level) pairs. Expected offers follow from the draw list alone: two draws
 * for each roll, first free card, second free card, then ad card, with extra pairs where a repeat
 * is redrawn. Results are read where they land: the tray, the board marks, the recorded battle
 * calls, the ad requests and the money. The script has to be set before the popup opens, because
 * opening it already rolls the cards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bag/MergeWeaponComponent.h"
#include "bag/PopupSuppliesSelected.h"
#include "bag/PopupWeaponInfo.h"
#include "bag/RunPopups.h"
#include "bag/SuppliescComponent.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/bag/RunPopupsTestWorld.h"

namespace Quorvane {
namespace {

using Next = test::LocalRewardedAds::Next;

// The draws are scripted: a weapon roll takes two draws, the grade (0: the first grade with weight, grade 1
// for the free cards, grade 2 for the ad card) and the candidate row. The owned grade-1 rows are weapons 1,
// 2 and 17 (candidates 0, 1 and 2 of level 1); the owned grade-2 weapon is 10 (candidate 0).
class PopupSuppliesSelectedTest : public test::RunPopupsWorld {
 protected:
  void SetUp() override {
    RunPopupsWorld::SetUp();
    BuildRun();
    // The ad card rolls grade 2, and a new player starts with weapons 1, 2 and 17 only, so a
    // grade-2 weapon has to be owned for that card to have a candidate.
    mode().WeaponDatas().push_back(10);
  }
  // Returns null when the popup isn't active after one frame, so callers assert on it before
  // touching cards.
  PopupSuppliesSelected* Open(std::vector<uint32_t> draws) {
    engine::Random::Script(std::move(draws));
    RunPopups::OpenSuppliesSelected({});
    Frames(1);
    return Shown<PopupSuppliesSelected>();
  }
  static SuppliescComponent* Card(PopupSuppliesSelected* popup, size_t i) {
    return popup->SuppliesComponentList[i].Get();
  }
  static std::vector<std::pair<int32_t, int32_t>> Offers(PopupSuppliesSelected* popup) {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const auto& card : popup->SuppliesComponentList) out.emplace_back(card->WeaponIdx, card->Level);
    return out;
  }
  using Offer = std::vector<std::pair<int32_t, int32_t>>;
};

TEST_F(PopupSuppliesSelectedTest, TheThreeCardsDifferAndAJourneyWeaponComesFirst) {
  struct Case {
    const char* what;
    std::vector<int32_t> journey;
    std::vector<uint32_t> draws;
    Offer offers;
  };
  // In the first case the second card draws (0, 0), which is weapon 1 again, then (0, 1), which is
  // weapon 2; the last pair is the ad card's. A journey weapon fills the first card without using
  // draws, so the second case starts at the second card: (0, 0) repeats weapon 1 and (0, 2) gives
  // 17.
  const Case cases[] = {
      {"a repeat is drawn again", {}, {0, 0, 0, 0, 0, 1, 0, 0}, {{1, 1}, {2, 1}, {10, 2}}},
      {"the journey weapon is excluded from the draws", {1}, {0, 0, 0, 2, 0, 0}, {{1, 1}, {17, 1}, {10, 2}}},
      {"a journey weapon of another grade", {13}, {0, 1, 0, 0}, {{13, 1}, {2, 1}, {10, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    mode().MileStoneGetWeaponDatas() = c.journey;
    PopupSuppliesSelected* popup = Open(c.draws);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Offers(popup), c.offers);
    // Says something only for the two cases that start with a journey weapon; the first case
    // starts with an empty list.
    EXPECT_TRUE(mode().MileStoneGetWeaponDatas().empty()) << "an offered journey weapon is handed out";
    EXPECT_EQ(Card(popup, 2)->Order, SuppliescComponent::kAdOrder);
    EXPECT_EQ(Card(popup, 1)->WeaponGradeText->text, "Lv.1");
    popup->Hide();
    Frames(1);
  }
}

TEST_F(PopupSuppliesSelectedTest, APoolTooSmallForThreeWeaponsRepeatsAfterBoundedDraws) {
  // Every free draw finds weapon 1: the second card stops after its bounded draws and repeats it.
  std::vector<uint32_t> draws(2 + 2 * PopupSuppliesSelected::kMaxDraws, 0);
  // The zeros above are one pair for the first card and kMaxDraws pairs for the second; this last
  // pair belongs to the ad card, whose grade-2 roll is not affected by the repeats.
  draws.insert(draws.end(), {0, 0});
  engine::LogCapture log;
  PopupSuppliesSelected* popup = Open(draws);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Offers(popup), (Offer{{1, 1}, {1, 1}, {10, 2}}));
  EXPECT_GE(log.Count(engine::LogLevel::Warning), 1u);
}

TEST_F(PopupSuppliesSelectedTest, TheMarksShowWhatIsOnTheBoard) {
  host->InitRun();
  // Place takes weapon, level and tile order. Weapon 1 matches its offered card in level and
  // weapon 2 does not, which separates the merge mark from the on-board mark; weapon 10 is absent
  // and gets neither.
  Place(1, 1, 1);
  Place(2, 2, 4);
  PopupSuppliesSelected* popup = Open({0, 0, 0, 1, 0, 0});
  ASSERT_EQ(Offers(popup), (Offer{{1, 1}, {2, 1}, {10, 2}}));
  EXPECT_TRUE(Card(popup, 0)->MergeSucessobj->activeSelf()) << "weapon 1 lies at level 1: it would merge";
  EXPECT_FALSE(Card(popup, 0)->EquipObj->activeSelf());
  EXPECT_FALSE(Card(popup, 1)->MergeSucessobj->activeSelf());
  EXPECT_TRUE(Card(popup, 1)->EquipObj->activeSelf()) << "weapon 2 lies at level 2: it is on the board";
  EXPECT_FALSE(Card(popup, 2)->EquipObj->activeSelf());
  EXPECT_FALSE(Card(popup, 2)->MergeSucessobj->activeSelf());
}

TEST_F(PopupSuppliesSelectedTest, ATakenCardGoesToTheTrayAndHidesTheCrateOnce) {
  host->InitRun();
  PopupSuppliesSelected* popup = Open({0, 0, 0, 1, 0, 0});
  // Both outcomes end without a reward, so the card must stay takable after each of them; the
  // click after the loop is the third request and the one that pays out.
  for (Next ad : {Next::ShowFails, Next::ClosedEarly}) {
    rewardedAds.Script(ad);
    Card(popup, 2)->ClickBtn->Invoke();
    Frames(3);
    EXPECT_NE(Shown<PopupSuppliesSelected>(), nullptr) << "a failed ad leaves the pick open";
  }
  EXPECT_TRUE(battle.calls.empty());
  Card(popup, 2)->ClickBtn->Invoke();
  Frames(3);
  EXPECT_EQ(Shown<PopupSuppliesSelected>(), nullptr);
  EXPECT_NE(TrayPiece(10, 2), nullptr) << "the ad card's level-2 piece is in the tray";
  // Comparing the whole list also proves that the crate was hidden once and that the battle was
  // asked for nothing else.
  EXPECT_EQ(battle.calls, (std::vector<std::string>{"crate hidden"}));
  // Calls the action directly on the already closed popup, as a callback arriving late would; the
  // tray must still hold the single piece from the ad card.
  Card(popup, 0)->ClickAction(1, 1);  // a late second take
  EXPECT_EQ(TrayPiece(1, 1), nullptr);
  EXPECT_EQ(tray->TrayPieces().size(), 1u);

  popup = Open({0, 0, 0, 1, 0, 0});
  Card(popup, 1)->ClickBtn->Invoke();
  EXPECT_NE(TrayPiece(2, 1), nullptr);
  // The three requests are the two failed ads and the successful one, so the free card just taken
  // added none.
  EXPECT_EQ(rewardedAds.asked.size(), 3u) << "only the third card asks for an ad";
}

TEST_F(PopupSuppliesSelectedTest, EachCardsInfoButtonShowsThatCardsWeapon) {
  PopupSuppliesSelected* popup = Open({0, 0, 0, 1, 0, 0});
  ASSERT_EQ(Offers(popup), (Offer{{1, 1}, {2, 1}, {10, 2}}));
  struct Case {
    size_t card;
    const char* damage;
    const char* level;
  };
  // The cached information popup is opened card after card.
  for (const Case c : {Case{1, "16", "Lv.1"}, Case{2, "20", "Lv.2"}, Case{0, "10", "Lv.1"}}) {
    // The three damage values differ, so an information popup still showing the previous card's
    // weapon would fail here.
    SCOPED_TRACE(c.card);
    Card(popup, c.card)->InfoBtn->Invoke();
    Frames(2);
    PopupWeaponInfo* info = Shown<PopupWeaponInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->DamageText->text, c.damage);
    EXPECT_EQ(info->CurObj.LevelText->text, c.level);
    info->Hide();
    Frames(2);
  }
  EXPECT_NE(Shown<PopupSuppliesSelected>(), nullptr) << "the pick stays open under the information";
}

TEST_F(PopupSuppliesSelectedTest, RerollsCostMoreEachTimeAndAShortPurchaseDoesNothing) {
  host->InitRun();
  // 300 pays for the first two rerolls: 300 - 100 = 200, then 200 - 150 = 50. The third costs 200
  // and is refused, leaving money, price and count as they were.
  mode().Money().SetValue(engine::BigInteger(300));
  PopupSuppliesSelected* popup = Open({0, 0, 0, 1, 0, 0});
  EXPECT_EQ(popup->RerollCost, 100);
  popup->OnClickReroll();
  EXPECT_EQ(Money(), engine::BigInteger(200));
  EXPECT_EQ(popup->RerollCost, 150);
  popup->OnClickReroll();
  EXPECT_EQ(Money(), engine::BigInteger(50));
  EXPECT_EQ(popup->RerollCost, 200);
  popup->OnClickReroll();
  EXPECT_EQ(Money(), engine::BigInteger(50)) << "too little money: nothing happens";
  EXPECT_EQ(popup->RerollCount, 2);

  // A reroll that finds no ad piece (no bag screen to roll for) leaves the ad card as it was.
  mode().Money().SetValue(engine::BigInteger(1000));
  popup = Open({0, 0, 0, 1, 0, 0});
  EXPECT_EQ(popup->RerollCost, 100) << "every crate starts at the first price";
  // Unloaded only after opening, so that the ad card already holds weapon 10 at level 2 when the
  // reroll finds no bag screen.
  bagScreen.loaded = false;
  popup->OnClickReroll();
  EXPECT_EQ(Card(popup, 2)->WeaponIdx, 10);
  EXPECT_EQ(Card(popup, 2)->Level, 2);
}

}  // namespace
}  // namespace Quorvane
