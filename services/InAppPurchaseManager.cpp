/*
 * Starts the platform store once and turns the receipts it holds into recorded purchases. Init
 * reaches InitializePurchasing along two paths, directly and after the gaming services report
 * success, and the flags in State let one of them through. The store's success report then opens
 * IsInitialized, without which RestorePurchase answers Failed. A restore checks the receipts of
 * the ad removals and the milestone pass, adds missing ids to the player's bought list, raises the
 * matching shop flags, saves if an id was added, and reports last.
 */
#include "services/InAppPurchaseManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "core/GameRoot.h"
#include "core/RootServices.h"
#include "data/UserDataSystem.h"
#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "platform/PlatformServices.h"
#include "services/ShopSystem.h"

namespace Quorvane {

using engine::Log;

namespace {

// The store of this build keeps receipts on the device, so a restore reads them at once.
constexpr const char* kPlatformName = "local";
constexpr const char* kEnvironment = "production";

// The match is exact and case-sensitive: "consumable" gives nullopt, and ReadCatalogue then leaves
// that product out instead of assuming a type.
std::optional<platform::ProductType> ParseType(const std::string& text) {
  if (text == "Consumable") return platform::ProductType::Consumable;
  if (text == "NonConsumable") return platform::ProductType::NonConsumable;
  if (text == "Subscription") return platform::ProductType::Subscription;
  return std::nullopt;
}

// Adds the id unless the list has it already; true when it was added.
bool AddOnce(UserDataSystem& userData, const std::string& productId) {
  if (ShopSystem::Owns(userData.BuyInappIds, productId)) return false;
  userData.BuyInappIds.Add(productId);
  return true;
}

}  // namespace

// state_ is the one lasting owner, so a weak_ptr to this struct expires with the manager. The
// callbacks use that to tell whether the manager is still there.
struct InAppPurchaseManager::State {
  bool requested = false;    // the store was asked to initialise; it is asked once per process
  bool initialized = false;  // the store reported success
};

InAppPurchaseManager::InAppPurchaseManager(platform::StorePurchasing* store, OwnerSource owner)
    : store_(store), owner_(std::move(owner)), state_(std::make_shared<State>()) {}

InAppPurchaseManager::~InAppPurchaseManager() = default;

// An injected store wins; otherwise the platform is looked up at each call, so one registered
// after construction is still found. Null means no platform, and callers must check for it.
platform::StorePurchasing* InAppPurchaseManager::Store() const {
  if (store_ != nullptr) return store_;
  platform::PlatformServices* p = RootServices::Get().platform;
  return p != nullptr ? &p->store() : nullptr;
}

// Without a source or a game root both pointers are null, which RestorePurchase answers with
// Failed.
InAppPurchaseManager::Owner InAppPurchaseManager::CurrentOwner() const {
  if (owner_) return owner_();
  const GameRoot* root = GameRoot::GetInstance();
  if (root == nullptr) return {};
  return {root->Get<UserDataSystem>(), root->Get<ShopSystem>()};
}

void InAppPurchaseManager::Init(engine::GameObject*) {
  std::weak_ptr<State> weak = state_;
  // The continuation uses this, so it first checks that the state still exists; a report arriving
  // after the manager's end does nothing.
  InitGamingService([this, weak] {
    if (weak.lock()) InitializePurchasing();
  });
  InitializePurchasing();
}

void InAppPurchaseManager::InitGamingService(std::function<void()> action) {
  platform::StorePurchasing* store = Store();
  if (store == nullptr) {
    Log::Warning("InitGamingService: no platform store; purchases stay unavailable");
    return;
  }
  // The action runs only on success. An error drops it, but Init does not depend on that, since it
  // also calls InitializePurchasing directly.
  store->StartServices(kEnvironment, [action = std::move(action)](const std::optional<std::string>& error) {
    if (error) {
      Log::Error("InitGamingService: {}", *error);
      return;
    }
    if (action) action();
  });
}

void InAppPurchaseManager::InitializePurchasing() {
  // A second call while the first answer is still on its way would initialise the store twice.
  if (IsInitialized() || state_->requested) return;
  platform::StorePurchasing* store = Store();
  if (store == nullptr) return;
  // Set before Initialize, so a second call made while the store is working is turned away. It
  // follows the null check: without a store the flag stays false and a later call can still try. A
  // failed initialisation leaves it true, which is what rules out a retry.
  state_->requested = true;
  Log::Info("InitializePurchasing: starting the store");
  std::weak_ptr<State> weak = state_;
  platform::StoreListener listener;
  listener.initialized = [weak] {
    std::shared_ptr<State> state = weak.lock();
    if (!state) return;
    Log::Info("OnInitialized : PASS");
    state->initialized = true;
  };
  listener.initializeFailed = [](platform::StoreInitFailure reason, const std::string& message) {
    // No retry: purchases stay unavailable for this process.
    Log::Warning("OnInitializeFailed InitializationFailureReason:{} {}", platform::ToString(reason), message);
  };
  store->Initialize(ReadCatalogue(), std::move(listener));
}

bool InAppPurchaseManager::IsInitialized() const {
  // The store itself is asked only after its success report has come in; from then on both answers
  // must agree.
  if (!state_->initialized) return false;
  const platform::StorePurchasing* store = Store();
  return store != nullptr && store->IsInitialized();
}

// Works entirely within the call, so the result is delivered before this returns. An empty
// onCompeleteAction is skipped.
void InAppPurchaseManager::RestorePurchase(std::function<void(Result)> onCompeleteAction) {
  auto deliver = [&onCompeleteAction](Result result) {
    if (onCompeleteAction) onCompeleteAction(result);
  };
  if (!IsInitialized()) {
    Log::Warning("RestorePurchases FAIL. Not initialized.");
    return deliver(Result::Failed);
  }
  Log::Info("Start Recovery:{}", kPlatformName);
  const Owner owner = CurrentOwner();
  if (owner.userData == nullptr) {
    // Nothing could be recorded: a success here would lose the purchases at the next start.
    Log::Warning("RestorePurchases FAIL. No player data to record the purchases in.");
    return deliver(Result::Failed);
  }
  UserDataSystem& userData = *owner.userData;
  // Store() cannot be null here: IsInitialized has just returned true, which needs a store.
  platform::StorePurchasing& store = *Store();
  auto hasReceipt = [&store](const char* productId) {
    const std::optional<platform::StoreProduct> product = store.GetProduct(productId);
    return product && product->hasReceipt;
  };
  // Takes the flag as a member pointer. A missing shop skips just the flag; the id is still
  // recorded in the bought list.
  auto set = [shop = owner.shop](engine::ReactiveProperty<bool> ShopSystem::*flag) {
    if (shop != nullptr) (shop->*flag).SetValue(true);
  };

  bool restored = false;
  bool added = false;
  // The ad removal at either price; the sale product wins when both are held.
  const char* noAds = nullptr;
  if (hasReceipt(Reward_NoAds_productID)) noAds = Reward_NoAds_productID;
  if (hasReceipt(Reward_NoAds_Sale_productID)) noAds = Reward_NoAds_Sale_productID;
  if (noAds != nullptr) {
    // Tests the regular id even when noAds is the sale one. With receipts for both and an empty
    // list, the sale id alone is added. With the sale id already listed, AddOnce returns false and
    // causes no save, but both flags are set again.
    if (!ShopSystem::Owns(userData.BuyInappIds, Reward_NoAds_productID)) {
      added |= AddOnce(userData, noAds);
      set(&ShopSystem::RewardNoAds);
      set(&ShopSystem::InterNoAds);
    }
    // Outside the ownership test on purpose: a receipt counts as restored even when the list
    // already had the product, so repeating a restore still reports Success.
    restored = true;
  }
  // Two separate products grant the same flag. Each is recorded under its own id, so holding both
  // adds two entries.
  for (const char* interNoAds : {Inter_NoAds_productID, Inter_NoAds_productID_Package}) {
    if (!hasReceipt(interNoAds)) continue;
    if (!ShopSystem::Owns(userData.BuyInappIds, interNoAds)) {
      added |= AddOnce(userData, interNoAds);
      set(&ShopSystem::InterNoAds);
    }
    restored = true;
  }
  if (hasReceipt(MileStone_productIDM)) {
    if (!ShopSystem::Owns(userData.BuyInappIds, MileStone_productIDM)) {
      added |= AddOnce(userData, MileStone_productIDM);
      set(&ShopSystem::MileStonePremiumPass);
    }
    restored = true;
  }
  // What the player paid for is on disk before the screen says so.
  if (added) userData.Save(true);
  deliver(restored ? Result::Success : Result::Failed);
}

std::vector<platform::ProductDefinition> InAppPurchaseManager::ReadCatalogue() {
  auto& assets = engine::Engine::Current().assets();
  const auto file = assets.PathOf("settings", "product_catalog", ".json");
  const engine::Assets::Json json = assets.ReadJson(file);  // logs a missing or broken file itself
  std::vector<platform::ProductDefinition> catalogue;
  if (json == nullptr) return catalogue;
  // A root that is not an object must not be searched for a key, so it gets end() and is caught by
  // the test below.
  const auto products = json->is_object() ? json->find("products") : json->end();
  if (!json->is_object() || products == json->end() || !products->is_array()) {
    Log::Error("InAppPurchaseManager: {} has no \"products\" list; the store knows no product", file.string());
    return catalogue;
  }
  std::set<std::string> seen;
  for (size_t i = 0; i < products->size(); ++i) {
    const nlohmann::json& item = (*products)[i];
    const auto id = item.is_object() ? item.find("id") : item.end();
    const auto type = item.is_object() ? item.find("type") : item.end();
    std::optional<platform::ProductType> parsed;
    if (type != item.end() && type->is_string()) parsed = ParseType(type->get<std::string>());
    // The order of the tests matters: id is compared with end() before it is dereferenced, and its
    // type is checked before get, which throws on a non-text value.
    if (id == item.end() || !id->is_string() || id->get<std::string>().empty() || !parsed) {
      Log::Error(
          "InAppPurchaseManager: {} product {}: needs a text \"id\" and a \"type\" of Consumable, NonConsumable or "
          "Subscription; left out",
          file.string(), i);
      continue;
    }
    // Ids enter the set only after the entry passed the checks above. A broken entry therefore
    // does not claim its id, and a later valid one with the same id is accepted.
    if (!seen.insert(id->get<std::string>()).second) {
      Log::Error("InAppPurchaseManager: {} product {}: \"{}\" is listed twice; the first stands", file.string(), i,
                 id->get<std::string>());
      continue;
    }
    catalogue.push_back({id->get<std::string>(), *parsed});
  }
  return catalogue;
}

}  // namespace Quorvane
