#include "services/ServicesRegistration.h"

#include "core/Define.h"
#include "core/RootServices.h"
#include "core/Tables.h"
#include "engine/log/Log.h"
#include "services/QvRemoteProp.h"
#include "services/TimeSystem.h"

namespace Quorvane {

namespace {

// Remote values land in the Define rows of the loaded tables.
class DefineRemoteTarget final : public RemoteConfigTarget {
 public:
  explicit DefineRemoteTarget(Define& define) : define_(define) {}
  bool Overwrite(const std::string& key, int32_t value) override { return define_.OverrideValue(key, value); }

 private:
  Define& define_;
};

engine::Routine FetchIntoDefine() {
  Define* define = Tables::Instance() ? Tables::Instance()->GetTable<Define>() : nullptr;
  if (define == nullptr) {
    engine::Log::Warning("QvRemoteProp: no Define table to configure");
    co_return;
  }
  DefineRemoteTarget target(*define);  // lives in this routine's frame, as long as the fetch
  co_await QvRemoteProp::FetchRemote(target);
}

}  // namespace

void RegisterServices() {
  RootHooks& hooks = RootServices::Get().hooks;
  hooks.networkTime = [] { return TimeSystem::GetGoogleTime(); };
  hooks.remoteConfig = [] { return FetchIntoDefine(); };
}

}  // namespace Quorvane
