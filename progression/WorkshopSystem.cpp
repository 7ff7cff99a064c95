/*
 * Levels, values and prices the training room's upgrades. Levels live in the active player's
 * WorkShopBuffList, where a missing record stands for level 1; the TrainingInfo rows, reached
 * through Row, supply values and costs. MineralCoast prices the step up from a given level, and
 * WorkShopMaterialConsumption adds the same prices up again for levels already bought, so a
 * changed formula also changes what counts as spent. Create has to run before speed prices are
 * asked, as it loads their constants.
 */
#include "progression/WorkshopSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Config.h"
#include "data/BuffFormulas.h"
#include "data/IUserDataMode.h"
#include "data/Rows.h"
#include "data/WorkShopUnlockData.h"
#include "data/tables/TrainingInfoData.h"
#include "engine/log/Log.h"
#include "progression/DefineReader.h"

namespace Quorvane {

namespace {
constexpr int32_t kInt32Max = std::numeric_limits<int32_t>::max();
constexpr int32_t kInt32Min = std::numeric_limits<int32_t>::min();
constexpr int32_t kSpeedUpgrade = static_cast<int32_t>(Config::WorkShopIdx::InGameSpeedUp);

// GetDisplayBuffValue multiplies these upgrades by 100, so a stored 0.05 is shown as 5.
bool ShownAsPercent(int32_t upgradeidx) {
  return upgradeidx == static_cast<int32_t>(Config::WorkShopIdx::CriticalHitChance) ||
         upgradeidx == static_cast<int32_t>(Config::WorkShopIdx::CriticalHitDamage);
}

// Truncation toward zero; a value past the 32-bit range (infinity included) is held at its nearest end
// instead of the undefined conversion, and NaN reads 0. clamped says whether it had to be held.
int32_t TruncateToInt32(float value, bool& clamped) {
  // Starts true so that each early return below reports a held value; only the normal conversion
  // clears it.
  clamped = true;
  if (std::isnan(value)) return 0;
  // A float cannot hold 2147483647 exactly, so the test uses 2147483648, the first value out of
  // range. The lower limit is exact in a float and still converts, hence the strict comparison on
  // the next line.
  if (value >= 2147483648.0f) return kInt32Max;
  if (value < -2147483648.0f) return kInt32Min;
  clamped = false;
  return static_cast<int32_t>(value);
}

// A 32-bit price quantity computed exactly, held inside the 32-bit range rather than wrapped.
engine::BigInteger HoldIn32Bits(const engine::BigInteger& value, int32_t upgradeidx, int32_t level) {
  if (value > engine::BigInteger(kInt32Max)) {
    engine::Log::Warning(
        "WorkshopSystem: the price of upgrade {} at level {} ({}) is past the 32-bit range; it is "
        "held at {}",
        upgradeidx, level, value.ToString(), kInt32Max);
    return engine::BigInteger(kInt32Max);
  }
  if (value < engine::BigInteger(kInt32Min)) {
    engine::Log::Warning(
        "WorkshopSystem: the price of upgrade {} at level {} ({}) is past the 32-bit range; it is "
        "held at {}",
        upgradeidx, level, value.ToString(), kInt32Min);
    return engine::BigInteger(kInt32Min);
  }
  return value;
}

// No price is negative: buying must never pay the player.
engine::BigInteger NotNegative(const engine::BigInteger& price, int32_t upgradeidx, int32_t level) {
  if (price.Sign() >= 0) return price;
  engine::Log::Warning(
      "WorkshopSystem: the price of upgrade {} at level {} comes out negative ({}); check its "
      "TrainingInfo row and the speed_cost constants. It costs 0",
      upgradeidx, level, price.ToString());
  return engine::BigInteger(0);
}
}  // namespace

void WorkshopSystem::Create() {
  if (IUserDataMode* mode = player_.Mode()) {
    auto& unlocks = mode->WorkShopUnlockData();
    // Only an empty list is filled, so saved unlock progress survives another Create. The starting
    // order 1 adds nothing in WorkShopMaterialConsumption.
    if (unlocks.empty()) {
      for (WorkShopType tab : {WorkShopType::Attack, WorkShopType::Defense, WorkShopType::Util}) {
        unlocks.emplace_back(static_cast<int32_t>(tab), 1);
      }
    }
  }
  const DefineReader define;
  speed_cost_ = define.Int("speed_cost");
  speed_cost_increase_ = define.Int("speed_cost_increase");
}

const TrainingInfoData* WorkshopSystem::Row(int32_t upgradeidx) const {
  // Value and price queries all come through here, so the flag limits the error to one report per
  // object instead of one per query.
  if (Rows::Trainings().empty() && !reportedNoTable_) {
    reportedNoTable_ = true;
    engine::Log::Error(
        "WorkshopSystem: the TrainingInfo table is not loaded or has no rows; every upgrade reads as not "
        "bought and costs 0");
  }
  return Rows::Training(upgradeidx);
}

double WorkshopSystem::GetBuffValue(int32_t upgradeidx, bool ismulti) const {
  // The value that changes nothing: 1.0 for a factor, 0.0 for an addend. It is returned for an
  // upgrade that was never bought as well as for one without a row.
  const double neutral = ismulti ? 1.0 : 0.0;
  const std::optional<WorkShopData> record = FindWorkShopBuffData(upgradeidx);
  const TrainingInfoData* row = Row(upgradeidx);
  if (!record || row == nullptr) return neutral;
  return TrainingBuffAt(*row, record->Level);
}

// Takes the level from the caller and never reads the player's record, so it can show levels not
// yet bought. With base_value 1000, add_value 50 and level 3 the result is 1.0 + 2 * 50 / 1000 =
// 1.1.
double WorkshopSystem::GetDisplayBuffValue(int32_t upgradeidx, int32_t level) const {
  const TrainingInfoData* row = Row(upgradeidx);
  if (row == nullptr) return 0.0;
  // Unlike the bought value, the level's share is divided after the product: (level - 1) * add / 1000.
  const float base = static_cast<float>(row->base_value) / 1000.0f;
  // Widened to 64 bits first, so subtracting 1 cannot overflow even at the lowest level value.
  const float levels = static_cast<float>(static_cast<int64_t>(level) - 1);
  const float value = base + levels * static_cast<float>(row->add_value) / 1000.0f;
  const double shown = static_cast<double>(value);
  if (ShownAsPercent(upgradeidx)) return shown * 100.0;
  // The speed upgrade shows the speed it unlocks, a quarter step above its value once bought.
  if (upgradeidx == kSpeedUpgrade) return level >= 2 ? shown + 0.25 : shown;
  return shown;
}

// Returns a copy of the record, so changing the result does not change the saved level;
// LevelUpValue searches the list itself for that reason.
std::optional<WorkShopData> WorkshopSystem::FindWorkShopBuffData(int32_t upgradeidx) const {
  const IUserDataMode* mode = player_.Mode();
  if (mode == nullptr) return std::nullopt;
  for (const WorkShopData& record : mode->WorkShopBuffList()) {
    if (record.UpgradeIdx == upgradeidx) return record;
  }
  return std::nullopt;
}

// Only raises the level. It takes no payment, does not consult max_level and requests no save, so
// these remain with the caller.
void WorkshopSystem::LevelUpValue(int32_t upgradeidx) {
  IUserDataMode* mode = player_.Mode();
  if (mode == nullptr) return;
  auto& records = mode->WorkShopBuffList();
  auto it = std::find_if(records.begin(), records.end(),
                         [upgradeidx](const WorkShopData& r) { return r.UpgradeIdx == upgradeidx; });
  if (it == records.end()) {
    // No record means level 1, so the first raise stores level 2.
    records.emplace_back(upgradeidx, 2);
    return;
  }
  // Incrementing past the 32-bit maximum would be undefined, so the level stops here.
  if (it->Level == kInt32Max) {
    engine::Log::Warning("WorkshopSystem: upgrade {} is already at level {}; it stays there", upgradeidx, it->Level);
    return;
  }
  ++it->Level;
}

// The price is speed_cost times speed_cost_increase to the power level - 1. With 100 and 3, levels
// 1, 2 and 3 cost 100, 300 and 900.
engine::BigInteger WorkshopSystem::SpeedCost(int32_t level) const {
  if (level <= 1) return NotNegative(engine::BigInteger(speed_cost_), kSpeedUpgrade, level);
  // The growth is computed in float, which rounds whole numbers above 16777216. Moving to double
  // could therefore change high-level prices.
  const float growth = std::pow(static_cast<float>(speed_cost_increase_), static_cast<float>(level - 1));
  bool clamped = false;
  const int32_t factor = TruncateToInt32(growth, clamped);
  if (clamped) {
    engine::Log::Warning(
        "WorkshopSystem: the speed upgrade's price growth {}^{} is past the 32-bit range; it is "
        "held at {}",
        speed_cost_increase_, level - 1, factor);
  }
  // A growth factor inside the range can still give a product outside it, so the product is held
  // separately.
  const engine::BigInteger price =
      HoldIn32Bits(engine::BigInteger(speed_cost_) * engine::BigInteger(factor), kSpeedUpgrade, level);
  return NotNegative(price, kSpeedUpgrade, level);
}

engine::BigInteger WorkshopSystem::UpgradeCost(const TrainingInfoData& row, int32_t level) {
  // Widened before adding 1, so the highest 32-bit level does not overflow; increase_cost is
  // widened before its subtraction for the same reason.
  const engine::BigInteger next = engine::BigInteger(static_cast<int64_t>(level) + 1);
  // With base_cost 10, decrease_cost 4, increase_cost 12 and level 1 this is 2 * 2 * 10 * 4 * 2 =
  // 320, a price of 4. An increase_cost of 9 makes the last factor -1 and the product -160, which
  // NotNegative turns into a price of 0.
  const engine::BigInteger product = next * next * engine::BigInteger(row.base_cost) *
                                     engine::BigInteger(row.decrease_cost) *
                                     engine::BigInteger(static_cast<int64_t>(row.increase_cost) - 10);
  // The product is held before the division, so no price exceeds 2147483647 / 80, which is
  // 26843545. Dividing first would let larger prices through.
  const engine::BigInteger price = HoldIn32Bits(product, row.upgrade_idx, level) / engine::BigInteger(80);
  return NotNegative(price, row.upgrade_idx, level);
}

// The level is the one being left, not the one reached. The speed upgrade also needs a row,
// although SpeedCost reads none of its fields; without one it costs 0.
engine::BigInteger WorkshopSystem::MineralCoast(int32_t upgradeidx, int32_t level) const {
  const TrainingInfoData* row = Row(upgradeidx);
  if (row == nullptr) return engine::BigInteger(0);
  return upgradeidx == kSpeedUpgrade ? SpeedCost(level) : UpgradeCost(*row, level);
}

engine::BigInteger WorkshopSystem::WorkShopMaterialConsumption() const {
  engine::BigInteger total(0);
  const IUserDataMode* mode = player_.Mode();
  if (mode == nullptr) return total;
  for (const WorkShopData& record : mode->WorkShopBuffList()) {
    const TrainingInfoData* row = Row(record.UpgradeIdx);
    if (row == nullptr) continue;  // an upgrade without a row costs nothing
    // A record at level 4 has paid the prices of levels 1, 2 and 3, since each price belongs to
    // the level being left. For the speed upgrade only 2 and 3 count.
    int64_t lastBought = static_cast<int64_t>(record.Level) - 1;
    // Levels above the upgrade's highest were never sold; a damaged save must not make this count them all.
    const int64_t highestBought = std::max<int64_t>(row->max_level, 1) - 1;
    if (lastBought > highestBought) {
      engine::Log::Warning(
          "WorkshopSystem: upgrade {} is saved at level {}, above its highest level {}; only the "
          "levels up to it are counted as spent",
          record.UpgradeIdx, record.Level, row->max_level);
      lastBought = highestBought;
    }
    for (int64_t level = 1; level <= lastBought; ++level) {
      // The first speed level is granted free when the training room opens.
      if (record.UpgradeIdx == kSpeedUpgrade && level == 1) continue;
      total += MineralCoast(record.UpgradeIdx, static_cast<int32_t>(level));
    }
  }
  const DefineReader define;
  for (const Quorvane::WorkShopUnlockData& unlock : mode->WorkShopUnlockData()) {
    if (unlock.UnLockOrder == 2) {
      total += engine::BigInteger(define.Int("labs_unlock_cost_1"));
    } else if (unlock.UnLockOrder >= 3) {
      total += engine::BigInteger(define.Int("labs_unlock_cost_2"));
    }
  }
  return total;
}

}  // namespace Quorvane
