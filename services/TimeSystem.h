#pragma once
// The app clock. At start-up one GET to the network-time endpoint (assets/settings/network_time.json)
// gives the server's "date" header, in local time, as the clock's start; without an endpoint, on any
// failure, or when no answer comes within the time-out, the device clock is taken instead. After that the
// clock only adds the engine's real seconds since start-up, so a player who moves the device clock later
// changes none of the game's timers. The root reads the start once per process, before other services read it.
// The time-out is the setting's, but never longer than the boot waits (GameRoot::kNetworkTimeLimit), and the
// device clock stands from the start of the wait, so a wait cut short from outside still leaves a clock.
//
// The device clock is injectable so tests can move it; the network wait never blocks a frame.

#include <functional>

#include "engine/routines/Routine.h"
#include "engine/time/DateTime.h"

namespace Quorvane {

class TimeSystem final {
 public:
  // The device's universal time now.
  using DeviceClock = std::function<engine::DateTime()>;

  // Reads the start time (see above), then calls onLoad when given.
  static engine::Routine GetGoogleTime(std::function<void()> onLoad = {});
  // The start time plus the real seconds since start-up.
  static engine::DateTime GetCurTime();
  // The start time in local time; the empty date-time until it has been read.
  static const engine::DateTime& standardTime() { return standardTime_; }

  // Empty: the real device clock.
  static void SetDeviceClock(DeviceClock clock) { deviceClock_ = std::move(clock); }

 private:
  static inline engine::DateTime standardTime_;
  static inline DeviceClock deviceClock_;
};

}  // namespace Quorvane
