/*
 * Records weapon and level pairs in the active player's book, with AddWeaponBookData using
 * FindWeaponData to keep each pair unique.
 */
#include "progression/WeaponBookSystem.h"

#include "data/IUserDataMode.h"
#include "data/UserDataSystem.h"
#include "data/WeaponBookData.h"

namespace Quorvane {

std::shared_ptr<WeaponBookData> WeaponBookSystem::FindWeaponData(int32_t weaponidx, int32_t weaponlevel) const {
  const IUserDataMode* mode = player_.Mode();
  if (mode == nullptr) return nullptr;
  for (const auto& entry : mode->WeaponBookDatas()) {
    if (entry && entry->WeaponIdx == weaponidx && entry->WeaponLevel == weaponlevel) return entry;
  }
  return nullptr;
}

void WeaponBookSystem::AddWeaponBookData(int32_t weaponidx, int32_t weaponlevel) {
  UserDataSystem* store = player_.Store();
  // Both numbers must match: weapon 7 at levels 2 and 3 makes two entries, and adding either again
  // returns before the save.
  if (store == nullptr || FindWeaponData(weaponidx, weaponlevel) != nullptr) return;
  store->ActiveMode().WeaponBookDatas().Add(std::make_shared<WeaponBookData>(weaponidx, weaponlevel, false));
  store->Save(false);
}

}  // namespace Quorvane
