#pragma once
// Remote configuration (QvRemoteProp): the boot fetches remote values into the loaded Define table.
//
// Neutral default: no routine; Define keeps its authored values.

#include "engine/routines/Routine.h"

namespace Quorvane {

class IRemoteConfig {
 public:
  virtual ~IRemoteConfig() = default;
  // The fetch; an invalid routine when there is nothing to fetch.
  virtual engine::Routine FetchRemote() = 0;
};

}  // namespace Quorvane
