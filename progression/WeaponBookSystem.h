#pragma once
// The weapon book's service object: one entry for every weapon and level the player has held, each with
// the flag of its gem gift. The bag adds a pair whenever it shows a piece at a level; a pair enters the
// book once, and only a new entry asks for a (deferred) save.

#include <cstdint>
#include <memory>

#include "core/RootSystem.h"
#include "progression/ActivePlayerData.h"

namespace Quorvane {

struct WeaponBookData;

class WeaponBookSystem final : public RootSystem {
 public:
  static constexpr const char* kName = "WeaponBookSystem";

  WeaponBookSystem() : RootSystem(kName) {}

  // The entry of that weapon at that level, or null.
  std::shared_ptr<WeaponBookData> FindWeaponData(int32_t weaponidx, int32_t weaponlevel) const;
  // Enters the pair with its gift unclaimed and requests a deferred save; nothing when it is in already.
  void AddWeaponBookData(int32_t weaponidx, int32_t weaponlevel);

 private:
  ActivePlayerData player_{kName};
};

}  // namespace Quorvane
