#include "data/PiggyBankAdRewardData.h"

#include <algorithm>

#include "data/Rows.h"
#include "data/tables/BankInfoData.h"
#include "engine/log/Log.h"

namespace Quorvane {

void PiggyBankAdRewardData::AddGemCount(int32_t addcount) {
  if (addcount <= 0) return;
  const BankInfoData* row = Rows::Bank(Level());
  if (row == nullptr) {
    engine::Log::Warning(
        "PiggyBankAdRewardData: the gem bank is at level {}, which has no BankInfo row; {} gems not added", Level(),
        addcount);
    return;
  }
  if (RewardValue() >= row->gem_max) return;
  // 64-bit sum: a large amount is capped at gem_max instead of wrapping below it.
  const int64_t sum = static_cast<int64_t>(RewardValue()) + addcount;
  RewardValueProperty.SetValue(static_cast<int32_t>(std::min<int64_t>(sum, row->gem_max)));
}

}  // namespace Quorvane
