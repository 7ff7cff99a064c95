/*
 * Looks up a row by the pair of weapon and level, in that order, fetching the table afresh on each
 * call.
 */
#include "bag/WeaponRows.h"

#include "core/Tables.h"
#include "data/tables/WeaponInfo.h"

namespace Quorvane {

const WeaponInfoData* WeaponRows::Find(int32_t weaponidx, int32_t level) {
  const Tables* tables = Tables::Instance();
  const WeaponInfo* weapons = tables != nullptr ? tables->GetTable<WeaponInfo>() : nullptr;
  return weapons != nullptr ? weapons->GetData(IntPair{weaponidx, level}) : nullptr;
}

}  // namespace Quorvane
