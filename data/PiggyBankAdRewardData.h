#pragma once
// The gem bank: its level (the BankInfo key) and the gems stored in it, both record cells (each value
// lives in its observable cell, the one to write; RewardValue() and Level() read it).

#include <cstdint>

#include "engine/reactive/ReactiveProperty.h"

namespace Quorvane {

class PiggyBankAdRewardData final {
 public:
  PiggyBankAdRewardData() = default;
  PiggyBankAdRewardData(const PiggyBankAdRewardData&) = delete;
  PiggyBankAdRewardData& operator=(const PiggyBankAdRewardData&) = delete;

  int32_t RewardValue() const { return RewardValueProperty.Value(); }
  int32_t Level() const { return LevelProperty.Value(); }

  engine::ReactiveProperty<int32_t> RewardValueProperty{0};
  engine::ReactiveProperty<int32_t> LevelProperty{1};

  // Adds gems up to the level's gem_max (BankInfo of the loaded tables): a full bank takes nothing, and a
  // bank holding more than its level stores (a level lowered by a table change) keeps what it holds.
  void AddGemCount(int32_t addcount);
};

}  // namespace Quorvane
