#pragma once
// The weapon pieces placed on the bag's board during a run, in placing order (memory only). The board
// adds a piece when it is placed and removes it when it is lifted or replaced; a merge raises the level
// cell of the piece FindWeapon gives.

#include <cstdint>
#include <memory>

#include "data/EquipWeaponData.h"
#include "engine/reactive/ReactiveCollection.h"
#include "engine/reactive/ReactiveProperty.h"

namespace Quorvane {

struct InGamePlayerData;

struct BagData {
  // A new piece anchored on tile order; a tile may hold two entries, FindWeapon gives the first.
  void AddWeaponData(int32_t weaponidx, int32_t level, int32_t order);
  // The first piece anchored on tile order, or null.
  EquipWeaponData* FindWeapon(int32_t order) const;
  // Removes that piece; nothing when the tile has none.
  void RemoveWeaponData(int32_t order);

  engine::ReactiveCollection<std::shared_ptr<EquipWeaponData>> EquipWeaponList;
  // Kept for the saved shape of the record; nothing uses them.
  engine::ReactiveProperty<int32_t> HpProperty{0};
  engine::ReactiveProperty<int32_t> ProtectedProperty{0};
  engine::ReactiveProperty<int32_t> AttackProperty{0};
  const InGamePlayerData* stats = nullptr;  // the container's stat block, whose divisor the pieces use
};

}  // namespace Quorvane
