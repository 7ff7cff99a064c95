/*
 * Keeps the placed pieces keyed by anchor tile through plain front-to-back walks, so lookup and
 * removal pick the same piece.
 */
#include "data/BagData.h"

namespace Quorvane {

void BagData::AddWeaponData(int32_t weaponidx, int32_t level, int32_t order) {
  EquipWeaponList.Add(std::make_shared<EquipWeaponData>(weaponidx, level, order, stats));
}

EquipWeaponData* BagData::FindWeapon(int32_t order) const {
  for (const auto& weapon : EquipWeaponList) {
    if (weapon->EquipTileOrder == order) return weapon.get();
  }
  return nullptr;
}

void BagData::RemoveWeaponData(int32_t order) {
  for (size_t i = 0; i < EquipWeaponList.Count(); ++i) {
    if (EquipWeaponList[i]->EquipTileOrder == order) {
      EquipWeaponList.RemoveAt(i);
      // Stops after one piece, so a second entry on the tile stays.
      return;
    }
  }
}

}  // namespace Quorvane
