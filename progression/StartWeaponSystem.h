#pragma once
// Two unrelated holdings: the start weapons the player keeps between runs, and the current run's buff list.
//
// The start weapons: bought or received weapons of which one, the equipped one, is laid on the board at
// every run's start. A new weapon of at least the equipped one's grade becomes the equipped one (equal
// grades favour the newer). Every player owns start weapon 1 from the first initialisation on.
//
// The run buff list: percentage buffs of the current run by WeaponStatusType (101 and 102 from pieces on
// the board, 201 and 202 from fired wave-buff effects), at most one entry per type, in memory only. The
// bag empties it at every nightfall and the stage at a run's end.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/RootSystem.h"
#include "data/StartWeaponData.h"
#include "progression/ActivePlayerData.h"

namespace Quorvane {

class StartWeaponSystem final : public RootSystem {
 public:
  static constexpr const char* kName = "StartWeaponSystem";

  struct StartBuffWeaponData {
    int32_t Type = 0;
    int32_t Value = 0;
  };

  StartWeaponSystem() : RootSystem(kName) {}

  void Initialize() override { Create(); }
  // Grants start weapon 1, equipped, when it is not owned.
  void Create();

  // The owned start weapon, or null.
  std::shared_ptr<StartWeaponData> FindWeaponData(int32_t startweaponidx) const;
  // Grants a start weapon once: re-equips by grade, records it newest first, sends "m_start_weapon" and
  // requests a deferred save. An owned weapon changes nothing.
  void AddWeapon(int32_t startweaponidx);

  // Adds value to the type's entry (made when missing); saturates at the 32-bit limits.
  void AddWaveBuff(int32_t bufftype, int32_t value);
  // Takes value from the type's entry, which goes once it reaches 0 or less; a missing entry stays missing.
  void RemoveBuff(int32_t bufftype, int32_t value);
  // The type's entry, 0 when missing.
  int32_t GetWaveBuff(int32_t bufftype) const;

  std::vector<StartBuffWeaponData> WaveStartBuffList;

 private:
  ActivePlayerData player_{kName};
};

}  // namespace Quorvane
