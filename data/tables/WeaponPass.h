#pragma once
// The rewards of the training room's weapon pass, by 1-based order.

#include <cstdint>

#include "core/Table.h"
#include "data/tables/WeaponPassData.h"

namespace Quorvane {

class WeaponPass final : public Table<WeaponPassData, int32_t> {
 public:
  WeaponPass() : Table("idx") {}
};

}  // namespace Quorvane
