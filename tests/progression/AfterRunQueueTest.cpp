// What follows a run end in the lobby: the tutorials, the store-review request and the package offer, one
// after the other, and the package choice with its sales, purchases and shown counters.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/IShopService.h"
#include "data/ILobbyScreens.h"
#include "data/ITrainingRoom.h"
#include "progression/AfterRunQueue.h"
#include "progression/IAfterRunPopups.h"
#include "progression/IShopOffers.h"
#include "progression/PackageOfferChoice.h"
#include "progression/ProgressionServices.h"
#include "tests/progression/ProgressionTestSupport.h"

namespace Quorvane {
namespace {

using Popup = IAfterRunPopups::PackagePopup;

// The store's popups: what opened, in order, and the close of the last one.
class OpenedPopups final : public IAfterRunPopups {
 public:
  // Opening only records the popup and keeps its callback, so the popup counts as open until the
  // test calls CloseLast.
  void OpenReview(std::function<void()> onClose) override {
    opened.push_back("review");
    close = std::move(onClose);
  }
  void OpenPackage(PackagePopup popup, std::function<void()> onClose) override {
    // The entry carries the enum's number, which keeps reviews and packages in one ordered list;
    // packages holds the typed values for exact checks.
    opened.push_back("package " + std::to_string(static_cast<int>(popup)));
    packages.push_back(popup);
    close = std::move(onClose);
  }
  void CloseLast() {
    // The stored callback is taken out before it runs, because it may open the next popup, which
    // stores its own callback in close. Clearing close after the call would lose that one. A
    // second CloseLast with nothing open does nothing.
    std::function<void()> c = std::exchange(close, nullptr);
    if (c) c();
  }
  std::vector<std::string> opened;
  std::vector<PackagePopup> packages;
  std::function<void()> close;
};

// The shop's offer rules as a test sets them; it records which rows were asked about.
class OfferRules final : public IShopOffers {
 public:
  std::string GetSalePackage(const std::string& id) const override {
    // A product without an entry answers with its own id, which is how the shop says that no sale
    // runs for it.
    auto it = sales.find(id);
    return it != sales.end() ? it->second : id;
  }
  bool IsPackageMainShow(const std::string& id) const override {
    // The question is recorded before it is answered, so asked also lists the rows that turned out
    // not to be due.
    asked.push_back(id);
    return due.count(id) > 0;
  }
  std::string GetReturnMainScreenPackage() const override { return fallback; }

  std::map<std::string, std::string> sales;
  std::set<std::string> due;
  std::string fallback;
  // Mutable because IsPackageMainShow is const in the interface and still has to record its calls.
  mutable std::vector<std::string> asked;
};

// One flag answers for both kinds of ads, so a player here owns the whole ad removal or none of
// it.
class AdRemoval final : public IShopService {
 public:
  bool InterNoAds() override { return owned; }
  bool RewardNoAds() override { return owned; }
  bool owned = false;
};

class LobbyTabs final : public ILobbyScreens {
 public:
  void TabOpenCheck(int32_t tab) override { checked.push_back(tab); }
  void RefreshStageBrowser(int32_t) override {}
  std::vector<int32_t> checked;
};

class TrainingUpgrades final : public ITrainingRoom {
 public:
  void LevelUpValue(int32_t idx) override { raised.push_back(idx); }
  std::vector<int32_t> raised;
};

// The tab index and upgrade index the queue is expected to pass on when it opens the training
// room.
constexpr int32_t kTrainingRoomTab = 3;
constexpr int32_t kSpeedUpUpgrade = 23;

class AfterRunQueueTest : public test::ProgressionSystemsWorld {
 protected:
  // The fakes are registered by address and are members of the fixture, so the services can reach
  // them for as long as a test runs.
  void SetUp() override {
    ProgressionSystemsWorld::SetUp();
    RootServices::Get().Register<ITutorial>(&tutorials);
    RootServices::Get().Register<IShopService>(&adRemoval);
    ProgressionServices::Get().Register<IAfterRunPopups>(&popups);
    ProgressionServices::Get().Register<IShopOffers>(&rules);
    DataServices::Get().Register<ILobbyScreens>(&tabs);
    DataServices::Get().Register<ITrainingRoom>(&training);
    // Stage 4 lies beyond the stage 3 gate of tutorial 4. Tests of a closed gate lower both values
    // before they call Start.
    stage().StageIdx = 4;  // every gate open
    stage().HighScoreWave = 1;
  }
  // Puts tutorials on the player's started list, which makes the queue pass over them. Keys are
  // appended, so a second call adds to the first.
  void Started(std::initializer_list<const char*> keys) {
    for (const char* key : keys) store->Tutorial.push_back(key);
  }
  // The package counter is kept per product id, unlike the counters read through Count, which have
  // no id.
  int32_t Shown(const std::string& id) const {
    return store->GetRecordCount(Config::RecordCountKeys::StagePackageShow, id);
  }
  int32_t Count(Config::RecordCountKeys key) const { return store->GetRecordCount(key); }

