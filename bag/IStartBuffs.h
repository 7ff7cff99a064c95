#pragma once
// The run's chosen start buff (StartBuffSystem of the battle), which the tray's night-end sale asks for
// its money multiplier.
//
// Neutral default: the run has no start buff (0).

#include <cstdint>

namespace Quorvane {

class IStartBuffs {
 public:
  virtual ~IStartBuffs() = default;
  // The value of the run's start buff when it is of that type, else 0.
  virtual int32_t CurStartGetBuff(int32_t type) = 0;
};

}  // namespace Quorvane
