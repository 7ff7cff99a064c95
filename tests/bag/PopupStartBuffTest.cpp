/*
 * Checks the offer of start buffs at the beginning of a run: which cards the random draws put
 * forward, how a buff is taken with or without an ad, and that each offer opens the bag once. The
 * fixture puts its own screens object into BattleServices, so an opened bag is a number in
 * bag.inits. Tests that depend on the order of the cards script the draws before they open the
 * popup, because the cards are chosen as it opens.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bag/MergeTileGroup.h"
#include "bag/MergeWeaponComponent.h"
#include "bag/MergeWeaponGroup.h"
#include "bag/PopupStartBuff.h"
#include "bag/RunPopups.h"
#include "bag/StartBuffComponent.h"
#include "battle/BattleServices.h"
#include "core/IShopService.h"
#include "engine/random/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/bag/RunPopupsTestWorld.h"

namespace Quorvane {
namespace {

using Next = test::LocalRewardedAds::Next;

// The bag screen's run starts as the battle asks for them; only the new run's opening is counted.
class CountingBagScreens final : public IBagScreens {
 public:
  void OpenMergeInventoryInit() override { ++inits; }
  void OpenMergeInventoryReStart() override {}
  bool IsMergeInventoryLoaded() const override { return true; }
  void HideMergeInventory() override {}
  void NightOpenBag(bool) override {}
  void EnemyKillAddWeapon(int32_t, int32_t) override {}
  void SetSelectWeapon(int32_t, int32_t) override {}
  void SetFirstStart() override {}
  BtnState CurBtnState() const override { return BtnState::Close; }
  void OpenStartBuff(std::function<void()>) override {}
  void OpenTutorialInGameMerge(std::function<void()>) override {}
  void OpenSuppliesSelected(std::function<void()>) override {}
  void OpenWaveShop(std::function<void()>) override {}
  void OpenRevival() override {}
  void OpenStageResult(bool) override {}
  void HideRunPopups() override {}
  int inits = 0;
};

// Answers that both kinds of ads are removed. It has no effect until a test registers it, so the
// other tests go through the ad path.
class AdsRemoved final : public IShopService {
 public:
  bool InterNoAds() override { return true; }
  bool RewardNoAds() override { return true; }
};

class PopupStartBuffTest : public test::RunPopupsWorld {
 protected:
  void SetUp() override {
    RunPopupsWorld::SetUp();
    BuildRun();
    BattleServices::Get().Replace<IBagScreens>(&bag);  // over the bag's own screens
  }
  // The services were given pointers to members of this fixture, so these are withdrawn before the
  // members are destroyed. noAds is withdrawn after every test although a single one registers it.
  void TearDown() override {
    BattleServices::Get().Withdraw<IBagScreens>(&bag);
    RootServices::Get().Withdraw<IShopService>(&noAds);
    RunPopupsWorld::TearDown();
  }
  PopupStartBuff* Open() {
    RunPopups::OpenStartBuff([this] { ++closes; });
    Frames(1);
    return Shown<PopupStartBuff>();
  }
  StartBuffComponent* Card(PopupStartBuff* popup, size_t i) { return popup->StartBuffComponentList[i].Get(); }
  // Collects the second parameter of each m_ads_reward event, a string that tells the rewards
  // apart, in the order they were sent.
  std::vector<std::string> AdRewardIdx() const {
    std::vector<std::string> out;
    for (const auto* e : analytics.Named("m_ads_reward")) out.push_back(e->params[1].strvalue);
    return out;
  }

  CountingBagScreens bag;
  AdsRemoved noAds;
  int closes = 0;
};

TEST_F(PopupStartBuffTest, AShortTableFillsOnlyItsCardsInTheOrderOfTheDraws) {
  // One draw per row (rows 1 and 3); the smaller draw comes first, equal draws keep table order.
  struct Case {
    std::vector<uint32_t> draws;
    std::vector<int32_t> offered;
  };
  // With draws 9 and 4, row 1 gets 9 and row 3 gets 4, so row 3 comes first. With 7 and 7 neither
  // is smaller, and the table order 1, 3 stays.
  for (const Case& c : {Case{{9, 4}, {3, 1}}, Case{{4, 9}, {1, 3}}, Case{{7, 7}, {1, 3}}}) {
    engine::Random::Script(c.draws);
    PopupStartBuff* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Card(popup, 0)->BuffIdx, c.offered[0]);
    EXPECT_EQ(Card(popup, 1)->BuffIdx, c.offered[1]);
    EXPECT_FALSE(Card(popup, 2)->gameObject()->activeSelf()) << "no third row, no third card";
    popup->closeBtn->Invoke();
    Frames(2);
  }
  EXPECT_EQ(Count("m_ads_bag"), 3);
  EXPECT_EQ(bag.inits, 3) << "each close opens the bag";
  EXPECT_EQ(closes, 3);
  EXPECT_EQ(mode().InGameData().StartBuffIdx, 0) << "closing takes no buff";
}

TEST_F(PopupStartBuffTest, ATakenBuffIsTheRunsAfterTheAdOnceAndOpensTheBagOnce) {
  // Rising draws keep the table order, so card 0 offers buff 1 and card 1 offers buff 3.
  engine::Random::Script({1, 2});
  PopupStartBuff* popup = Open();
  rewardedAds.Script(Next::ClosedEarly);
  Card(popup, 0)->ClickBtn->Invoke();
  Frames(3);
  EXPECT_EQ(mode().InGameData().StartBuffIdx, 0) << "an ad closed early takes nothing";
  ASSERT_NE(Shown<PopupStartBuff>(), nullptr);

  // No Script call precedes this tap, so the ad counts as watched and buff 3 is taken.
  Card(popup, 1)->ClickBtn->Invoke();
  Frames(3);
  // Called directly, after the offer has already ended. It must neither replace buff 3 with buff 1
  // nor open the bag a second time.
  Card(popup, 0)->RewardAction(1);  // another card's reward arriving late
  Frames(1);
  EXPECT_EQ(mode().InGameData().StartBuffIdx, 3);
  EXPECT_EQ(AdRewardIdx(), (std::vector<std::string>{"weaponadd", "startadbuff"}));
  EXPECT_EQ(Count("m_ads_buff"), 1);
  EXPECT_EQ(bag.inits, 1);
  EXPECT_EQ(Shown<PopupStartBuff>(), nullptr);
}

TEST_F(PopupStartBuffTest, WithAdsRemovedABuffIsTakenAtOnceWithoutAdEvents) {
  RootServices::Get().Register<IShopService>(&noAds);
  engine::Random::Script({1, 2});
  PopupStartBuff* popup = Open();
  // No frame runs before the check, so the buff has to be taken within the tap itself.
  Card(popup, 0)->ClickBtn->Invoke();
  EXPECT_EQ(mode().InGameData().StartBuffIdx, 1);
  // Counts cannot be negative, so a sum of 0 means that none of the three events was sent.
  EXPECT_EQ(Count("m_ads_bag") + Count("m_ads_buff") + Count("m_ads_reward"), 0);
}

TEST_F(PopupStartBuffTest, TheStartWeaponLevelUpRaisesTheStartWeaponASecondLater) {
  host->InitRun();
  tray->FristEquipWeapon(1, 1);
  // The pointer is kept from before the buff, so the checks below show that this same weapon rises
  // in level.
  MergeWeaponComponent* start = tray->GetFirstEquipWeapon();
  ASSERT_TRUE(start->IsSetEquip);
  PopupStartBuff* popup = Open();
  // Called directly instead of through a card, because the table offers rows 1 and 3 and this buff
  // is number 4.
  popup->BuffOnAction(PopupStartBuff::kStartWeaponLevelUp);
  EXPECT_EQ(mode().InGameData().StartBuffIdx, 4);
  // The two waits enclose the delay of one second: nothing has changed at 0.9 s, and the level has
  // risen by 0.9 + 0.2 = 1.1 s.
  Seconds(0.9);
  EXPECT_EQ(start->WeaponLevel, 1);
  Seconds(0.2);
  EXPECT_EQ(start->WeaponLevel, 2) << "one level up, a second after the bag opened";
  // Still a single entry: the buff raises the weapon in place and does not add another.
  EXPECT_EQ(mode().BagData().EquipWeaponList.Count(), 1u);
}

}  // namespace
}  // namespace Quorvane
