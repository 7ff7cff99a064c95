#include "core/RootAnalytics.h"

#include <optional>
#include <vector>

#include "core/RootServices.h"
#include "platform/PlatformServices.h"

namespace Quorvane {

void SendRootEvent(const std::string& name, const QvParameters& params) {
  RootHooks& hooks = RootServices::Get().hooks;
  if (hooks.analytics) {
    hooks.analytics(name, params);
    return;
  }
  platform::PlatformServices* p = RootServices::Get().platform;
  if (p == nullptr) return;
  std::vector<platform::AnalyticsParam> out;
  for (const QvParameter& q : params) {
    switch (q.kind) {
      case QvParameter::Kind::Integer:
        out.push_back({q.key, q.value});
        break;
      case QvParameter::Kind::Double:
        out.push_back({q.key, q.dvalue});
        break;
      case QvParameter::Kind::Text:
        out.push_back({q.key, q.strvalue});
        break;
    }
  }
  p->analytics().LogEvent(name, params.empty() ? std::nullopt : std::optional(out));
}

}  // namespace Quorvane
