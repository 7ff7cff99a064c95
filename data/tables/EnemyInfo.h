#pragma once
// The enemy types, by enemy id.

#include "core/Table.h"
#include "data/tables/EnemyInfoData.h"

namespace Quorvane {

class EnemyInfo final : public Table<EnemyInfoData, int32_t> {
 public:
  EnemyInfo() : Table("enemy_idx") {}
};

}  // namespace Quorvane
