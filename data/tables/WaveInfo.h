#pragma once
// The waves, by wave number; every stage shares the same rows.

#include "core/Table.h"
#include "data/tables/WaveInfoData.h"

namespace Quorvane {

class WaveInfo final : public Table<WaveInfoData, int32_t> {
 public:
  WaveInfo() : Table("wave") {}
};

}  // namespace Quorvane
