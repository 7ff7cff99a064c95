#pragma once
// The picture names of the weapon table, which the data library owns: what the core's presentation code
// (the milestone and weapon-pass reward icons) needs of a weapon without including that library.
//
// Neutral default: no weapon has a picture, so it has no icon.

#include <cstdint>
#include <optional>
#include <string>

namespace Quorvane {

class IWeaponImageTable {
 public:
  virtual ~IWeaponImageTable() = default;
  // The `image` of the weapon's row at that level; nothing when the table has no such row.
  virtual std::optional<std::string> WeaponImage(int32_t weaponIdx, int32_t level) const = 0;
};

}  // namespace Quorvane
