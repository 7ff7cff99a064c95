#pragma once
// What the currency bar and the reward fly effects read and synchronise of the player-data store, which
// lives in a higher library: the HUD mirrors the counters follow, the real amounts of the active container,
// the run's collected material and the buffs behind the bar's two reward multipliers. The data library
// registers its implementation in RootServices at start-up.
//
// Neutral default: every mirror pointer is null, amounts are 0 and multipliers 1.

#include <cstdint>

#include "core/Config.h"
#include "engine/bigint/BigInteger.h"
#include "engine/reactive/ReactiveProperty.h"

namespace Quorvane {

class IHudCurrencyData {
 public:
  virtual ~IHudCurrencyData() = default;

  // The mirrors: they change only when synchronised.
  virtual engine::ReactiveProperty<int32_t>* HUDCash() = 0;
  virtual engine::ReactiveProperty<int32_t>* HUDPiggyBankCash() = 0;
  virtual engine::ReactiveProperty<engine::BigInteger>* HUDMoney() = 0;
  virtual engine::ReactiveProperty<engine::BigInteger>* HUDMineral() = 0;
  virtual engine::ReactiveProperty<engine::BigInteger>* HUDCandy() = 0;
  // Copies the real amount of a currency (a Config::CurrencyID) into its mirror.
  virtual void SyncHUDCurrency(int currencyID) = 0;

  // The real amounts of the active container, read afresh.
  virtual engine::BigInteger Money() = 0;
  virtual engine::BigInteger Material() = 0;
  virtual int32_t Candy() = 0;
  // The material collected in the current run, of the active container.
  virtual engine::ReactiveProperty<int32_t>* InGameBoneReward() = 0;

  // Multipliers (1 when missing): the equipped skill cards' buff, the training room's value, and a bought
  // package's lasting buff.
  virtual double CardBuff(int buffId) = 0;
  virtual double TrainingValue(int upgradeId) = 0;
  virtual double PackageBuff(Config::PackageType package) = 0;
};

}  // namespace Quorvane
