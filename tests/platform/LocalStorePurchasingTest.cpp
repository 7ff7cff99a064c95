/*
 * Exercises the local store from start-up through purchase to restore, with a listener that turns
 * each report into a string and collects order ids apart. Products can be looked up only after
 * initialisation has been reported, and that takes a frame. Purchases and restores are likewise
 * answered in the next frame, so each test makes its requests, steps the engine and compares the
 * list. Failures are scripted beforehand and hit the next matching request.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/Engine.h"
#include "platform/LocalStorePurchasing.h"

namespace platform {
namespace {

class LocalStorePurchasingTest : public ::testing::Test {
 protected:
  // Only fills the listener; the store gets it when a test calls Initialize, so a test can still
  // set prices, ownership or failures first.
  void SetUp() override {
    listener.initialized = [this] { reports.push_back("initialized"); };
    listener.initializeFailed = [this](StoreInitFailure r, const std::string&) {
      reports.push_back(std::string("initializeFailed ") + ToString(r));
    };
    listener.purchaseProcessed = [this](const std::string& id, const std::string& order) {
      reports.push_back("processed " + id);
      // Only a processed purchase adds an order id, so the number of ids equals the number of
      // successful reports.
      orders.push_back(order);
    };
    listener.purchaseFailed = [this](const std::string& id, PurchaseFailure r, const std::string&) {
      reports.push_back("failed " + id + " " + ToString(r));
    };
  }
  // Leaves the store initialised and the list empty, so the "initialized" entry does not appear in
  // what a test compares.
  void Open() {
    store.Initialize(catalogue, listener);
    engine.StepFrame(0.016);
    reports.clear();
  }

  engine::Engine engine;
  LocalStorePurchasing store;
  StoreListener listener;
  std::vector<ProductDefinition> catalogue = {{"dunecrawl_100_noads", ProductType::NonConsumable},
                                              {"dunecrawl_gem_pack_1", ProductType::Consumable},
                                              {"dunecrawl_2001_goldenpath", ProductType::NonConsumable}};
  std::vector<std::string> reports;
  std::vector<std::string> orders;
};

TEST_F(LocalStorePurchasingTest, ProductsAreKnownOnlyOnceTheStoreReportsItselfInitialised) {
  // Set before initialisation, yet present on the product afterwards. A product without a scripted
  // price falls back to USD.
  store.SetPrice("dunecrawl_100_noads", "4,99 €", 4.99, "EUR");
  store.Initialize(catalogue, listener);
  EXPECT_FALSE(store.GetProduct("dunecrawl_100_noads"));
  engine.StepFrame(0.016);
  EXPECT_EQ(reports, std::vector<std::string>{"initialized"});
  auto noAds = store.GetProduct("dunecrawl_100_noads");
  ASSERT_TRUE(noAds);
  EXPECT_EQ(noAds->localizedPriceString, "4,99 €");
  EXPECT_DOUBLE_EQ(noAds->localizedPrice, 4.99);
  EXPECT_EQ(noAds->isoCurrencyCode, "EUR");
  EXPECT_FALSE(noAds->hasReceipt);
  EXPECT_EQ(store.GetProduct("dunecrawl_gem_pack_1")->isoCurrencyCode, "USD");
  EXPECT_FALSE(store.GetProduct("not_in_catalogue"));
}

TEST_F(LocalStorePurchasingTest, InitialisationFailsForAnEmptyCatalogueOrWhenScripted) {
  store.Initialize({}, listener);
  engine.StepFrame(0.016);
  // The same store is tried again after a failure: the first one comes from the empty catalogue,
  // the second from the script, although its catalogue is valid.
  store.FailNextInitialize(StoreInitFailure::AppNotKnown);
  store.Initialize(catalogue, listener);
  engine.StepFrame(0.016);
  EXPECT_EQ(reports,
            (std::vector<std::string>{"initializeFailed NoProductsAvailable", "initializeFailed AppNotKnown"}));
  EXPECT_FALSE(store.IsInitialized());
}

TEST_F(LocalStorePurchasingTest, PurchaseOutcomes) {
  struct Case {
    const char* name;
    bool initialised;
    std::function<void(LocalStorePurchasing&)> script;
    std::string product;
    std::string report;
    bool receipt;
  };
  const Case cases[] = {
      {"while initialisation is pending",
       false,
       {},
       "dunecrawl_100_noads",
       "failed dunecrawl_100_noads PurchasingUnavailable",
       false},
      {"non-consumable keeps its receipt", true, {}, "dunecrawl_100_noads", "processed dunecrawl_100_noads", true},
      {"consumable leaves no receipt", true, {}, "dunecrawl_gem_pack_1", "processed dunecrawl_gem_pack_1", false},
      {"unknown product", true, {}, "dunecrawl_999", "failed dunecrawl_999 ProductUnavailable", false},
      {"scripted cancel", true, [](LocalStorePurchasing& s) { s.FailNextPurchase(PurchaseFailure::UserCancelled); },
       "dunecrawl_100_noads", "failed dunecrawl_100_noads UserCancelled", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new store for each case, as ownership would carry over: the no-ads product is bought in
    // one case, and the later cancelled purchase expects it to have no receipt.
    LocalStorePurchasing fresh;
    reports.clear();
    fresh.Initialize(catalogue, listener);
    // The pending case skips this frame, so its purchase is made while initialisation is still
    // waiting to be reported.
    if (c.initialised) {
      engine.StepFrame(0.016);
      reports.clear();
    }
    // Most cases have no script, and calling an empty std::function would throw.
    if (c.script) c.script(fresh);
    fresh.Purchase(c.product);
    engine.StepFrame(0.016);
    ASSERT_FALSE(reports.empty());
    // Looks at the last report only: in the pending case the one frame delivers both "initialized"
    // and the failure, in that order.
    EXPECT_EQ(reports.back(), c.report);
    auto product = fresh.GetProduct(c.product);
    // An unknown product gives no result to look into; the test for it comes first and yields
    // false, which is what that case expects.
    EXPECT_EQ(product && product->hasReceipt, c.receipt);
  }
}

TEST_F(LocalStorePurchasingTest, OnePurchaseRunsAtATimeAndEachGetsItsOwnOrderId) {
  Open();
  store.Purchase("dunecrawl_100_noads");
  // Asked for before the first purchase has been reported, so it is refused and not queued. The
  // same request goes through after the frame.
  store.Purchase("dunecrawl_2001_goldenpath");
  engine.StepFrame(0.016);
  EXPECT_EQ(reports, (std::vector<std::string>{"processed dunecrawl_100_noads",
                                               "failed dunecrawl_2001_goldenpath ExistingPurchasePending"}));
  store.Purchase("dunecrawl_2001_goldenpath");
  engine.StepFrame(0.016);
  // Two ids from three requests, because the refused purchase got none.
  ASSERT_EQ(orders.size(), 2u);
  EXPECT_NE(orders[0], orders[1]);
}

TEST_F(LocalStorePurchasingTest, RestoreReportsEveryOwnedProductAgainThenEnds) {
  store.SetOwned("dunecrawl_2001_goldenpath");  // bought on an earlier install
  store.SetOwned("dunecrawl_gem_pack_1");       // a consumable is used up, never restored
  Open();
  store.Purchase("dunecrawl_100_noads");
  engine.StepFrame(0.016);
  reports.clear();
  store.RestoreTransactions([&](bool ok, const std::string&) { reports.push_back(ok ? "end ok" : "end failed"); });
  engine.StepFrame(0.016);
  // The products come in the catalogue's order, not in the order in which they became owned, and
  // the closing report follows the last of them.
  EXPECT_EQ(reports, (std::vector<std::string>{"processed dunecrawl_100_noads", "processed dunecrawl_2001_goldenpath",
                                               "end ok"}));
}

TEST_F(LocalStorePurchasingTest, RestoreBeforeInitialisationFails) {
  // Empty until the callback runs, so the test also fails if the restore is silently ignored and
  // not answered with false.
  std::optional<bool> ok;
  store.RestoreTransactions([&](bool success, const std::string&) { ok = success; });
  engine.StepFrame(0.016);
  EXPECT_EQ(ok, false);
}

}  // namespace
}  // namespace platform
