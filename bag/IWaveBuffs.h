#pragma once
// The run's wave buffs (StartWeaponSystem of the battle): a placed buff piece adds the attack and critical
// values of its row, and takes them off again when it leaves the board.
//
// Neutral default: nothing is counted (noted in the log once).

#include <cstdint>

namespace Quorvane {

class IWaveBuffs {
 public:
  virtual ~IWaveBuffs() = default;
  // Adds value to the total of buff type, creating it.
  virtual void AddWaveBuff(int32_t type, int32_t value) = 0;
  // Takes value off the total of type, dropping the type at 0 or below; nothing for a type not held.
  virtual void RemoveBuff(int32_t type, int32_t value) = 0;
};

}  // namespace Quorvane
