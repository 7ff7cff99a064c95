#include "services/ServicesRegistration.h"

#include <functional>
#include <vector>

#include "core/Define.h"
#include "core/RootServices.h"
#include "core/Tables.h"
#include "engine/log/Log.h"
#include "engine/objects/ComponentRegistry.h"
#include "platform/PlatformServices.h"
#include "services/PresentationPreview.h"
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

// The outside services the boot starts before anything else. The service hub takes this over, with
// its ad units, reminders and sign-in, when it is built; until then the start is the least the boot needs.
struct ServiceStart {
  bool adsStarted = false;
  bool adsReady = false;
  std::vector<std::function<void()>> onAdsReady;

  void StartAds(platform::PlatformServices& p) {
    if (adsStarted) return;
    adsStarted = true;
    p.ads().Initialize("", [this] {
      adsReady = true;
      auto waiting = std::move(onAdsReady);
      onAdsReady.clear();
      for (auto& action : waiting) action();
    });
  }
};

ServiceStart& Start() {
  static ServiceStart start;
  return start;
}

}  // namespace

void RegisterServices() {
  engine::ComponentRegistry::Instance().Register<PresentationPreview>("PresentationPreview");
  RootHooks& hooks = RootServices::Get().hooks;
  Start() = ServiceStart{};
  hooks.pluginInit = [] {
    platform::PlatformServices* p = RootServices::Get().platform;
    if (p == nullptr) return;
    Start().StartAds(*p);
    p->notifications().RegisterChannel({"Quorvane", "Quorvane", "Reminders of the game"});
    p->notifications().RequestPermission(
        [](bool granted) { engine::Log::Info("Notifications: permission {}", granted ? "granted" : "refused"); });
    p->push().SetHandlers([](const std::string&) { engine::Log::Info("Push: token received"); },
                          [](const platform::PushMessage&) { engine::Log::Info("Push: message received"); });
    p->social().Initialize([] { engine::Log::Info("Social: ready"); }, [](bool) {});
  };
  hooks.pluginInitMax = [](std::function<void()> action) {
    platform::PlatformServices* p = RootServices::Get().platform;
    ServiceStart& start = Start();
    if (!start.adsStarted && p != nullptr) {
      if (action) start.onAdsReady.push_back(std::move(action));
      start.StartAds(*p);
      return;
    }
    if (action) action();  // started already: at once
  };
  hooks.networkTime = [] { return TimeSystem::GetGoogleTime(); };
  hooks.curTime = [] { return TimeSystem::GetCurTime(); };
  hooks.remoteConfig = [] { return FetchIntoDefine(); };
}

}  // namespace Quorvane
