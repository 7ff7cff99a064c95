#pragma once
// One weapon-book entry: a weapon at a level the player has held, and whether its gift was claimed.

#include <cstdint>

namespace Quorvane {

struct WeaponBookData {
  WeaponBookData() = default;
  WeaponBookData(int32_t weaponidx, int32_t weaponlevel, bool isgetreward)
      : WeaponIdx(weaponidx), WeaponLevel(weaponlevel), IsGetReward(isgetreward) {}

  int32_t WeaponIdx = 0;
  int32_t WeaponLevel = 0;
  bool IsGetReward = false;
};

}  // namespace Quorvane
