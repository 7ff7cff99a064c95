#pragma once
// A weapon piece placed on the bag's board during a run: its weapon, its level (a record cell: write the
// cell, the plain integer follows), the tile it is anchored on and its firing state.

#include <cstdint>

#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subscription.h"

namespace Quorvane {

class EquipWeaponData final {
 public:
  // NextFireTime starts at the current game time, so a new piece may fire at once.
  EquipWeaponData(int32_t weaponidx, int32_t level, int32_t order);
  EquipWeaponData(const EquipWeaponData&) = delete;
  EquipWeaponData& operator=(const EquipWeaponData&) = delete;

  int32_t WeaponIdx = 0;
  engine::ReactiveProperty<int32_t> LevelProperty;
  int32_t Level = 0;
  int32_t EquipTileOrder = 0;  // the anchor tile's order: the key of the board list
  float NextFireTime = 0;      // scaled game time from which it may fire
  bool IsReadyShoot = false;
  double CoolTime = 0;                                           // firing interval in seconds
  engine::ReactiveProperty<float> AttackCoolTimeProperty{0.0f};  // share of the interval still to wait

 private:
  engine::Subscription cell_;
};

}  // namespace Quorvane
