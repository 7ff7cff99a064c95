#pragma once
// Remote configuration: at start-up, after the design tables are loaded and before the save, the values
// fetched from the source named in assets/settings/remote_config.json are written over the Define rows of
// the same key, so tuning changes need no new build. The source is a JSON object of key to integer (a
// number, or a text holding one); an empty source means no remote configuration.
//
// The source is read on a worker thread and the routine checks for it once a frame, giving up after the
// time-out in wall time (a fixed-step run still waits real seconds); any failure leaves Define as
// authored. A value that is not an integer, does not fit in 32 bits, or is outside its key's declared
// range (or order with its pair, given the other fetched values) is refused with a warning naming its key
// and the other keys still apply; a key without a Define row is ignored.

#include "engine/routines/Routine.h"
#include "services/RemoteConfigTarget.h"

namespace Quorvane {

class QvRemoteProp final {
 public:
  // define must outlive the routine.
  static engine::Routine FetchRemote(RemoteConfigTarget& define);
};

}  // namespace Quorvane