  test::FakeTutorial tutorials;
  AdRemoval adRemoval;
  OpenedPopups popups;
  OfferRules rules;
  LobbyTabs tabs;
  TrainingUpgrades training;
};

TEST_F(AfterRunQueueTest, APlayerWithEverythingSeenGetsTheLobbyAlone) {
  Started({"1", "2", "3", "4", "5"});
  // The review is held back by this counter alone. No rule is set either, so no row is due, the
  // fallback is empty and no package can follow.
  store->AddRecordCount(Config::RecordCountKeys::FirstReviewPopup, 1);
  AfterRunQueue::Start();
  EXPECT_TRUE(tutorials.started.empty());
  EXPECT_TRUE(popups.opened.empty());
  EXPECT_EQ(tutorials.onEnd, nullptr) << "nothing waits for a tutorial's end";
}

// With 1 and 2 started, the queue stops at tutorial 3. Its start brings the upgrade level, the
// speed count and the tab check at once, before the tutorial ends.
TEST_F(AfterRunQueueTest, TheTrainingRoomOpensOnceAndItsFollowUpComesWhenItsTutorialEnds) {
  Started({"1", "2"});
  AfterRunQueue::Start();
  EXPECT_EQ(Count(Config::RecordCountKeys::TrainingOpen), 1);
  EXPECT_EQ(training.raised, std::vector<int32_t>{kSpeedUpUpgrade}) << "the speed-up upgrade gains a level";
  EXPECT_EQ(mode().InGameData().CurInGameSpeedCount, 1);
  EXPECT_EQ(tutorials.started, std::vector<std::string>{"3"});
  EXPECT_EQ(tabs.checked, std::vector<int32_t>{kTrainingRoomTab});
  EXPECT_TRUE(popups.opened.empty()) << "the review waits for a run end after tutorial 3 was started";

  tutorials.EndActive();
  EXPECT_EQ(tutorials.started, (std::vector<std::string>{"3", "4"})) << "tutorial 4 follows at stage 3 and beyond";
  // Tutorial 5 has not been started either, yet ending tutorial 4 does not bring it: the follow-up
  // belongs to the end of tutorial 3 only.
  tutorials.EndActive();
  EXPECT_EQ(tutorials.started.size(), 2u) << "the queue passes one tutorial end only";
}

TEST_F(AfterRunQueueTest, BelowStageThreeTheTrainingRoomEndsTheQueue) {
  Started({"1", "2"});
  // Tutorial 3 still starts at stage 2; only the follow-up, tutorial 4, is gated by the stage.
  stage().StageIdx = 2;
  stage().HighScoreWave = 0;
  AfterRunQueue::Start();
  EXPECT_EQ(tutorials.started, std::vector<std::string>{"3"});
  tutorials.EndActive();
  EXPECT_EQ(tutorials.started, std::vector<std::string>{"3"});
}

TEST_F(AfterRunQueueTest, TheJourneyTutorialsEndCarriesTheQueueToTheTrainingRoomAndNoFurther) {
  // Tutorials 1, 3 and 4 are left to start. Here 3 is reached through the end of 1, so its own end
  // carries nothing on, although stage 4 would allow tutorial 4.
  Started({"2", "5"});
  // A due offer makes the last two checks meaningful: it would open and be counted if the queue
  // ran on.
  rules.due = {product::kStarter};
  AfterRunQueue::Start();
  EXPECT_EQ(tutorials.started, std::vector<std::string>{"1"});
  tutorials.EndActive();
  EXPECT_EQ(tutorials.started, (std::vector<std::string>{"1", "3"}));
  tutorials.EndActive();
  EXPECT_EQ(tutorials.started, (std::vector<std::string>{"1", "3"})) << "the queue ends after tutorial 3";
  EXPECT_TRUE(popups.opened.empty());
  EXPECT_EQ(Shown(product::kStarter), 0) << "an offer the queue never reached is not counted as shown";
}

TEST_F(AfterRunQueueTest, TheStoreReviewComesOnceInAPlayersLife) {
  Started({"1", "2", "3"});
  AfterRunQueue::Start();
  EXPECT_EQ(popups.opened, std::vector<std::string>{"review"});
  // The counter is already raised while the review is still open, so a player who leaves without
  // closing it is not asked again.
  EXPECT_EQ(Count(Config::RecordCountKeys::FirstReviewPopup), 1);
  popups.CloseLast();
  AfterRunQueue::Start();
  EXPECT_EQ(popups.opened.size(), 1u) << "no second review request";
}

TEST_F(AfterRunQueueTest, TheOfferOpensAfterTheReviewAndIsCountedWhenItOpens) {
  Started({"1", "2", "3", "5"});
  rules.due = {product::kStarter};
  AfterRunQueue::Start();
  EXPECT_EQ(popups.opened, std::vector<std::string>{"review"});
  EXPECT_EQ(Shown(product::kStarter), 0) << "not shown yet";
  // Closing the review runs the callback the queue handed to OpenReview, and that leads on to the
  // package offer.
  popups.CloseLast();
  EXPECT_EQ(popups.packages, std::vector<Popup>{Popup::PackageBottleCapX2});
  EXPECT_EQ(Shown(product::kStarter), 1);
}

TEST_F(AfterRunQueueTest, AnOfferWithoutAPopupOpensNothingAndIsNotCounted) {
  Started({"1", "2", "3", "4", "5"});
  store->AddRecordCount(Config::RecordCountKeys::FirstReviewPopup, 1);
  // No row is due and no sale runs, so the choice falls through to the fallback, a product for
  // which PopupFor has no popup.
  rules.fallback = product::kHighPriceSale;
  AfterRunQueue::Start();
  EXPECT_TRUE(popups.opened.empty());
  EXPECT_EQ(Shown(product::kHighPriceSale), 0);
}

// Asks the choice directly, without the queue. No popup opens on this path, so the shown counters
// must stay as the test set them.
class PackageChoiceTest : public AfterRunQueueTest {
 protected:
  std::optional<PackageOffer> Choose() {
    return PackageOfferChoice::Choose(PackageOfferChoice::TableRows(), *store, adRemoval.owned, rules);
  }
  void Buy(const char* id) { store->BuyInappIds.Add(id); }
};

// The cases fix the precedence: the weapon sale, then the no-ads sale, then the first due row in
// table order, then the shop's fallback.
TEST_F(PackageChoiceTest, TheRulesChooseInTheirOrder) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    std::string product;  // "" for no offer
    std::string counted;  // the counter the opening raises
  };
  const Case cases[] = {
      {"the no-ads sale, never shown, beats a due row",
       [this] {
         // A sale shows as a GetSalePackage answer that differs from the id asked. The offer names
         // the base product, while the counter to raise is that of the sale.
         rules.sales[product::kNoAds] = product::kNoAdsSale;
         rules.due = {product::kStarter};
       },
       product::kNoAds, product::kNoAdsSale},
      {"a shown no-ads sale is not offered again",
       [this] {
         rules.sales[product::kNoAds] = product::kNoAdsSale;
         // The count sits under the sale's id, not the base product's, and a count of 1 is enough
         // to pass the choice on to the due row.
         store->AddRecordCount(Config::RecordCountKeys::StagePackageShow, 1, product::kNoAdsSale);
         rules.due = {product::kStarter};
       },
       product::kStarter, product::kStarter},
      {"the weapon sale replaces the no-ads sale",
       [this] {
         rules.sales[product::kNoAds] = product::kNoAdsSale;
         // Both sales run at once. Unlike the no-ads sale, the weapon sale is counted under the
         // base product's id.
         rules.sales[product::kHighPriceWeapon] = product::kHighPriceSale;
       },
       product::kHighPriceWeapon, product::kHighPriceWeapon},
      {"with both weapon packages bought the weapon sale is out",
       [this] {
         // With the sale ruled out there is no due row and no fallback left, so the result is no
         // offer at all.
         Buy(product::kHighPriceWeapon);
         Buy(product::kHighPriceSale);
         rules.sales[product::kHighPriceWeapon] = product::kHighPriceSale;
       },
       "", ""},
      {"the first due row in table order",
       [this] {
         // Listed against the table's order on purpose of the check: the answer has to come from
         // the order of the rows, not from that of this set.
         rules.due = {product::kLowPriceWeapon, product::kStarter};
       },
       product::kStarter, product::kStarter},
      {"a bought row is skipped",
       [this] {
         Buy(product::kStarter);
         rules.due = {product::kLowPriceWeapon, product::kStarter};
       },
       product::kLowPriceWeapon, product::kLowPriceWeapon},
      {"no due row: the shop's fallback, counted by nobody", [this] { rules.fallback = product::kPro; }, product::kPro,
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from empty rules, purchases and counters. Without the clearing, the no-ads
    // sale count set by the second case would still read 1 in the later ones.
    rules = OfferRules{};
    store->BuyInappIds.Clear();
    store->RecordCount.clear();
    c.arrange();
    const std::optional<PackageOffer> offer = Choose();
    EXPECT_EQ(offer ? offer->productId : "", c.product);
    EXPECT_EQ(offer ? offer->shownCounter : "", c.counted);
    // The name is a plain pointer, so it is compared through std::string to match the text. Only
    // that case puts a count in beforehand, hence 1 there and 0 elsewhere.
    EXPECT_EQ(Shown(product::kNoAdsSale), c.name == std::string("a shown no-ads sale is not offered again") ? 1 : 0)
        << "choosing counts nothing";
  }
}

TEST_F(PackageChoiceTest, BoughtRowsAndTheAdRemovalOwnersNoAdsRowsAreNeverAskedAbout) {
  Buy(product::kStarter);
  adRemoval.owned = true;
  rules.sales[product::kNoAds] = product::kNoAdsSale;
  // Nothing is due, so no row ends the search early, and the fallback still gives an offer to
  // check at the end.
  rules.fallback = product::kPro;
  const std::optional<PackageOffer> offer = Choose();
  for (const std::string& id : rules.asked) {
    EXPECT_NE(id, product::kStarter) << "a bought row is not counted as a candidate";
    EXPECT_NE(id, product::kNoAds) << "an ad-removal owner is never offered the no-ads products";
  }
  ASSERT_TRUE(offer.has_value());
  EXPECT_NE(offer->productId, product::kNoAds);
}

TEST_F(PackageChoiceTest, EveryOfferedProductHasItsPopup) {
  // An empty optional marks a product that has no popup; the queue opens nothing for it.
  const std::pair<const char*, std::optional<Popup>> cases[] = {
      {product::kNoAds, Popup::PremiumNoAds},
      {product::kHighPriceWeapon, Popup::PackageWeaponLegend},
      {product::kLowPriceWeapon, Popup::PackageWeaponEpic},
      {product::kInterNoAds, Popup::PackageInterNoAds},
      {product::kStarter, Popup::PackageBottleCapX2},
      {product::kPro, Popup::PackageBottleCapX3},
      {product::kNoAdsCurrency, std::nullopt},
      {product::kHighPriceSale, std::nullopt},
  };
  for (const auto& [id, popup] : cases) EXPECT_EQ(PackageOfferChoice::PopupFor(id), popup) << id;
}

}  // namespace
}  // namespace Quorvane
