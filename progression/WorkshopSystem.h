#pragma once
// The training room's service object: the value of a bought upgrade (the second multiplier or bonus the
// battle applies beside the skill-card buff of the same id), the Material price of an upgrade's next
// level, the Material spent so far, and raising an upgrade by one level.
//
// Besides two price constants it keeps no state: every answer is read from the active container's
// records at the call. An upgrade never bought has no record and counts as level 1; the first purchase
// makes the record at level 2. Prices are 32-bit quantities as the room has always been tuned; a price
// that would leave that range (or turn negative through a bad table value) is held at the nearest price
// the room can charge and reported, never wrapped.

#include <cstdint>
#include <optional>

#include "core/RootSystem.h"
#include "data/WorkShopData.h"
#include "engine/bigint/BigInteger.h"
#include "progression/ActivePlayerData.h"

namespace Quorvane {

struct TrainingInfoData;

class WorkshopSystem final : public RootSystem {
 public:
  static constexpr const char* kName = "WorkshopSystem";

  // The training room's tabs (TrainingInfo upgrade_type).
  enum class WorkShopType : int32_t { Attack = 1, Defense = 2, Util = 3 };

  WorkshopSystem() : RootSystem(kName) {}

  void Initialize() override { Create(); }
  // Opens the first slot of each tab for a new player, then reads the speed upgrade's price constants.
  void Create();

  // The value of upgrade upgradeidx at its bought level; without a record or a row 1 when ismulti,
  // else 0 (TrainingBuffAt).
  double GetBuffValue(int32_t upgradeidx, bool ismulti) const;
  // The value a training-room row shows for level; 0 without a row.
  double GetDisplayBuffValue(int32_t upgradeidx, int32_t level) const;
  // A copy of the upgrade's record, or nothing when it was never bought.
  std::optional<WorkShopData> FindWorkShopBuffData(int32_t upgradeidx) const;
  // One level up: the record's level + 1, or a new record at level 2. Requests no save; callers do.
  void LevelUpValue(int32_t upgradeidx);
  // The Material price of raising the upgrade from level to level + 1; 0 without a row.
  engine::BigInteger MineralCoast(int32_t upgradeidx, int32_t level) const;
  // All Material spent in the training room: every level bought (the free first speed level aside) and
  // every extra tab slot unlocked.
  engine::BigInteger WorkShopMaterialConsumption() const;

  int32_t speed_cost() const { return speed_cost_; }
  int32_t speed_cost_increase() const { return speed_cost_increase_; }

 private:
  const TrainingInfoData* Row(int32_t upgradeidx) const;
  engine::BigInteger SpeedCost(int32_t level) const;
  static engine::BigInteger UpgradeCost(const TrainingInfoData& row, int32_t level);

  int32_t speed_cost_ = 0;
  int32_t speed_cost_increase_ = 0;
  ActivePlayerData player_{kName};
  mutable bool reportedNoTable_ = false;
};

}  // namespace Quorvane
