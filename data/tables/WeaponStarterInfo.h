#pragma once
// The weapons of the start-weapon shop, by weapon id.

#include <cstdint>

#include "core/Table.h"
#include "data/tables/WeaponStarterInfoData.h"

namespace Quorvane {

class WeaponStarterInfo final : public Table<WeaponStarterInfoData, int32_t> {
 public:
  WeaponStarterInfo() : Table("weapon_idx") {}
};

}  // namespace Quorvane
