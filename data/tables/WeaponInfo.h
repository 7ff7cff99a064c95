#pragma once
// The weapons at each of their levels 1 to 3, keyed by (weapon id, level).

#include "core/Table.h"
#include "data/tables/WeaponInfoData.h"

namespace Quorvane {

class WeaponInfo final : public Table<WeaponInfoData, IntPair> {
 public:
  WeaponInfo() : Table("weapon_idx", "level") {}
};

}  // namespace Quorvane
