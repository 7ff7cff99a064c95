/*
 * Checks the bag's popups and widgets on two levels. The stat rows and the wave shop's roll are
 * called directly with made-up lookups and a predictable draw. The other tests build the bag
 * screen, open popups through the UI system, invoke the buttons' onClick, run a few frames and
 * then read texts, balances, flags and analytics events. They share the run's data, the store and
 * the recorded events within a test, so starting values are set before a screen opens and events
 * are cleared just before the press under test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "bag/GameSpeedComponent.h"
#include "bag/InGameUpgradeNavigatorComponent.h"
#include "bag/MergeInventorySpeedComponent.h"
#include "bag/PiecePopups.h"
#include "bag/PopupBagExpand.h"
#include "bag/PopupStates.h"
#include "bag/PopupWaveShop.h"
#include "bag/WaveShopComponent.h"
#include "battle/BattleServices.h"
#include "core/IShopService.h"
#include "core/RootServices.h"
#include "data/FoodData.h"
#include "data/FoodDataGroup.h"
#include "data/tables/FoodInfoData.h"
#include "data/tables/PlayerCharInfoData.h"
#include "engine/objects/GameObject.h"
#include "tests/bag/BagScreenWorld.h"

namespace Quorvane {
namespace {

// ---- the stat sheet's rows ----

TEST(PopupStatesRows, EachStatShowsItsFormulaInItsNumberFormat) {
  // Only the fields the cases need are filled; the bases of 5, 150 and 100 can be recognised in
  // the expected texts.
  PlayerCharInfoData base;
  base.hp = 100;
  base.critical_percent = 5;
  base.critical_dmg = 150;
  base.atk_range_factor = 100;
  struct Case {
    int32_t k;
    double training3 = 0;  // T(3, false)
    double food4 = 0;      // F(4): the max-health food's value
    bool withBase = true;
    const char* value;  // nullptr: the row is skipped
    const char* why;
  };
  // A row's text depends on its id's number format as well as its value. For id 3 a training of
  // 0.05 counts as 5 points and joins the base of 5 to give 10.0; for id 12 the food value passed
  // in is already multiplied by its level, 10 * 2 = 20.
  const Case cases[] = {
      {1, 0, 0, true, "1.0", "attack power without card or upgrade"},
      {2, 0, 0, true, "1.0", "attack speed likewise"},
      {17, 0, 0, true, "1.00", "coin gain with two decimals"},
      {19, 0, 0, true, "0.0", "material gain: its product of exactly 1 shows as 0"},
      {11, 0, 0, true, "0.0", "regeneration"},
      {23, 0, 0, true, "0", "bag count, an integer"},
      {3, 0.05, 0, true, "10.0", "critical chance: training 0.05 and a base of 5"},
      {12, 0, 20, true, "120", "maximum health: a food of 10 at level 2 on a base of 100"},
      {7, 0, 0, true, "125", "explosion radius in the default float text"},
      {4, 0, 0, true, "150.0", "critical damage from the base"},
      {5, 0, 0, true, "3.0", "attack range: the radius times a factor of 100/100"},
      {22, 0, 0, true, "0", "luck"},
      {9, 0, 0, true, nullptr, "an id without a formula"},
      {21, 0, 0, true, nullptr, "another"},
      {3, 0.05, 0, false, nullptr, "critical chance without the character's base row"},
  };
  for (const Case& c : cases) {
    PopupStates::Inputs in;
    // Without an upgrade a lookup answers 1 when m is true and 0 when it is false, the values that
    // leave a product or a sum unchanged. Only id 3 with m false carries the case's training.
    in.training = [&c](int32_t id, bool m) { return id == 3 && !m ? c.training3 : (m ? 1.0 : 0.0); };
    in.card = [](int32_t, bool m) { return m ? 1.0 : 0.0; };
    in.food = [&c](int32_t id) { return id == 4 ? c.food4 : 0.0; };
    in.player = c.withBase ? &base : nullptr;
    in.attackRadius = 3.0f;
    in.arrangeBase = 1.25f;
    const auto row = PopupStates::StatRow(c.k, in);
    if (c.value == nullptr) {
      EXPECT_FALSE(row.has_value()) << c.why;
    } else {
      // Must be an ASSERT, since the next line dereferences the optional.
      ASSERT_TRUE(row.has_value()) << c.why;
      EXPECT_EQ(row->value, c.value) << c.why;
    }
  }
  // Training, card and food stay at their defaults here, so these calls also need StatRow to
  // manage without them. The expected keys show that a text's number is not the row's id: 17 uses
  // text 5 and 3 uses text 2.
  PopupStates::Inputs none;
  none.player = &base;
  EXPECT_EQ(PopupStates::StatRow(17, none)->textKey, "str_labs_upgrade_desc_5");
  EXPECT_EQ(PopupStates::StatRow(3, none)->textKey, "str_labs_upgrade_desc_2");
}

// ---- the wave shop's roll ----

std::vector<FoodInfoData> Foods(const std::vector<std::pair<int32_t, int32_t>>& idAndGrade) {
  // Rows keep the order given, which the expected offers below depend on. In these tests grade 1
  // is a base food and grade 2 a special one.
  std::vector<FoodInfoData> rows;
  for (auto [id, grade] : idAndGrade) {
    FoodInfoData row;
    row.idx = id;
    row.grade = grade;
    row.max_lv = 3;
    rows.push_back(row);
  }
  return rows;
}

TEST(PopupWaveShopRoll, OffersTwoBaseFoodsAndOneSpecialNeverRepeatingTheLastRollOrAMaxedFood) {
  const auto rows = Foods({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {11, 2}, {12, 2}, {13, 2}});
  for (int seed = 0; seed < 40; ++seed) {
    int calls = 0;
    // A repeatable draw that stays within 0 to count - 1. For seed 2 the first call with a count
    // of 5 gives 14 % 5 = 4, and the next starts from 17. The call counter carries over into the
    // second roll, so the two rolls do not replay the same numbers.
    auto draw = [&](int32_t count) { return (seed * 7 + calls++ * 3) % count; };
    const auto first = PopupWaveShop::RollOffer(rows, {}, {}, draw);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_NE(first[0], first[1]);
    EXPECT_LE(first[0], 5);
    EXPECT_LE(first[1], 5);
    EXPECT_GE(first[2], 11) << "the third card is the special food";
    // The first roll used two of five base foods and one of three special ones, so three and two
    // are left to choose from.
    const auto next = PopupWaveShop::RollOffer(rows, first, {}, draw);
    for (int32_t food : next) {
      EXPECT_EQ(std::count(first.begin(), first.end(), food), 0) << "seed " << seed << ": " << food << " again";
    }
  }
  struct Case {
    std::vector<int32_t> previous, maxed;
    std::vector<int32_t> offer;
    const char* why;
  };
  // Taking index 0 picks the first food still allowed, which makes each offer below predictable.
  auto first = [](int32_t) { return 0; };
  // Previous and maxed foods are both struck out before drawing. In the first case that leaves 4
  // and 5 of the base foods and 12 and 13 of the special ones, and index 0 takes 12. When too few
  // foods remain the offer gets shorter; it is not padded with a placeholder id.
  const Case cases[] = {
      {{1, 2, 11}, {3}, {4, 5, 12}, "two base foods left: both, in table order"},
      {{1, 2, 11}, {3, 4}, {5, 12}, "one left: one base card"},
      {{}, {1, 2, 3, 4, 5, 11, 12, 13}, {}, "everything at its top level: every card empty"},
      {{11, 12}, {13}, {1, 2}, "no special food left"},
  };
  for (const Case& c : cases) EXPECT_EQ(PopupWaveShop::RollOffer(rows, c.previous, c.maxed, first), c.offer) << c.why;
}

// ---- widgets in the game's screens ----

class BagScreenWidgetsTest : public test::BagScreenWorld {
 protected:
  void SetUp() override {
    BagScreenWorld::SetUp();
    // Has to be added before BuildScreen. Four base and two special foods are just enough for a
    // reroll to fill all three cards without repeating the last offer.
    extraTables.push_back({"FoodInfo",
                           "idx,grade,max_lv,image,format,value,name,description,desc_state\n"
                           "1,1,5,Food_01,+{0},10,n1,d1,s1\n2,1,5,Food_02,+{0}%,3,n2,d2,s2\n"
                           "3,1,5,Food_03,+{0}%,15,n3,d3,s3\n4,1,5,Food_04,+{0}%,10,n4,d4,s4\n"
                           "11,2,3,Food_11,{0}%,10,n11,d11,s11\n12,2,3,Food_12,{0}%,2,n12,d12,s12\n"});
    BuildScreen();
  }
  // Leaves out cards whose inner object is hidden, which is how a bought card looks, so the result
  // can be shorter than the card list.
  std::vector<int32_t> Offered(PopupWaveShop* shop) {
    std::vector<int32_t> offered;
    for (const auto& card : shop->WaveShopComponentList) {
      if (card->InnerObj->activeSelf()) offered.push_back(card->FoodIdx);
    }
    return offered;
  }
  // The result is null if the open callback has not run within the three frames.
  PopupWaveShop* OpenShop() {
    PopupWaveShop* shop = nullptr;
    ui->OpenUI<PopupWaveShop>([&shop](PopupWaveShop* s) {
      s->Init();
      shop = s;
    });
    Frames(3);
    return shop;
  }
};

TEST_F(BagScreenWidgetsTest, TheSpeedSelectorStopsAtTheTrainingAllowanceAndTheLastStep) {
  struct Case {
    int upgradeLevel;  // 0: not bought
    int rightPresses;
    const char* text;
    float speed;
  };
  // Level 1 allows no step up and level 4 allows three, so six presses at level 4 stop at x2.00.
  // The text has one decimal until a step is really taken; blocked presses leave Init's x1.0 in
  // place.
  const Case cases[] = {{0, 3, "x1.0", 1.0f}, {1, 3, "x1.0", 1.0f}, {4, 6, "x2.00", 2.0f}, {10, 9, "x3.00", 3.0f}};
  for (const Case& c : cases) {
    if (c.upgradeLevel > 0) {
      // Drops the training of the previous case, so that only this level counts. The case without
      // training comes first, while the list holds none.
      mode().WorkShopBuffList().clear();
      OwnTraining(MergeInventorySpeedComponent::kInGameSpeedUp, c.upgradeLevel);
    }
    mode().StageData().StageIdx = 3;
    mode().InGameData().CurInGameSpeedCount = 0;
    // The step is static and outlives the screen, so it is reset along with the step stored in the
    // run.
    MergeInventorySpeedComponent::count = 0;
    ASSERT_NE(Open(), nullptr);
    MergeInventorySpeedComponent* speed = screen->InventorySpeed.Get();
    ASSERT_TRUE(speed->gameObject()->activeSelf()) << "shown from stage 3";
    for (int i = 0; i < c.rightPresses; ++i) speed->RightBtn->onClick.Invoke();
    EXPECT_EQ(speed->SpeedText->text, c.text) << "training level " << c.upgradeLevel;
    EXPECT_FLOAT_EQ(root->Get<GameSpeedSystem>()->InitGameSpeedValue.Value(), c.speed);
    // Ten presses are more than the nine steps the largest case can have climbed.
    for (int i = 0; i < 10; ++i) speed->LeftBtn->onClick.Invoke();
    EXPECT_EQ(MergeInventorySpeedComponent::count, 0) << "the left button stops at the first step";
  }
  // The static step is back at 0 after the loop, so x1.5 can only come from the stored step. The
  // training of the last case is still owned.
  mode().InGameData().CurInGameSpeedCount = 1;
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(screen->InventorySpeed->SpeedText->text, "x1.5") << "Init shows the stored step with one decimal";
  EXPECT_FLOAT_EQ(root->Get<GameSpeedSystem>()->CurGameSpeedValue.Value(), 1.5f);
  mode().StageData().StageIdx = 2;
  ASSERT_NE(Open(), nullptr);
  EXPECT_FALSE(screen->InventorySpeed->gameObject()->activeSelf()) << "hidden before stage 3";
}

TEST_F(BagScreenWidgetsTest, TheStatSheetPausesTheGameRestoresTheChosenSpeedAndListsTheRunsFoods) {
  GameSpeedSystem* speed = root->Get<GameSpeedSystem>();
  // The first value is the player's chosen speed, the second the one the game runs at. Using 1.5
  // tells a restored choice from a plain reset to 1.
  speed->InitGameSpeedValue.SetValue(1.5f);
  speed->CurGameSpeedValue.SetValue(1.5f);
  mode().StageData().IsStartBattle.SetValue(true);
  PopupStates* sheet = nullptr;
  ui->OpenUI<PopupStates>([&sheet](PopupStates* s) {
    s->Init();
    sheet = s;
  });
  Frames(3);
  ASSERT_NE(sheet, nullptr);
  EXPECT_FLOAT_EQ(speed->CurGameSpeedValue.Value(), 0.0f) << "the game is paused while the sheet shows";
  EXPECT_TRUE(sheet->FoodRoot->activeSelf());
  EXPECT_TRUE(sheet->NoneFoodObj->activeSelf()) << "a run without food shows the placeholder";
  // Gives a readable text instead of failing when the row is missing, so the expectation's message
  // shows what went wrong.
  const auto rowText = [sheet](int32_t k) {
    for (const auto& r : sheet->BuffValueList) {
      if (r->TrainingIdx == k) return r->BuffText->text;
    }
    return std::string("no row");
  };
  EXPECT_NE(rowText(17).find("1.00"), std::string::npos) << rowText(17);
  sheet->Hide();
  Frames(2);
  EXPECT_FLOAT_EQ(speed->CurGameSpeedValue.Value(), 1.5f) << "the speed chosen on the bag screen, not 1";

  mode().FoodDataGroup().AddFoodData(1);
  mode().FoodDataGroup().AddFoodData(11);
  // The callback does not store the pointer again: the checks below count on the UI system showing
  // the same sheet object as before.
  ui->OpenUI<PopupStates>([](PopupStates* s) { s->Init(); });
  Frames(3);
  EXPECT_FALSE(sheet->NoneFoodObj->activeSelf());
  int shown = 0;
  // Counts active rows only, because the cache may also hold hidden ones kept for reuse.
  for (const auto& row : sheet->CachedComponents) shown += row->gameObject()->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 2);
  sheet->Hide();
  Frames(2);

  mode().StageData().IsStartBattle.SetValue(false);
  ui->OpenUI<PopupStates>([](PopupStates* s) { s->Init(); });
  Frames(3);
  EXPECT_FALSE(sheet->FoodRoot->activeSelf()) << "outside a battle the food area is hidden";
  EXPECT_EQ(sheet->CachedComponents.size(), 2u) << "rows are reused, never destroyed";
}

TEST_F(BagScreenWidgetsTest, TheWaveShopSellsRerollsForGemsAndReportsTheVisit) {
  // The balances are chosen for the whole sequence. Rerolls cost 5, then 10, then 15 gems: 20
  // becomes 15, then 5, and the third cannot be paid. The money covers one special food: 100 - 60
  // = 40.
  SetMoney(100);
  store->Cash.SetValue(20);
  PopupWaveShop* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  std::vector<int32_t> offer = Offered(shop);
  ASSERT_EQ(offer.size(), 3u);
  EXPECT_EQ(shop->ReRollPirceText->text, "5");
  EXPECT_EQ(shop->WaveShopComponentList[2]->FoodPriceText->text, "60") << "a special food costs twice food_price";
  EXPECT_EQ(shop->WaveShopComponentList[0]->FoodPriceText->text, "30");

  shop->ReRollBtn->onClick.Invoke();
  EXPECT_EQ(store->Cash.Value(), 15);
  EXPECT_EQ(shop->ReRollPirceText->text, "10");
  for (int32_t food : Offered(shop)) EXPECT_EQ(std::count(offer.begin(), offer.end(), food), 0) << food;
  shop->ReRollBtn->onClick.Invoke();
  EXPECT_EQ(store->Cash.Value(), 5);
  shop->ReRollBtn->onClick.Invoke();  // 15 gems asked, 5 held
  EXPECT_EQ(store->Cash.Value(), 5) << "too few gems: nothing happens";

  WaveShopComponent* special = shop->WaveShopComponentList[2].Get();
  // Read before the purchase, for comparison with the id reported when the shop closes.
  const int32_t bought = special->FoodIdx;
  special->BuyBtn->onClick.Invoke();
  EXPECT_EQ(Money(), engine::BigInteger(40));
  EXPECT_FALSE(special->InnerObj->activeSelf()) << "a bought card stays empty";
  EXPECT_TRUE(mode().InGameData().IsStart) << "a purchase records the run snapshot";
  // The purchase and the rerolls may have left events; only what leaving the shop sends is of
  // interest.
  analytics.events.clear();
  shop->StartBtn->onClick.Invoke();
  Frames(2);
  const auto shops = analytics.Named("m_cat_shop");
  ASSERT_EQ(shops.size(), 1u);
  std::vector<std::string> keys;
  for (const QvParameter& p : shops[0]->params) keys.push_back(p.key + "=" + std::to_string(p.value));
  // Compares order as well as content. A purchase sets type to 1 and adds a food entry as the
  // fourth parameter; the visit below, without one, has three and a type of 0.
  EXPECT_EQ(keys, (std::vector<std::string>{"stage=1", "idx=1", "type=1", "food1=" + std::to_string(bought)}));

  analytics.events.clear();
  shop = OpenShop();
  shop->StartBtn->onClick.Invoke();
  Frames(2);
  ASSERT_EQ(analytics.Named("m_cat_shop").size(), 1u);
  EXPECT_EQ(analytics.Named("m_cat_shop")[0]->params.size(), 3u) << "a visit without purchases: type 0 only";
  EXPECT_EQ(analytics.Named("m_cat_shop")[0]->params[2].value, 0);
}

// A button whose press would change nothing cannot be pressed (and the engine draws it so): the speed
// arrows at their ends and the wave shop's reroll without the gems for it.
TEST_F(BagScreenWidgetsTest, ButtonsThatWouldDoNothingAreNotInteractable) {
  OwnTraining(MergeInventorySpeedComponent::kInGameSpeedUp, 4);  // three steps up allowed
  mode().StageData().StageIdx = 3;
  mode().InGameData().CurInGameSpeedCount = 0;
  MergeInventorySpeedComponent::count = 0;
  ASSERT_NE(Open(), nullptr);
  MergeInventorySpeedComponent* speed = screen->InventorySpeed.Get();
  struct Step {
    int rightPresses;
    bool left, right;
  };
  // Presses add up over the rows: 0, then 1, then 2 more make step 3, the last that level 4
  // allows. Step 1 is the only row with both directions open.
  const Step steps[] = {{0, false, true}, {1, true, true}, {2, true, false}};
  for (const Step& s : steps) {
    for (int i = 0; i < s.rightPresses; ++i) speed->RightBtn->onClick.Invoke();
    SCOPED_TRACE("step " + std::to_string(MergeInventorySpeedComponent::count));
    EXPECT_EQ(speed->LeftBtn->interactable, s.left);
    EXPECT_EQ(speed->RightBtn->interactable, s.right);
  }
  speed->LeftBtn->onClick.Invoke();
  EXPECT_TRUE(speed->RightBtn->interactable) << "one step down, up is possible again";

  store->Cash.SetValue(7);
  PopupWaveShop* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  EXPECT_TRUE(shop->ReRollBtn->interactable) << "5 gems asked, 7 held";
  shop->ReRollBtn->onClick.Invoke();
  EXPECT_EQ(store->Cash.Value(), 2);
  EXPECT_FALSE(shop->ReRollBtn->interactable) << "10 gems asked, 2 held";
  // No frame runs and no button is pressed before the check, so the button has to follow the
  // balance itself.
  store->Cash.SetValue(10);
  EXPECT_TRUE(shop->ReRollBtn->interactable) << "gems that arrive while the shop is open count";
}

}  // namespace
}  // namespace Quorvane

namespace Quorvane {
namespace {

TEST_F(BagScreenWidgetsTest, TheWeaponInformationShowsTheLevelAndItsNeighbours) {
  struct Case {
    int weapon, level;
    const char* damage;
    bool before, after;
    const char* why;
  };
  // Weapon 1 is shown at both ends of its levels and weapon 11 in the middle, so each neighbour
  // picture is seen both shown and hidden.
  const Case cases[] = {
      {1, 1, "10", false, true, "a level-1 weapon has no previous level"},
      {1, 3, "10", true, false, "a top-level weapon has no next level"},
      {11, 2, "10", true, true, "with two values the second is the damage"},
  };
  for (const Case& c : cases) {
    // Starts as null in each case, so the assertion below proves that this opening ran its
    // callback.
    PopupWeaponInfo* popup = nullptr;
    ui->OpenUI<PopupWeaponInfo>([&popup, c](PopupWeaponInfo* p) {
      p->Set(c.weapon, c.level);
      popup = p;
    });
    Frames(2);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->DamageText->text, c.damage) << c.why;
    EXPECT_EQ(popup->BeforeObj.ImageObj->activeSelf(), c.before) << c.why;
    EXPECT_EQ(popup->AfterObj.ImageObj->activeSelf(), c.after) << c.why;
    EXPECT_EQ(popup->WeaponSpeedText->text, "1s");
    popup->Hide();
    Frames(2);
  }
}

TEST_F(BagScreenWidgetsTest, TheAdPiecePopupGrantsOnlyAfterAnEarnedAd) {
  // The failed ad comes first and leaves the popup open, so the second pass also shows that Set
  // works on a popup already showing, with the new callback being the one that runs.
  for (bool earns : {false, true}) {
    ads.earns = earns;
    int granted = 0;
    PopupAddItem* popup = nullptr;
    ui->OpenUI<PopupAddItem>([&popup, &granted](PopupAddItem* p) {
      p->Set(2, 1, [&granted] { ++granted; });
      popup = p;
    });
    Frames(2);
    ASSERT_NE(popup, nullptr);
    popup->AdBtn->onClick.Invoke();
    Frames(2);
    EXPECT_EQ(granted, earns ? 1 : 0);
    EXPECT_EQ(popup->gameObject()->activeSelf(), !earns) << "a failed ad leaves the popup open";
  }
  EXPECT_EQ(ads.asked.back(), ProjectUtility::AdRewardType::WeaponAdd);
}

TEST_F(BagScreenWidgetsTest, ClosingTheMergeTutorialReportsTheStartOfPlay) {
  bool closed = false;
  // Opens the tutorial through the interface the battle uses, which also covers the bag's
  // registration of it.
  BattleServices::Get().Service<IBagScreens>().OpenTutorialInGameMerge([&closed] { closed = true; });
  Frames(2);
  auto* tutorial = ui->GetUI<PopupTutorialInGameMerge>();
  ASSERT_NE(tutorial, nullptr);
  // Cleared after opening, so the one event expected below must come from closing.
  analytics.events.clear();
  tutorial->closeBtn->onClick.Invoke();
  Frames(2);
  EXPECT_EQ(analytics.Names(), std::vector<std::string>{"m_start"});
  EXPECT_TRUE(closed);
}

}  // namespace
}  // namespace Quorvane

namespace Quorvane {
namespace {

// Only the rewarded-ad answer can be switched; the tests set it for each case before the popup is
// opened.
class NoAdsShop final : public IShopService {
 public:
  bool InterNoAds() override { return false; }
  bool RewardNoAds() override { return owned; }
  bool owned = false;
};

TEST_F(BagScreenWidgetsTest, TheBagExpansionRunsItsActionOnlyAfterAnEarnedAdAndReportsItUnlessAdsAreRemoved) {
  NoAdsShop shop;
  // The container is given the address of a local object, so it has to be withdrawn before the
  // test returns.
  RootServices::Get().Register<IShopService>(&shop);
  struct Case {
    bool earns, noAds;
    int actions;
    std::vector<std::string> events;
  };
  // The action depends on the ad result alone, the events also on the shop. With ads removed, an
  // earned result still runs the action once but reports nothing; otherwise the reward event comes
  // before the bag event.
  const Case cases[] = {{false, false, 0, {}}, {true, false, 1, {"m_ads_reward", "m_ads_bag"}}, {true, true, 1, {}}};
  for (const Case& c : cases) {
    ads.earns = c.earns;
    shop.owned = c.noAds;
    int actions = 0;
    PopupBagExpand* popup = nullptr;
    ui->OpenUI<PopupBagExpand>([&popup, &actions](PopupBagExpand* p) {
      p->Init([&actions] { ++actions; });
      popup = p;
    });
    Frames(2);
    ASSERT_NE(popup, nullptr);
    analytics.events.clear();
    popup->AdBtn->onClick.Invoke();
    Frames(2);
    EXPECT_EQ(actions, c.actions);
    EXPECT_EQ(analytics.Names(), c.events);
    // Holds for the failed ad too, unlike the piece popup, which stays open then.
    EXPECT_FALSE(popup->gameObject()->activeSelf()) << "the popup hides at once";
  }
  RootServices::Get().Withdraw<IShopService>(&shop);
}

TEST_F(BagScreenWidgetsTest, TheWaveNavigatorAndTheSpeedBoostButtonFollowTheRun) {
  engine::GameObject* object = engine::GameObject::Create("Navigator");
  auto* navigator = object->AddComponent<InGameUpgradeNavigatorComponent>();
  auto* text = engine::GameObject::Create("WaveText")->AddComponent<engine::Text>();
  navigator->WaveText = text;
  struct Case {
    int32_t lastWave, wave;
    const char* shown;
  };
  // A last wave of 0 gets no special treatment and is shown as it is, "3/0".
  const Case cases[] = {{10, 0, "0/10"}, {10, 5, "5/10"}, {0, 3, "3/0"}};
  for (const Case& c : cases) {
    // Set before Init, so that the text is built with this case's last wave.
    navigator->LastWave = c.lastWave;
    navigator->Init();
    // The text is compared without running a frame, so it must be updated by the property's change
    // itself.
    mode().StageData().WaveIdxProperty.SetValue(c.wave);
    EXPECT_EQ(text->text, c.shown);
  }

  auto* boost = engine::GameObject::Create("Boost")->AddComponent<GameSpeedComponent>();
  engine::GameObject* adObj = engine::GameObject::Create("Ad");
  engine::GameObject* freeObj = engine::GameObject::Create("Free");
  // Begins with the opposite of the expected state, so the first tap has to switch both objects.
  adObj->SetActive(false);
  boost->AdObj = adObj;
  boost->FreeObj = freeObj;
  GameSpeedSystem* speed = root->Get<GameSpeedSystem>();
  boost->OnClickGameSpeed();
  const int32_t started = speed->RemainGameSpeedTime.Value();
  EXPECT_GT(started, 0) << "the first tap starts the boost";
  EXPECT_TRUE(adObj->activeSelf());
  EXPECT_FALSE(freeObj->activeSelf());
  // A distinct remaining time for a boost already running: a second tap that restarted or extended
  // it would change the 5.
  speed->RemainGameSpeedTime.SetValue(5);
  boost->OnClickGameSpeed();
  EXPECT_EQ(speed->RemainGameSpeedTime.Value(), 5) << "later taps do nothing";
}

}  // namespace
}  // namespace Quorvane
