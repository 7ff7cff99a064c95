#pragma once
// The game's adapter over the platform store. It knows the catalogue of store products (authored in
// assets/settings/product_catalog.json), initialises the store once at start-up, and restores the
// player's owned purchases on request: each restorable product the store holds a receipt for and the
// bought list lacks is added to that list, with its entitlement flag.
//
// It is initialised only once the store has reported so; a failed initialisation leaves it uninitialised
// for the rest of the process, and every restore then fails at once. Results reach the caller only as
// Result::Failed or Result::Success, exactly once per call; nothing is shown to the player here. The
// restore does not save: the ids it adds reach the save file with the next save.
//
// Store reports arrive on the main thread, possibly after this adapter has gone: they hold only a weak
// handle to its state.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/IPurchaseManager.h"
#include "platform/StorePurchasing.h"

namespace Quorvane {

class ShopSystem;
class UserDataSystem;

class InAppPurchaseManager final : public IPurchaseManager {
 public:
  static constexpr const char* Reward_NoAds_productID = "dunecrawl_100_noads";
  static constexpr const char* Inter_NoAds_productID = "dunecrawl_101_noads";
  static constexpr const char* Reward_NoAds_Sale_productID = "dunecrawl_102_noadssail";
  static constexpr const char* Inter_NoAds_productID_Package = "dunecrawl_1003_noadscurrency";
  static constexpr const char* Starter_Package = "dunecrawl_1000_starter";
  static constexpr const char* Pro_Package = "dunecrawl_1001_pro";
  static constexpr const char* MileStone_productIDM = "dunecrawl_2001_goldenpath";
  static constexpr const char* dunecrawl_1004_highpriceweapon = "dunecrawl_1004_highpriceweapon";
  static constexpr const char* dunecrawl_1004_highpriceweapon_Sale = "dunecrawl_1005_highpricesail";
  static constexpr const char* dunecrawl_1002_lowpriceweapon = "dunecrawl_1002_lowpriceweapon";

  // Where the restore writes: the bought list and the flags. The default reaches the game root's.
  struct Owner {
    UserDataSystem* userData = nullptr;
    ShopSystem* shop = nullptr;
  };
  using OwnerSource = std::function<Owner()>;

  // store: the platform's store, or null for the one of RootServices' platform at Init.
  explicit InAppPurchaseManager(platform::StorePurchasing* store = nullptr, OwnerSource owner = {});
  ~InAppPurchaseManager() override;
  InAppPurchaseManager(const InAppPurchaseManager&) = delete;
  InAppPurchaseManager& operator=(const InAppPurchaseManager&) = delete;

  // The boot's call: the cloud services first, with the store's initialisation as their continuation,
  // and the initialisation at once as well; whichever reaches the store first starts it.
  void Init(engine::GameObject* root) override;
  void InitGamingService(std::function<void()> action);
  void InitializePurchasing();
  bool IsInitialized() const;

  void RestorePurchase(std::function<void(Result)> onCompeleteAction) override;

  // The catalogue as authored; a broken entry is logged and left out. Empty when the file is unusable.
  static std::vector<platform::ProductDefinition> ReadCatalogue();

 private:
  struct State;

  platform::StorePurchasing* Store() const;
  Owner CurrentOwner() const;

  platform::StorePurchasing* store_;
  OwnerSource owner_;
  std::shared_ptr<State> state_;
};

}  // namespace Quorvane
