#pragma once
// The cost of each unit-card level, by level.

#include <cstdint>

#include "core/Table.h"
#include "data/tables/UnitCardData.h"

namespace Quorvane {

class UnitCard final : public Table<UnitCardData, int32_t> {
 public:
  UnitCard() : Table("level") {}
};

}  // namespace Quorvane
