#pragma once
// The training-room upgrades, by upgrade id (Config::WorkShopIdx).

#include "core/Table.h"
#include "data/tables/TrainingInfoData.h"

namespace Quorvane {

class TrainingInfo final : public Table<TrainingInfoData, int32_t> {
 public:
  TrainingInfo() : Table("upgrade_idx") {}
};

}  // namespace Quorvane
