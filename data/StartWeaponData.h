#pragma once
// An owned start weapon.

#include <cstdint>

namespace Quorvane {

struct StartWeaponData {
  StartWeaponData() = default;
  explicit StartWeaponData(int32_t weaponidx) : StartWeaponIdx(weaponidx) {}

  int32_t StartWeaponIdx = 0;
};

}  // namespace Quorvane
