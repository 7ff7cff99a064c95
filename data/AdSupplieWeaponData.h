#pragma once
// A candidate of the ad weapon offer (never saved).

#include <cstdint>

namespace Quorvane {

struct AdSupplieWeaponData {
  AdSupplieWeaponData() = default;
  AdSupplieWeaponData(int32_t level, int32_t weaponidx, int32_t grade)
      : Level(level), WeaponIdx(weaponidx), Grade(grade) {}

  int32_t Level = 0;
  int32_t WeaponIdx = 0;
  int32_t Grade = 0;
};

}  // namespace Quorvane
