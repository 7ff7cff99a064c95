#pragma once
// The weapon pieces placed on the bag's board during a run, in placing order (memory only).

#include <cstdint>
#include <memory>

#include "data/EquipWeaponData.h"
#include "engine/reactive/ReactiveCollection.h"
#include "engine/reactive/ReactiveProperty.h"

namespace Quorvane {

struct BagData {
  engine::ReactiveCollection<std::shared_ptr<EquipWeaponData>> EquipWeaponList;
  // Kept for the saved shape of the record; nothing uses them.
  engine::ReactiveProperty<int32_t> HpProperty{0};
  engine::ReactiveProperty<int32_t> ProtectedProperty{0};
  engine::ReactiveProperty<int32_t> AttackProperty{0};
};

}  // namespace Quorvane
