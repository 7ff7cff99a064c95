#pragma once
// The WeaponInfo row of a weapon at a level, as the bag reads it everywhere: null when the table is not
// loaded or the pair has no row (a piece without a row cannot be placed, sold or re-armed).

#include <cstdint>

namespace Quorvane {

struct WeaponInfoData;

class WeaponRows final {
 public:
  static const WeaponInfoData* Find(int32_t weaponidx, int32_t level);
};

}  // namespace Quorvane
