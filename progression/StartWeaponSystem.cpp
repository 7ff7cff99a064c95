/*
 * Manages the owned start weapons, stored in the active player data, and the run's wave buffs,
 * kept in a plain member vector. Create runs at initialisation and grants through AddWeapon; both
 * first ask FindWeaponData, so repeating them adds no duplicate. Granting a weapon requests a
 * save, while the wave buff methods never touch player data.
 */
#include "progression/StartWeaponSystem.h"

#include <algorithm>
#include <limits>

#include "core/RootAnalytics.h"
#include "data/IUserDataMode.h"
#include "data/Rows.h"
#include "data/UserDataSystem.h"
#include "data/tables/WeaponInfoData.h"
#include "engine/log/Log.h"

namespace Quorvane {

namespace {

constexpr int32_t kFirstStartWeapon = 1;

// Callers add or subtract in 64 bits first, so nothing overflows before the clamp: 2147483647 + 10
// is held at 2147483647.
int32_t Saturated(int64_t value) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

void StartWeaponSystem::Create() {
  IUserDataMode* mode = player_.Mode();
  if (mode == nullptr || FindWeaponData(kFirstStartWeapon) != nullptr) return;
  // Set before AddWeapon, whose grade test then compares weapon 1 with itself and keeps it
  // equipped. Even without a level-1 row the weapon ends up equipped, because AddWeapon leaves
  // this value alone in that case.
  mode->PlayerStartWeaponData().EquipWeaponIdx = kFirstStartWeapon;
  AddWeapon(kFirstStartWeapon);
}

std::shared_ptr<StartWeaponData> StartWeaponSystem::FindWeaponData(int32_t startweaponidx) const {
  const IUserDataMode* mode = player_.Mode();
  if (mode == nullptr) return nullptr;
  // A copy: whoever is told of the find may change the list.
  const auto& owned = mode->PlayerStartWeaponData().StartWeaponDatas;
  // Only the pointers are copied. The result is the stored entry itself, so changes made through
  // it reach the player data.
  const std::vector<std::shared_ptr<StartWeaponData>> snapshot(owned.begin(), owned.end());
  for (const auto& weapon : snapshot) {
    if (weapon && weapon->StartWeaponIdx == startweaponidx) return weapon;
  }
  return nullptr;
}

void StartWeaponSystem::AddWeapon(int32_t startweaponidx) {
  UserDataSystem* store = player_.Store();
  if (store == nullptr || FindWeaponData(startweaponidx) != nullptr) return;
  PlayerStartWeaponData& start = store->ActiveMode().PlayerStartWeaponData();
  // Grades come from the level-1 rows. With grade 2 equipped, a new grade 2 weapon takes over and
  // a grade 1 weapon is only granted. If the equipped weapon has no such row, it stays equipped.
  const WeaponInfoData* added = Rows::Weapon(startweaponidx, 1);
  const WeaponInfoData* equipped = Rows::Weapon(start.EquipWeaponIdx, 1);
  if (added == nullptr) {
    engine::Log::Error(
        "StartWeaponSystem: start weapon {} has no level-1 WeaponInfo row; it is granted but not "
        "equipped",
        startweaponidx);
  } else if (equipped != nullptr && added->grade >= equipped->grade) {
    start.EquipWeaponIdx = startweaponidx;
  }
  start.StartWeaponDatas.Insert(0, std::make_shared<StartWeaponData>(startweaponidx));
  SendRootEvent("m_start_weapon",
                {QvParameter("stage", store->ActiveMode().StageData().StageIdx), QvParameter("idx", startweaponidx)});
  store->Save(false);
}

void StartWeaponSystem::AddWaveBuff(int32_t bufftype, int32_t value) {
  for (StartBuffWeaponData& entry : WaveStartBuffList) {
    if (entry.Type == bufftype) {
      entry.Value = Saturated(static_cast<int64_t>(entry.Value) + value);
      return;
    }
  }
  WaveStartBuffList.push_back({bufftype, value});
}

void StartWeaponSystem::RemoveBuff(int32_t bufftype, int32_t value) {
  for (auto it = WaveStartBuffList.begin(); it != WaveStartBuffList.end(); ++it) {
    if (it->Type != bufftype) continue;
    it->Value = Saturated(static_cast<int64_t>(it->Value) - value);
    // Erasing invalidates the iterator, so the method must return right after it. An entry of 30
    // less 10 stays at 20; less 30 it is removed.
    if (it->Value <= 0) WaveStartBuffList.erase(it);
    return;
  }
}

int32_t StartWeaponSystem::GetWaveBuff(int32_t bufftype) const {
  for (const StartBuffWeaponData& entry : WaveStartBuffList) {
    if (entry.Type == bufftype) return entry.Value;
  }
  return 0;
}

}  // namespace Quorvane
