#pragma once
// The game's clock (TimeSystem): the boot waits for the network time, and game code reads the current
// time from it.
//
// Neutral default: GetGoogleTime gives no routine (the boot has nothing to wait for), GetCurTime the
// device clock.

#include "engine/routines/Routine.h"
#include "engine/time/DateTime.h"

namespace Quorvane {

class INetworkTime {
 public:
  virtual ~INetworkTime() = default;
  // The request of the network time; an invalid routine when there is nothing to wait for.
  virtual engine::Routine GetGoogleTime() = 0;
  virtual engine::DateTime GetCurTime() = 0;
};

}  // namespace Quorvane
