#pragma once
// The analytics adapter (QvAnalyticsProp) that the root's events go through.
//
// Neutral default: the event goes straight to the platform's local analytics sink, so no event is lost
// while the adapter is missing; without platform services it is dropped.

#include <string>

#include "core/QvParameter.h"

namespace Quorvane {

class IAnalytics {
 public:
  virtual ~IAnalytics() = default;
  virtual void AllEvent(const std::string& name, const QvParameters& params) = 0;
};

}  // namespace Quorvane
