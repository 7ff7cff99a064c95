#pragma once
// Weapon-roll weights by grade. The rolls read the rows in order as grades 1, 2, 3...

#include "core/Table.h"
#include "data/tables/WeaponGradeInfoData.h"

namespace Quorvane {

class WeaponGradeInfo final : public Table<WeaponGradeInfoData, int32_t> {
 public:
  WeaponGradeInfo() : Table("grade") {}
};

}  // namespace Quorvane
