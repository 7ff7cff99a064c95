#pragma once
// The root's analytics events: through the analytics adapter when the services library registered it,
// else straight to the platform's local sink, so an event is never lost while the adapter is missing.

#include <string>

#include "core/QvParameter.h"

namespace Quorvane {

void SendRootEvent(const std::string& name, const QvParameters& params);

}  // namespace Quorvane
