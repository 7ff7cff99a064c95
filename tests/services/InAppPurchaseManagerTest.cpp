// The store adapter: its catalogue, its start-up against the local store, and the restore of owned
// purchases into the bought list and the shop's entitlements.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/CsvDocument.h"
#include "data/UserDataSystem.h"
#include "engine/assets/Assets.h"
#include "engine/objects/Engine.h"
#include "platform/LocalStorePurchasing.h"
#include "services/InAppPurchaseManager.h"
#include "services/ShopSystem.h"
#include "tests/support/TempAssets.h"

namespace Quorvane {
namespace {

using Result = IPurchaseManager::Result;

// Taken from the manager's own constants, so the tests compare against the same ids the restore
// uses.
constexpr const char* kNoAds = InAppPurchaseManager::Reward_NoAds_productID;
constexpr const char* kNoAdsSale = InAppPurchaseManager::Reward_NoAds_Sale_productID;
constexpr const char* kInterNoAds = InAppPurchaseManager::Inter_NoAds_productID;
constexpr const char* kInterNoAdsPackage = InAppPurchaseManager::Inter_NoAds_productID_Package;
constexpr const char* kPremiumPass = InAppPurchaseManager::MileStone_productIDM;
constexpr const char* kStarter = InAppPurchaseManager::Starter_Package;

// Copies the collection into a vector, so that a comparison covers content, order and count at
// once and a failure prints both lists.
std::vector<std::string> Ids(const engine::ReactiveCollection<std::string>& list) { return {list.begin(), list.end()}; }

// A manager over its own local store, recording into a player store and a shop of its own.
struct Rig {
  // Collects the results that arrive during the call. The callback refers to the local vector, so
  // use this only when the store answers within RestorePurchase, as it does once it is up.
  std::vector<Result> Restore() {
    std::vector<Result> results;
    manager.RestorePurchase([&results](Result r) { results.push_back(r); });
    return results;
  }

  // Declared before the manager, which holds a pointer to the store and hands out pointers to the
  // other two. Members are destroyed in reverse order, so the manager goes first; keep it last.
  platform::LocalStorePurchasing store;
  UserDataSystem userData;
  ShopSystem shop;
  InAppPurchaseManager manager{&store, [this] { return InAppPurchaseManager::Owner{&userData, &shop}; }};
};

class InAppPurchaseManagerTest : public ::testing::Test {
 protected:
  // Lets the store's answer to Init arrive: it does not come within the call but while frames are
  // stepped, and 3 are enough for the local store.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.StepFrame(0.016);
  }

  engine::Engine engine{engine::EngineOptions{"", 0}};
};

TEST_F(InAppPurchaseManagerTest, StartUpInitialisesTheStoreOnceWithTheAuthoredCatalogue) {
  Rig r;
  // Constructing the manager starts nothing; only Init followed by frames makes it ready.
  EXPECT_FALSE(r.manager.IsInitialized());
  r.manager.Init(nullptr);
  Frames(3);
  ASSERT_TRUE(r.manager.IsInitialized());
  for (const char* id : {kNoAds, kNoAdsSale, kInterNoAds, kInterNoAdsPackage, kPremiumPass, kStarter}) {
    const auto product = r.store.GetProduct(id);
    ASSERT_TRUE(product.has_value()) << id << " should be in the store's catalogue";
    EXPECT_EQ(product->type, platform::ProductType::NonConsumable) << id << " is owned once bought";
  }
}

TEST_F(InAppPurchaseManagerTest, EveryProductIdOfTheShopTablesIsInTheCatalogue) {
  std::set<std::string> catalogue;
  // ReadCatalogue is static and reads through the current engine's assets, so no manager or store
  // is needed here.
  for (const auto& product : InAppPurchaseManager::ReadCatalogue()) catalogue.insert(product.id);
  const std::filesystem::path tables = engine.assets().root() / "tables";
  for (const char* table : {"ShopProduct", "ShopCurrency", "BankInfo", "ShopProductPopup"}) {
    SCOPED_TRACE(table);
    std::vector<std::string> errors;
    const auto doc = CsvDocument::Read(tables / (std::string(table) + ".csv"), table, errors);
    ASSERT_TRUE(doc.has_value()) << (errors.empty() ? "" : errors.front());
    const auto& header = doc->header();
    const auto column = std::find(header.begin(), header.end(), "product_id");
    ASSERT_NE(column, header.end());
    // The position is looked up by name for each table, since product_id need not be in the same
    // column in all four.
    const size_t at = static_cast<size_t>(column - header.begin());
    for (const CsvRecord& row : doc->records()) {
      // Stops at a row too short to hold the column, before the cell is indexed past its end.
      ASSERT_GT(row.cells.size(), at);
      if (row.cells[at].empty()) continue;  // bought with gems, not in the store
      EXPECT_TRUE(catalogue.contains(row.cells[at]))
          << row.cells[at] << " (line " << row.line << ") could never be bought: the store does not know it";
    }
  }
}

TEST_F(InAppPurchaseManagerTest, ABrokenCatalogueEntryIsLeftOutAndTheRestStands) {
  struct Case {
    const char* name;
    const char* json;
    std::vector<std::string> ids;
  };
  // In the first case good_one appears twice with different types and must come out once. The
  // empty id, the missing or unknown type and the bare number are dropped one by one, without
  // ending the read. A file of the wrong shape gives an empty catalogue.
  const Case cases[] = {
      {"broken entries among good ones",
       R"({"products": [
          {"id": "good_one", "type": "NonConsumable"},
          {"id": "", "type": "NonConsumable"},
          {"id": "no_type"},
          {"id": "bad_type", "type": "Forever"},
          {"id": "good_one", "type": "Consumable"},
          42,
          {"id": "good_two", "type": "Consumable"}]})",
       {"good_one", "good_two"}},
      {"no products list", R"({"items": []})", {}},
      {"not an object", R"([1, 2])", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::test::TempDir dir;
    dir.Write("settings/product_catalog.json", c.json);
    // Created after the fixture's engine and rooted in the temporary directory, so ReadCatalogue
    // reads the file just written. The directory is declared first and so outlives this engine.
    engine::Engine other{engine::EngineOptions{dir.str(), 0}};
    std::vector<std::string> ids;
    for (const auto& p : InAppPurchaseManager::ReadCatalogue()) ids.push_back(p.id);
    EXPECT_EQ(ids, c.ids);
  }
}

