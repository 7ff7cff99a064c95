/*
 * Checks how the tray handles its pieces as a group: layout, night-end sale, rerolls, ad offers,
 * the start weapon, the restored run and the lucky label. Tests call the tray directly and then
 * read its pieces, the money, the bag records and the analytics. Random results are scripted, and
 * the values are used up in the order the tray draws them, so an added or removed draw shifts all
 * that follow. Slots and money can be read at once, while arrivals, labels and the end of a sale
 * with pieces in flight need the clock to run first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/RootServices.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "tests/bag/BagTestWorld.h"

namespace Quorvane {
namespace {

// The run starts with its ad tiles closed, which the restore test relies on when it saves a piece
// on tile 8.
class MergeWeaponGroupTest : public test::BagWorld {
 protected:
  void SetUp() override {
    BagWorld::SetUp();
    Build();
    host->InitRun();
    mode().StageData().WaveIdxProperty.SetValue(1);  // the grade weights are then the rows' base values
  }
  // Reads the slot each piece is heading for, not where it is now, so the layout can be checked
  // before the pieces arrive. Sorting makes the result independent of the order of the list.
  std::vector<float> Slots() const {
    std::vector<float> x;
    for (const MergeWeaponComponent* p : tray->TrayPieces()) x.push_back(p->Initanchoredposition.x);
    std::sort(x.begin(), x.end());
    return x;
  }
  // Returns the first match over the recorded events, so a loop must clear them between cases or
  // it reads an earlier one. A missing event or key gives -1, which stays distinct from a real
  // value of 0.
  int64_t Param(const std::string& event, const std::string& key) const {
    for (const test::RecordedEvent* e : analytics.Named(event)) {
      for (const QvParameter& p : e->params) {
        if (p.key == key) return p.value;
      }
    }
    return -1;
  }
  // The weapon system again, after a Define change.
  void Recreate() { weapons_->Create(); }
};

TEST_F(MergeWeaponGroupTest, TheTrayLaysOutOneTwoOrManyPieces) {
  struct Case {
    int pieces;
    std::vector<float> slots;
  };
  // The tray is 700 wide: many pieces spread over 700 - 150, centred.
  const Case cases[] = {{1, {0}}, {2, {-150, 150}}, {5, {-275, -137.5f, 0, 137.5f, 275}}};
  // Five pieces leave four gaps in the 550 of usable width: 550 / 4 = 137.5, starting at -275. Two
  // pieces do not use the spread but stand 150 to either side of the centre.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.pieces) + " pieces");
    tray->Init(*host);
    tray->SetSelectWeapon(1, c.pieces);
    EXPECT_EQ(Slots(), c.slots);
    Settle();
    for (const MergeWeaponComponent* p : tray->TrayPieces()) {
      EXPECT_FLOAT_EQ(p->Rect()->anchoredPosition().x, p->Initanchoredposition.x) << "the piece has arrived";
    }
  }
}

TEST_F(MergeWeaponGroupTest, TheNightEndSaleOfFivePiecesWithTheMoneyDoublerPaysEachTwiceAndEndsOnce) {
  ChooseStartBuff(3);  // the money doubler
  Place(1, 1, 5);      // placed: not sold
  tray->SetSelectWeapon(1, 5);
  MergeWeaponComponent* unknown = tray->TrayPieces().front();
  // The sixth piece replaces the one that is about to lose its price row, so exactly five pieces
  // can be sold.
  tray->SetSelectWeapon(1, 1);
  unknown->InfoSet(1, 9);  // a level without a row: kept, unsold
  int ended = 0;
  ASSERT_TRUE(tray->NightEndWeaponSell([&] { ++ended; }));
  // Each sale pays 5 * 2 = 10, so five pieces give 50. The money is there as soon as the call
  // returns, while the end action waits for the flights.
  EXPECT_EQ(Money(), engine::BigInteger(50)) << "five pieces of price 5, doubled";
  Seconds(1);
  EXPECT_EQ(ended, 1) << "the action runs once, however many flights end";
  EXPECT_EQ(tray->TrayPieces().size(), 1u);
  EXPECT_EQ(tray->TrayPieces().front(), unknown);
  EXPECT_EQ(PlacedCount(), 1u);
}

TEST_F(MergeWeaponGroupTest, ANightEndSaleWithNothingToSellEndsAtOnce) {
  int ended = 0;
  // With no flight to wait for, the action runs inside the call itself, so a caller that waits for
  // it is never left hanging.
  EXPECT_TRUE(tray->NightEndWeaponSell([&] { ++ended; }));
  EXPECT_EQ(ended, 1);
}

TEST_F(MergeWeaponGroupTest, ARerollReplacesTheUnplacedPiecesWithFreshLevelOnePieces) {
  Place(10, 1, 5);
  tray->SetSelectWeapon(1, 2);
  MergeWeaponComponent* unlocked = tray->TrayPieces().back();
  // An ad piece that has been unlocked counts as a normal unplaced piece. Weapon 10 at level 2
  // cannot be mistaken for one of the fresh level-1 pieces.
  unlocked->Set(10, 2, tray->ItemRoot.Get(), tray, true);
  unlocked->AdRewardAction();
  // Three grade draws of grade 1 (draw 0), each picking one of the owned weapons 1, 2 and 17; then the
  // ad-piece roll, which cannot pass.
  engine::Random::Script({0, 0, 0, 1, 0, 2, 0});
  ASSERT_TRUE(tray->ReRollAction());
  std::vector<int> weapons;
  for (const MergeWeaponComponent* p : tray->TrayPieces()) {
    weapons.push_back(p->WeaponIdx);
    EXPECT_EQ(p->WeaponLevel, 1);
  }
  // The first six scripted values work in pairs of grade and pick: (0, 0) gives weapon 1, (0, 1)
  // gives weapon 2 and (0, 2) gives weapon 17.
  EXPECT_EQ(weapons, (std::vector<int>{1, 2, 17}));
  EXPECT_EQ(TrayPiece(10, 2), nullptr) << "an unlocked ad piece still waiting goes too";
  EXPECT_EQ(PlacedCount(), 1u) << "placed pieces stay";
  EXPECT_EQ(store->GetRecordCount(Config::RecordCountKeys::StageRerollCount), 1);
}

TEST_F(MergeWeaponGroupTest, ARerollWithNoWeaponToDrawEndsWithAnEmptyTray) {
  mode().WeaponDatas().clear();
  // The start weapon can be drawn too, so clearing the owned list alone would still leave a
  // candidate.
  mode().PlayerStartWeaponData().EquipWeaponIdx = 0;
  tray->SetSelectWeapon(1, 2);
  engine::LogCapture log;
  ASSERT_TRUE(tray->ReRollAction());
  EXPECT_TRUE(tray->TrayPieces().empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no owned level-1 weapon"));
}

TEST_F(MergeWeaponGroupTest, TheAdPieceChanceIsLuckOverTenPlusTheBaseValue) {
  struct Case {
    double luck;
    int base;
    uint32_t draw;
    bool passes;
  };
  // The draw passes up to and including the chance. Luck 55 with base 0 gives 5.5, so 5 passes and
  // 6 fails; luck 0 with base 10 passes at 10 and fails at 11.
  const Case cases[] = {{0, 10, 10, true}, {0, 10, 11, false}, {55, 0, 5, true}, {55, 0, 6, false}};
  for (const Case& c : cases) {
    SetDefine("additional_item_value", c.base);
    // The weapon system has to be created again to take up the changed Define.
    Recreate();
    mode().InGamePlayerData().LuckValue = c.luck;
    engine::Random::Script({c.draw});
    EXPECT_EQ(tray->IsAdWeaponGetCheck(), c.passes) << "luck " << c.luck << ", base " << c.base << ", draw " << c.draw;
  }
}

TEST_F(MergeWeaponGroupTest, TheAdPieceIsTheRolledOfferOrALevelTwoFallbackOrNothing) {
  SetDefine("additional_item_value", 100);
  Recreate();
  mode().WeaponDatas().push_back(10);  // an owned grade-2 weapon
  struct Case {
    const char* what;
    std::vector<uint32_t> script;
    bool offered;
    int weapon;
    int level;
  };
  // Each script lists the chance roll first, then the grade of the offer, then whatever the chosen
  // path still draws. The last script ends after a second grade draw because there is no weapon
  // left to pick from.
  const Case cases[] = {
      // The roll passes (0); the grade draw 1000 falls on grade 2, and the second of its offers is level 2.
      {"the rolled offer", {0, 1000, 1}, true, 10, 2},
      // Grade 3 has no offer; the random weapon of grade 2 comes at level 2.
      {"the fallback", {0, 1100, 1000, 0}, true, 10, 2},
      // Grade 3 again, and the random weapon's grade 3 has no owned weapon either.
      {"nothing", {0, 1100, 1100}, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tray->Init(*host);
    // Param returns the first match, so the event of the case before would otherwise answer for
    // this one.
    analytics.events.clear();
    engine::Random::Script(c.script);
    tray->AdWeaponCheck();
    const auto pieces = tray->TrayPieces();
    ASSERT_EQ(pieces.size(), c.offered ? 1u : 0u);
    if (!c.offered) continue;
    EXPECT_TRUE(pieces[0]->IsGetAdWeapon());
    EXPECT_EQ(pieces[0]->WeaponIdx, c.weapon);
    EXPECT_EQ(pieces[0]->WeaponLevel, c.level);
    EXPECT_EQ(Param("m_ads_weapon", "idx"), c.weapon);
    EXPECT_EQ(Param("m_ads_weapon", "lv"), c.level);
    EXPECT_EQ(Param("m_ads_weapon", "bag"), 0);
  }
}

TEST_F(MergeWeaponGroupTest, TheStartWeaponGoesOnTileThreeInTheVeryFirstBattleOnNineTilesElseOnFive) {
  struct Case {
    bool firstBattle;
    int cardLevel;
    int tile;
  };
  // Tile 3 needs both conditions, the very first battle and no slot card. The last case is a first
  // battle too, but the card has enlarged the board, so the weapon goes on tile 5.
  const Case cases[] = {{true, 0, 3}, {false, 0, 5}, {true, 1, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE("first battle " + std::to_string(c.firstBattle) + ", card " + std::to_string(c.cardLevel));
    // Placed pieces and equipped cards outlive a case, so both are removed before the next battle
    // is set up.
    mode().BagData().EquipWeaponList.Clear();
    mode().UpgradeCardInfo().EquipCards.Clear();
    if (c.cardLevel > 0) EquipCard(23, c.cardLevel);
    RunBattle(c.firstBattle);
    host->InitRun();
    tray->FristEquipWeapon(1, 1);
    ASSERT_NE(mode().BagData().FindWeapon(c.tile), nullptr);
    EXPECT_EQ(tray->GetFirstEquipWeapon()->EquipTileOrder, c.tile);
    EXPECT_EQ(tray->GetFirstEquipWeapon()->WeaponLevel, 1);
    EXPECT_EQ(host->drag.CurSelectMergeWeaponComponent, nullptr);
  }
  // Separate calls add to the tray and do not replace what is already there.
  tray->SetSelectWeapon(1, 1);
  tray->SetSelectWeapon(2, 1);
  tray->SetSelectWeapon(17, 1);
  EXPECT_EQ(tray->TrayPieces().size(), 3u) << "the first battle's three pieces";
}

TEST_F(MergeWeaponGroupTest, AContinuedRunPlacesTheSnapshotsPiecesAgainAndNothingElse) {
  // Each entry is weapon, anchor tile and level, so {1, 5, 2} is weapon 1 on tile 5 at level 2.
  mode().InGameData().InGameWeaponList = {{1, 5, 2}, {10, 1, 1}, {2, 8, 1}};  // tile 8 is a closed ad tile
  tray->SetSelectWeapon(17, 2);  // tray pieces of the run before the restart
  tray->ReStart(*host);
  ASSERT_NE(mode().BagData().FindWeapon(5), nullptr);
  EXPECT_EQ(mode().BagData().FindWeapon(5)->Level(), 2);
  ASSERT_NE(mode().BagData().FindWeapon(1), nullptr);
  EXPECT_EQ(WaveBuff(101), 10) << "the banner's buff is counted again";
  EXPECT_EQ(mode().BagData().FindWeapon(8), nullptr) << "a closed anchor records nothing";
  const auto waiting = tray->TrayPieces();
  ASSERT_EQ(waiting.size(), 1u) << "that piece waits in the tray; the old tray pieces are gone";
  EXPECT_EQ(waiting[0]->WeaponIdx, 2);
  EXPECT_EQ(host->drag.CurSelectMergeWeaponComponent, nullptr);
}

TEST_F(MergeWeaponGroupTest, AnEnemyDropsLuckyLabelWaitsForTheNightAndASupplyPicksShowsAtOnce) {
  // The last argument tells an enemy drop from a supply pick. For a drop the lucky check is queued
  // with the host and runs only when the night actions do.
  tray->AddGachaWeapon(13, 1, true);  // grade 3: lucky
  MergeWeaponComponent* dropped = tray->TrayPieces().back();
  Frames(2);
  EXPECT_EQ(dropped->LuckyEffect, nullptr);
  EXPECT_EQ(host->nightActions.size(), 1u);
  host->RunNightActions();
  Frames(2);
  ASSERT_NE(dropped->LuckyEffect, nullptr);
  EXPECT_TRUE(dropped->LuckyEffect->activeSelf());
  Seconds(1.1);
  EXPECT_FALSE(dropped->LuckyEffect->activeSelf()) << "the label goes a second later";

  tray->AddGachaWeapon(13, 1, false);
  MergeWeaponComponent* picked = tray->TrayPieces().back();
  Frames(2);
  EXPECT_NE(picked->LuckyEffect, nullptr);
  tray->AddGachaWeapon(1, 1, false);  // grade 1: never lucky
  MergeWeaponComponent* plain = tray->TrayPieces().back();
  Frames(2);
  EXPECT_EQ(plain->LuckyEffect, nullptr);
}

}  // namespace
}  // namespace Quorvane
