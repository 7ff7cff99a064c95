#pragma once
// The store's side of what the currency bar and the reward fly effects read: the HUD mirrors and real
// amounts of UserDataSystem, the run's collected material, and the buffs behind the bar's multipliers (the
// skill cards and training room through IRunBuffs, the bought packages from the ShopProduct table). The
// store is looked up on every call, so the root's store, created after registration, is the one read.

#include <functional>

#include "core/IHudCurrencyData.h"

namespace Quorvane {

class UserDataSystem;

class HudCurrencyData final : public IHudCurrencyData {
 public:
  using StoreSource = std::function<UserDataSystem*()>;

  explicit HudCurrencyData(StoreSource store) : store_(std::move(store)) {}

  engine::ReactiveProperty<int32_t>* HUDCash() override;
  engine::ReactiveProperty<int32_t>* HUDPiggyBankCash() override;
  engine::ReactiveProperty<engine::BigInteger>* HUDMoney() override;
  engine::ReactiveProperty<engine::BigInteger>* HUDMineral() override;
  engine::ReactiveProperty<engine::BigInteger>* HUDCandy() override;
  void SyncHUDCurrency(int currencyID) override;
  engine::BigInteger Money() override;
  engine::BigInteger Material() override;
  int32_t Candy() override;
  engine::ReactiveProperty<int32_t>* InGameBoneReward() override;
  double CardBuff(int buffId) override;
  double TrainingValue(int upgradeId) override;
  // The package's buff_value while the player owns its product; 1 otherwise and for a missing row.
  double PackageBuff(Config::PackageType package) override;

 private:
  UserDataSystem* Store() const { return store_ ? store_() : nullptr; }
  StoreSource store_;
};

}  // namespace Quorvane
