#pragma once
// The root's analytics events, through the registered analytics adapter (IAnalytics), whose neutral
// default writes them straight to the platform's local sink.

#include <string>

#include "core/QvParameter.h"

namespace Quorvane {

void SendRootEvent(const std::string& name, const QvParameters& params);

}  // namespace Quorvane
