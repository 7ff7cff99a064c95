/*
 * Looks the analytics service up on every call, so a later registration takes effect.
 */
#include "core/RootAnalytics.h"

#include "core/RootServices.h"

namespace Quorvane {

void SendRootEvent(const std::string& name, const QvParameters& params) {
  RootServices::Get().Service<IAnalytics>().AllEvent(name, params);
}

}  // namespace Quorvane
