#include "data/EquipWeaponData.h"

#include "engine/objects/Engine.h"
#include "engine/time/Time.h"

namespace Quorvane {

EquipWeaponData::EquipWeaponData(int32_t weaponidx, int32_t level, int32_t order)
    : WeaponIdx(weaponidx), LevelProperty(level), EquipTileOrder(order) {
  if (engine::Engine::CurrentOrNull() != nullptr) NextFireTime = static_cast<float>(engine::Time::time());
  cell_ = LevelProperty.Subscribe([this](const int32_t& v) { Level = v; });
}

}  // namespace Quorvane
