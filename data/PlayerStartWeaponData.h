#pragma once
// The start weapons the player owns (newest first) and the one laid on the board at every run's start.

#include <cstdint>
#include <memory>

#include "data/StartWeaponData.h"
#include "engine/reactive/ReactiveCollection.h"

namespace Quorvane {

struct PlayerStartWeaponData {
  engine::ReactiveCollection<std::shared_ptr<StartWeaponData>> StartWeaponDatas;
  int32_t EquipWeaponIdx = 1;
};

}  // namespace Quorvane
