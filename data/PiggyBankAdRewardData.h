#pragma once
// The gem bank: its level (the BankInfo key) and the gems stored in it, both record cells (write the
// cell, the plain integer follows).

#include <cstdint>

#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subscription.h"

namespace Quorvane {

class BankInfo;

class PiggyBankAdRewardData final {
 public:
  PiggyBankAdRewardData() {
    cells_.Add(RewardValueProperty.Subscribe([this](const int32_t& v) { RewardValue = v; }));
    cells_.Add(LevelProperty.Subscribe([this](const int32_t& v) { Level = v; }));
  }
  PiggyBankAdRewardData(const PiggyBankAdRewardData&) = delete;
  PiggyBankAdRewardData& operator=(const PiggyBankAdRewardData&) = delete;

  int32_t RewardValue = 0;
  engine::ReactiveProperty<int32_t> RewardValueProperty{0};
  int32_t Level = 1;
  engine::ReactiveProperty<int32_t> LevelProperty{1};

  // Adds gems up to the level's gem_max (BankInfo of the loaded tables): a full bank takes nothing, and a
  // bank holding more than its level stores (a level lowered by a table change) keeps what it holds.
  void AddGemCount(int32_t addcount);
  void AddGemCount(int32_t addcount, const BankInfo* banks);

 private:
  engine::SubscriptionBag cells_;
};

}  // namespace Quorvane
