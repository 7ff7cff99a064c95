/*
 * Plays the whole bag screen through its buttons, from opening a run through day and night to the
 * next wave. The usual path is Open, then Night, then rerolls or drags, and then the night skip,
 * which sells the unplaced pieces and starts the next wave once the sale has ended. Money, gems,
 * wave and night flag are shared with the stage data and the store, so tests set them right before
 * the step that depends on them. Sales and panel moves take game time, and results read too early
 * still show the old state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bag/MergeSalePrice.h"
#include "bag/MergeStatusGroup.h"
#include "bag/PopupMoneyNotEnough.h"
#include "battle/BattleServices.h"
#include "data/Rows.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "progression/StartWeaponSystem.h"
#include "tests/bag/BagScreenWorld.h"
#include "tests/support/ScriptedPlayer.h"

namespace Quorvane {
namespace {

using BtnState = IMergeInventory::BtnState;

// The screen is built but not opened, so a test can prepare cards, the wave or a saved board
// before calling Open.
class BagScreenTest : public test::BagScreenWorld {
 protected:
  void SetUp() override {
    BagScreenWorld::SetUp();
    BuildScreen();
  }
  float PanelY() const { return screen->PopupTr->anchoredPosition().y; }
};

TEST_F(BagScreenTest, ANewRunsNightRerollsAtRisingPricesThenTheSkipStartsTheNextWaveAtTheStartPrice) {
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(screen->GetBtnState(), BtnState::Close);
  EXPECT_EQ(PlacedCount(), 1u) << "the start weapon is placed 0.1 s after the set-up";
  EXPECT_FALSE(screen->RerollBtn->gameObject()->activeSelf()) << "no reroll by day";
  ASSERT_NE(screen->GetBossHpProgress(), nullptr) << "the boss bar is in the panel";
  EXPECT_EQ(BattleServices::Get().Service<IBagScreens>().BossHpProgress(), screen->GetBossHpProgress())
      << "the battle's boss takes it";
  EXPECT_FALSE(screen->BossHpProgress->activeSelf()) << "and hidden until a boss comes";

  // False stands for a later night. The first night of a run is Night(true) and shows no reroll
  // button.
  Night(false);
  EXPECT_EQ(screen->GetBtnState(), BtnState::NightSkip);
  EXPECT_TRUE(screen->NightSkipBtn->gameObject()->activeSelf());
  EXPECT_FALSE(screen->CloseBagBtn->gameObject()->activeSelf());
  ASSERT_TRUE(screen->RerollBtn->gameObject()->activeSelf()) << "a later night shows the reroll";

  // 450 is exactly 100 + 150 + 200. With no gems to fill a gap, the fourth price of 250 has to
  // lock the button.
  SetMoney(450);
  store->Cash.SetValue(0);
  std::vector<std::string> paid;
  for (int i = 0; i < 3; ++i) {
    // The price is noted before the press, because each reroll raises it by 50 for the next one.
    paid.push_back(RerollPrice());
    ASSERT_TRUE(RerollUsable()) << "reroll " << i + 1 << " at " << RerollPrice() << " with " << Money().ToString();
    screen->RerollBtn->onClick.Invoke();
    Settle();
  }
  EXPECT_EQ(paid, (std::vector<std::string>{"100", "150", "200"}));
  EXPECT_EQ(Money(), engine::BigInteger(0)) << "100 + 150 + 200 taken";
  EXPECT_EQ(RerollPrice(), "250");
  EXPECT_EQ(screen->GetRerollCount(), 3);
  EXPECT_FALSE(RerollUsable()) << "250 with no money and no gems cannot be paid";
  ASSERT_FALSE(tray->TrayPieces().empty()) << "the rerolls filled the tray";

  const int32_t wave = Wave();
  screen->NightSkipBtn->onClick.Invoke();
  // Two frames are enough to start the sale but not to finish it, so the locked state can be seen.
  Frames(2);
  EXPECT_TRUE(screen->IsWeaponSellDelay()) << "the unplaced pieces are being sold";
  EXPECT_FALSE(screen->NightSkipBtn->interactable);
  // The click is raised although the button is already disabled. A second sale or a second wave
  // start would show up in the wave check further down.
  screen->NightSkipBtn->onClick.Invoke();  // a second tap during the sale does nothing
  EXPECT_EQ(Wave(), wave) << "the wave starts only after the sale";
  Seconds(1.6);
  EXPECT_FALSE(screen->IsWeaponSellDelay());
  EXPECT_TRUE(screen->NightSkipBtn->interactable);
  EXPECT_EQ(Wave(), wave + 1) << "the next wave has started once";
  EXPECT_FALSE(mode().StageData().IsNightProperty.Value());
  EXPECT_EQ(screen->GetBtnState(), BtnState::Close);
  EXPECT_EQ(RerollPrice(), "100") << "the day resets the price";
  EXPECT_TRUE(tray->TrayPieces().empty());
  const InGameData& snapshot = mode().InGameData();
  EXPECT_TRUE(snapshot.IsStart) << "the skip records the run snapshot";
  // The snapshot describes the wave about to be played: it is taken after the wave has advanced
  // and the reroll count has gone back to 0, although three rerolls were bought this night.
  EXPECT_EQ(snapshot.StartWaveIdx, wave + 1);
  EXPECT_EQ(snapshot.ReRollCount, 0);
  // The tray has been sold by then, so only the placed pieces are saved.
  EXPECT_EQ(snapshot.InGameWeaponList.size(), PlacedCount());
  Seconds(1.2);
  EXPECT_FLOAT_EQ(PanelY(), PopupInGameMergeInventory::kDayY);

  Night(false);
  EXPECT_EQ(RerollPrice(), "100") << "the next night starts at the first price again";
  Seconds(0.6);
  EXPECT_FLOAT_EQ(PanelY(), PopupInGameMergeInventory::kNightY) << "the panel has risen in 1 s";
}

TEST_F(BagScreenTest, APieceDroppedOnThePanelsSellTargetAtNightIsSoldForItsHandPrice) {
  ASSERT_NE(Open(), nullptr);
  Night(false);
  MergeWeaponComponent* piece = TrayWeapon(2);
  ASSERT_NE(piece, nullptr);
  Settle();
  engine::GameObject* sell = test::ScriptedPlayer::Find("SellBtn");
  ASSERT_NE(sell, nullptr) << "the panel shows a sell target at night";
  EXPECT_TRUE(sell->CompareTag("SellBtn")) << "the board recognises the sell target by its tag";
  std::string coveredBy;
  // The target must not just exist but also receive the pointer. If something lies on top, its
  // name ends up in the failure message.
  EXPECT_TRUE(test::ScriptedPlayer::Reachable(*sell, &coveredBy)) << "covered by " << coveredBy;
  const WeaponInfoData* row = Rows::Weapon(2, 1);
  ASSERT_NE(row, nullptr);
  // Taken before the drag so that only the gain from the sale is compared, whatever the run has
  // earned so far.
  const engine::BigInteger before = Money();
  test::ScriptedPlayer player(engine);
  ASSERT_TRUE(player.Drag(piece->gameObject(), sell));
  Settle();
  EXPECT_TRUE(tray->TrayPieces().empty()) << "the piece has gone from the tray";
  EXPECT_EQ(Money(), before + MergeSalePrice::HandSale(*row));
}

TEST_F(BagScreenTest, TheFirstRunsDragHintGoesWithTheNightWhenNoPieceWasDragged) {
  ASSERT_NE(Open(), nullptr);
  // The night is raised step by step here and not through Night, because the first-start mark has
  // to be set after NightOpenBag, as in the real battle.
  mode().StageData().IsNightProperty.SetValue(true);
  screen->NightOpenBag(true);
  screen->IsFirstStart = true;  // as the first battle marks it, right after raising the bag
  Seconds(0.5);
  ASSERT_TRUE(screen->IsFirstStartFingerShown()) << "the first night points at the tray";
  // A drag would be the usual reason for the hint to go. Here none happens, so the change to day
  // has to remove it.
  screen->NightSkipBtn->onClick.Invoke();
  Seconds(2.0);
  ASSERT_FALSE(mode().StageData().IsNightProperty.Value());
  EXPECT_FALSE(screen->IsFirstStartFingerShown()) << "by day nothing can be dragged";
}

TEST_F(BagScreenTest, ARunThatEndsDuringTheSaleLeavesTheNextRunUnlocked) {
  ASSERT_NE(Open(), nullptr);
  Night(false);
  // The sale needs at least one unplaced piece. With an empty tray it would end at once and there
  // would be no delay to interrupt.
  tray->SetSelectWeapon(2, 1);
  screen->NightSkipBtn->onClick.Invoke();
  Frames(2);
  ASSERT_TRUE(screen->IsWeaponSellDelay());
  // Hiding the screen cuts the sale short before its end can release the lock, so the next Open
  // must find the lock cleared.
  screen->Hide();  // the run returns to the lobby
  Frames(2);
  mode().StageData().IsNightProperty.SetValue(false);
  ASSERT_NE(Open(), nullptr);
  EXPECT_FALSE(screen->IsWeaponSellDelay()) << "pieces can be dragged again";
  Night(false);
  const int32_t wave = Wave();
  screen->NightSkipBtn->onClick.Invoke();
  Seconds(1.7);
  EXPECT_EQ(Wave(), wave + 1) << "the night can be skipped";
}

TEST_F(BagScreenTest, TheRerollIsUsableOnlyAtAPriceThePlayerCanPayNext) {
  ASSERT_NE(Open(), nullptr);
  Night(false);
  struct Case {
    int64_t money;
    int32_t gems;
    bool usable;
    const char* why;
  };
  // Gems pay only for the part that money does not cover. A shortfall of 100 costs 11 gems, so 10
  // fail and 11 pass, and even a shortfall of 1 cannot be paid with no gems.
  const Case cases[] = {
      {0, 10, false, "a shortfall of 100 costs 11 gems"},
      {0, 11, true, "11 gems cover it"},
      {100, 0, true, "money equal to the price"},
      {99, 0, false, "one short and no gems"},
  };
  for (const Case& c : cases) {
    SetMoney(c.money);
    store->Cash.SetValue(c.gems);
    EXPECT_EQ(RerollUsable(), c.usable) << c.why;
  }
  // 240 pays 100; the 140 left does not cover the next price of 150.
  store->Cash.SetValue(0);
  SetMoney(240);
  screen->RerollBtn->onClick.Invoke();
  Settle();
  // 240 - 100 = 140, which would have covered the old price but not the new one of 150, so
  // usability has to be worked out again after the price has risen.
  EXPECT_EQ(Money(), engine::BigInteger(140));
  EXPECT_FALSE(RerollUsable()) << "the button answers for the price that applies next";
}

TEST_F(BagScreenTest, AShortRerollGoesThroughTheShortfallPopupWhichTakesAllTheMoney) {
  ASSERT_NE(Open(), nullptr);
  Night(false);
  SetMoney(75);  // 25 short: 3 gems
  store->Cash.SetValue(5);
  screen->RerollBtn->onClick.Invoke();
  Frames(3);
  auto* popup = ui->GetUI<PopupMoneyNotEnough>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->RewardCost, 3);
  // Pressing the button with too little money only opens the popup. Price and tray change after
  // its payment, so closing it costs nothing.
  EXPECT_EQ(RerollPrice(), "100") << "nothing is bought before the popup pays";
  popup->RewardBtn->Invoke();
  Settle();
  // Three of the five gems cover the missing 25, and the 75 in hand goes too: 75 + 25 makes the
  // price of 100.
  EXPECT_EQ(store->Cash.Value(), 2);
  EXPECT_EQ(Money(), engine::BigInteger(0)) << "all the run's money is taken, not only the price";
  EXPECT_EQ(RerollPrice(), "150");
}

TEST_F(BagScreenTest, TheNightSkipAsksForTheInterstitialOnTheStagesForcedWaves) {
  struct Case {
    int32_t waveCount;
    int32_t cleared;
    bool wanted;
  };
  // Short stages (9 waves) use the short wave (3), stages of 10 and more the long pair (5, 10).
  const Case cases[] = {{9, 3, true},  {9, 5, false},  {9, 10, false}, {10, 3, false},
                        {10, 5, true}, {10, 10, true}, {11, 5, true},  {10, 4, false}};
  // The length of the stage picks the rule first, then the cleared wave is compared. Wave 5 counts
  // in a stage of 10 or 11 waves but not in one of 9, and wave 3 the other way round.
  for (const Case& c : cases) {
    EXPECT_EQ(PopupInGameMergeInventory::IsForcedInterstitialWave(c.cleared, c.waveCount, 3, 5, 10), c.wanted)
        << c.cleared << " of " << c.waveCount;
  }

  ASSERT_NE(Open(), nullptr);
  struct Night9or10 {
    int32_t stage;
    int32_t cleared;
    int32_t bestWave;
    size_t asked;
    const char* why;
  };
  // The last row repeats the wave of the first, which would ask, but a best wave of 1 is below the
  // gate of 2 and nothing is asked.
  const Night9or10 nights[] = {
      {1, 3, 3, 1, "the 9-wave stage after wave 3"},
      {1, 4, 4, 0, "not after wave 4"},
      {2, 5, 5, 1, "the 10-wave stage after wave 5"},
      {2, 3, 5, 0, "not after its wave 3"},
      {1, 3, 1, 0, "the gate is closed below the best wave 2"},
  };
  for (const Night9or10& n : nights) {
    // The list grows over the whole test, so it is emptied to count the requests of one night
    // only.
    interstitials.asked.clear();
    mode().StageData().StartWaveStageIdx = n.stage;
    mode().StageData().HighScoreWave = n.bestWave;
    mode().StageData().WaveIdxProperty.SetValue(n.cleared);
    Night(false);
    screen->NightSkipBtn->onClick.Invoke();
    Seconds(1.7);
    EXPECT_EQ(interstitials.asked.size(), n.asked) << n.why;
    // The next wave starts in every case, whether or not an ad was asked for.
    EXPECT_EQ(Wave(), n.cleared + 1) << n.why;
  }
}

TEST_F(BagScreenTest, BoardsOfTwelveTilesAndMoreReadTheCameraKeysOfTheTallBoard) {
  struct Case {
    int cardLevel;  // the bag-slot card: 0 none
    int32_t slots;
    float open, close, night;
  };
  // Without the card the board has 9 tiles, and with the card at level 9 it has 12. The case
  // without a card must come first, since the loop never takes the card off again.
  const Case cases[] = {{0, 9, -2.5f, 0.1f, -2.6f}, {9, 12, -3.5f, 0.2f, -3.6f}};
  for (const Case& c : cases) {
    if (c.cardLevel > 0) EquipCard(23, c.cardLevel);
    ASSERT_NE(Open(), nullptr);
    const InGameSystem* battleHost = root->Get<InGameSystem>();
    EXPECT_EQ(mode().StageData().BagSlotCount, c.slots);
    EXPECT_FLOAT_EQ(battleHost->camera_open_bag, c.open) << c.slots << " tiles";
    EXPECT_FLOAT_EQ(battleHost->camera_close_bag, c.close) << c.slots << " tiles";
    EXPECT_FLOAT_EQ(battleHost->camera_open_night, c.night) << c.slots << " tiles";
    screen->CloseBagBtn->onClick.Invoke();
    Seconds(1.2);
    EXPECT_EQ(screen->GetBtnState(), BtnState::Open);
    // The lowered panel rests at a height that depends on the number of tiles, so the expected
    // value is worked out per case.
    EXPECT_FLOAT_EQ(PanelY(), PopupInGameMergeInventory::CloseBagHeight(c.slots));
  }
}

TEST_F(BagScreenTest, AContinuedRunShowsTheSavedBoardAndKeepsItsWaveBuffs) {
  mode().StageData().WaveIdxProperty.SetValue(4);
  // Entries are weapon, anchor tile and level, and they must be in place before Open(true), which
  // restores the board from them.
  mode().InGameData().InGameWeaponList = {{2, 5, 2}, {17, 1, 1}};
  ASSERT_NE(Open(true), nullptr);
  ASSERT_EQ(PlacedCount(), 2u) << "both saved pieces are on the board again";
  std::vector<std::string> placed;
  // The list can hold references that are gone, pooled pieces that are inactive and pieces still
  // in the tray. Only those that pass all three checks are on the board.
  for (const auto& ref : tray->GetMergeWeaponComponentList()) {
    const MergeWeaponComponent* p = ref.Get();
    if (p != nullptr && p->gameObject()->activeSelf() && p->IsSetEquip) {
      placed.push_back(std::to_string(p->WeaponIdx) + "@" + std::to_string(p->EquipTileOrder) + " L" +
                       std::to_string(p->WeaponLevel));
    }
  }
  // The sort compares text, not numbers, so "17@1 L1" comes before "2@5 L2".
  std::sort(placed.begin(), placed.end());
  EXPECT_EQ(placed, (std::vector<std::string>{"17@1 L1", "2@5 L2"}));
  EXPECT_EQ(screen->GetBtnState(), BtnState::Close);
  EXPECT_EQ(RerollPrice(), "100");

  // An empty entry is enough, since only its survival matters. A new run clears the same list when
  // night falls.
  startWeapons->WaveStartBuffList.push_back({});
  Night(false);
  EXPECT_FALSE(startWeapons->WaveStartBuffList.empty()) << "a continued run keeps its wave buffs at night";
}

TEST_F(BagScreenTest, ANewRunEmptiesTheWaveBuffsAtEachNight) {
  ASSERT_NE(Open(), nullptr);
  startWeapons->WaveStartBuffList.push_back({});
  Night(true);
  EXPECT_TRUE(startWeapons->WaveStartBuffList.empty());
  EXPECT_FALSE(screen->RerollBtn->gameObject()->activeSelf()) << "the first night shows no reroll";
}

TEST_F(BagScreenTest, AnEnemyDropShowsTheRedDotOnlyWhileTheBagIsOpenByDay) {
  ASSERT_NE(Open(), nullptr);
  screen->CloseBagBtn->onClick.Invoke();
  // The drop still goes into the tray while the panel is down; only the red dot is left unchanged.
  screen->EnemyKillAddWeapon(1, 1);
  EXPECT_FALSE(screen->Reddot->activeSelf()) << "pushed down: the dot stays as it is";
  screen->OpenBagBtn->onClick.Invoke();
  screen->EnemyKillAddWeapon(1, 1);
  EXPECT_TRUE(screen->Reddot->activeSelf());
  EXPECT_EQ(tray->TrayPieces().size(), 2u) << "both drops reached the tray";
  EXPECT_EQ(screen->NightOpenBagActionList.size(), 2u) << "their lucky checks wait for the night";
  // The dot goes when the bag is opened, not when it is closed, so the bag has to be lowered and
  // raised once more.
  screen->CloseBagBtn->onClick.Invoke();
  screen->OpenBagBtn->onClick.Invoke();
  EXPECT_FALSE(screen->Reddot->activeSelf()) << "opening the bag hides it";
  Night(false);
  EXPECT_TRUE(screen->NightOpenBagActionList.empty()) << "the night ran the queued checks";
}

TEST_F(BagScreenTest, TheStatPanelPreviewsADropAndCountsThePlacedPieces) {
  ASSERT_NE(Open(), nullptr);
  MergeStatusGroup* status = screen->MergeStatusGroupRef.Get();
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(status->InfoStatusValueTextList[0]->text, "10") << "the start weapon's attack";
  struct Case {
    int weapon, level;
    std::vector<int32_t> displaced;
    std::string attack;
    bool shown;
  };
  // Read from the bag record, so the test does not depend on the tile that the start weapon was
  // given.
  const int32_t anchor = mode().BagData().EquipWeaponList[0]->EquipTileOrder;
  // The preview is the attack coming in minus the attack pushed out: 16 - 10 = +6 for weapon 2,
  // and 0 - 10 = -10 for the healer. A twin on the anchor merges, so nothing is subtracted and it
  // shows +10, the same as a drop on free tiles.
  const Case cases[] = {
      {1, 1, {anchor}, "+10", true},   // onto its twin: a merge, only the dragged piece counts
      {2, 1, {anchor}, "+6", true},    // 16 in, 10 out
      {13, 1, {anchor}, "-10", true},  // a healer in, the attacker out: a loss in the minus colour
      {1, 1, {}, "+10", true},
  };
  for (const Case& c : cases) {
    status->AdditionalAbility(c.weapon, c.level, c.displaced);
    EXPECT_EQ(status->AbilityValueTextList[0]->text, c.attack) << c.weapon;
    EXPECT_EQ(status->AbilityValueTextList[0]->gameObject()->activeSelf(), c.shown) << c.weapon;
  }
}

}  // namespace
}  // namespace Quorvane
