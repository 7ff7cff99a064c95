#pragma once
// A weapon piece placed on the bag's board during a run: its weapon, its level (a record cell: it lives
// in LevelProperty, the one to write, and Level() reads it), the tile it is anchored on and its firing
// state. Every value of the level cell, the first included, recomputes the firing interval from the
// weapon's row, the player's firing-interval divisor and the skill-card and training-room speed buffs.

#include <cstdint>

#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subscription.h"

namespace Quorvane {

struct InGamePlayerData;

class EquipWeaponData final {
 public:
  // NextFireTime starts at the current game time, so a new piece may fire at once. stats is the stat
  // block whose AttackCoolTime divides the interval; without one the divisor is the neutral 100.
  EquipWeaponData(int32_t weaponidx, int32_t level, int32_t order, const InGamePlayerData* stats = nullptr);
  EquipWeaponData(const EquipWeaponData&) = delete;
  EquipWeaponData& operator=(const EquipWeaponData&) = delete;

  // The weapon service's per-frame step at game time now, for a piece that is not ready: the share of
  // the interval still to wait, and ready once now reaches NextFireTime. A zero interval is ready at once.
  void Rearm(float now);

  int32_t Level() const { return LevelProperty.Value(); }

  int32_t WeaponIdx = 0;
  engine::ReactiveProperty<int32_t> LevelProperty;
  int32_t EquipTileOrder = 0;  // the anchor tile's order: the key of the board list
  float NextFireTime = 0;      // scaled game time from which it may fire
  bool IsReadyShoot = false;
  double CoolTime = 0;                                           // firing interval in seconds
  engine::ReactiveProperty<float> AttackCoolTimeProperty{0.0f};  // share of the interval still to wait

 private:
  void ComputeCoolTime();

  const InGamePlayerData* stats_;
  engine::Subscription cell_;
};

}  // namespace Quorvane