TEST_F(InAppPurchaseManagerTest, ARestoreBeforeTheStoreIsUpFailsAtOnceAndRecordsNothing) {
  struct Case {
    const char* name;
    bool init;
    bool storeRefuses;
    int frames;
  };
  // Three ways of not being ready: Init never called, Init called with no frame stepped since, and
  // Init answered with a failure.
  const Case cases[] = {
      {"never started", false, false, 3},
      {"store has not answered yet", true, false, 0},
      {"store refused to start", true, true, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig r;
    // The store does hold a purchase, so the failure below comes from the store not being up and
    // not from having nothing to restore.
    r.store.SetOwned(kNoAds);
    // Set before Init, because it applies to the next start only.
    if (c.storeRefuses) r.store.FailNextInitialize(platform::StoreInitFailure::PurchasingUnavailable);
    if (c.init) r.manager.Init(nullptr);
    Frames(c.frames);
    std::vector<Result> results;
    r.manager.RestorePurchase([&results](Result result) { results.push_back(result); });
    EXPECT_EQ(results, std::vector<Result>{Result::Failed}) << "the caller's spinner must go at once";
    // In the second case the store comes up during these frames. The failed restore must not be
    // taken up again then: no second result, no recorded purchase and no flag.
    Frames(3);
    EXPECT_EQ(results.size(), 1u) << "one result per restore";
    EXPECT_EQ(r.userData.BuyInappIds.Count(), 0u);
    EXPECT_FALSE(r.shop.RewardNoAds.Value());
    r.manager.RestorePurchase(nullptr);  // no completion given: nothing to call
  }
}

TEST_F(InAppPurchaseManagerTest, ARestoreAddsEachOwnedProductOnceAndSetsItsEntitlement) {
  struct Case {
    const char* name;
    std::vector<std::string> inStore;       // receipts the store holds
    std::vector<std::string> boughtBefore;  // the player's list before the restore
    Result result;
    std::vector<std::string> boughtAfter;
    bool rewardNoAds, interNoAds, premiumPass;
  };
  // Success means that a restorable product was found, not that something was added. Flags are set
  // only along with a new entry, so the product already in the list succeeds and leaves them
  // false. Either ad removal sets both ad flags, while the interstitial ones set only InterNoAds.
  // When both prices are owned, the sale id alone is recorded.
  const Case cases[] = {
      {"nothing owned", {}, {}, Result::Failed, {}, false, false, false},
      {"ad removal", {kNoAds}, {}, Result::Success, {kNoAds}, true, true, false},
      {"ad removal on sale", {kNoAdsSale}, {}, Result::Success, {kNoAdsSale}, true, true, false},
      {"both prices: the sale is recorded", {kNoAds, kNoAdsSale}, {}, Result::Success, {kNoAdsSale}, true, true, false},
      {"interstitial removals",
       {kInterNoAds, kInterNoAdsPackage},
       {},
       Result::Success,
       {kInterNoAds, kInterNoAdsPackage},
       false,
       true,
       false},
      {"premium pass", {kPremiumPass}, {}, Result::Success, {kPremiumPass}, false, false, true},
      {"already in the list: restored, nothing added",
       {kNoAds},
       {kNoAds},
       Result::Success,
       {kNoAds},
       false,
       false,
       false},
      {"a package that is not restored", {kStarter}, {}, Result::Failed, {}, false, false, false},
      {"a consumable holds no receipt", {"dunecrawl_gem_1"}, {}, Result::Failed, {}, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig r;
    for (const std::string& id : c.inStore) r.store.SetOwned(id);
    for (const std::string& id : c.boughtBefore) r.userData.BuyInappIds.Add(id);
    r.manager.Init(nullptr);
    Frames(3);
    ASSERT_TRUE(r.manager.IsInitialized());

    // The second round starts with the list the first one filled. Result, list and flags must all
    // stay the same, which shows that restoring twice adds no duplicate.
    for (int round = 1; round <= 2; ++round) {
      SCOPED_TRACE(round == 1 ? "first restore" : "restored again");
      EXPECT_EQ(r.Restore(), std::vector<Result>{c.result}) << "the local store's receipts are read at once";
      EXPECT_EQ(Ids(r.userData.BuyInappIds), c.boughtAfter);
      EXPECT_EQ(r.shop.RewardNoAds.Value(), c.rewardNoAds);
      EXPECT_EQ(r.shop.InterNoAds.Value(), c.interNoAds);
      EXPECT_EQ(r.shop.MileStonePremiumPass.Value(), c.premiumPass);
    }
  }
}

TEST_F(InAppPurchaseManagerTest, WithoutPlayerDataTheRestoreFailsRatherThanLoseWhatItFound) {
  platform::LocalStorePurchasing store;
  // The owner has neither player data nor a shop, so there is nowhere to record a found purchase.
  InAppPurchaseManager purchases{&store, [] { return InAppPurchaseManager::Owner{}; }};
  store.SetOwned(kNoAds);
  purchases.Init(nullptr);
  // The store is up and owns a product by now, so the missing owner is the only reason left for
  // the result to be Failed.
  Frames(3);
  std::vector<Result> results;
  purchases.RestorePurchase([&results](Result result) { results.push_back(result); });
  EXPECT_EQ(results, std::vector<Result>{Result::Failed});
}

TEST(ShopSystemEntitlements, TheFlagsFollowTheBoughtList) {
  struct Case {
    std::vector<std::string> bought;
    bool rewardNoAds, interNoAds, starter, pro, premiumPass;
  };
  // The interstitial package removes only interstitials, while both ad removals set both flags.
  // The last case holds three products at once, to show that each sets its own flag and leaves the
  // ad flags alone.
  const Case cases[] = {
      {{}, false, false, false, false, false},
      {{kNoAdsSale}, true, true, false, false, false},
      {{kNoAds}, true, true, false, false, false},
      {{kInterNoAdsPackage}, false, true, false, false, false},
      {{kStarter, InAppPurchaseManager::Pro_Package, kPremiumPass}, false, false, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bought.empty() ? "nothing bought" : c.bought.front());
    engine::ReactiveCollection<std::string> bought;
    for (const std::string& id : c.bought) bought.Add(id);
    ShopSystem shop;
    shop.RewardNoAds.SetValue(true);  // a stale flag: the list decides
    // Rebuild has to clear as well as set: with an empty list the flag forced to true above must
    // come back false.
    shop.Rebuild(bought);
    EXPECT_EQ(shop.RewardNoAds.Value(), c.rewardNoAds);
    EXPECT_EQ(shop.InterNoAds.Value(), c.interNoAds);
    EXPECT_EQ(shop.StarterPackage.Value(), c.starter);
    EXPECT_EQ(shop.ProPackage.Value(), c.pro);
    EXPECT_EQ(shop.MileStonePremiumPass.Value(), c.premiumPass);
    // None of the lists above holds a product for this flag, so it stays false in every case.
    EXPECT_FALSE(shop.SpeedUpPackage.Value());
  }
}

}  // namespace
}  // namespace Quorvane
