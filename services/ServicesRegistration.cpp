#include "services/ServicesRegistration.h"

#include <functional>
#include <memory>
#include <vector>

#include "bag/BagServices.h"
#include "battle/BattleServices.h"
#include "core/CoreRows.h"
#include "core/Define.h"
#include "core/RootServices.h"
#include "core/RootSystemOf.h"
#include "data/IUserDataMode.h"
#include "data/ProjectUtility.h"
#include "data/UserDataSystem.h"
#include "engine/log/Log.h"
#include "engine/objects/ComponentRegistry.h"
#include "platform/PlatformServices.h"
#include "services/DefineRemoteTarget.h"
#include "services/InAppPurchaseManager.h"
#include "services/PresentationPreview.h"
#include "services/QvMaxProp.h"
#include "services/QvRemoteProp.h"
#include "services/SettingsPreview.h"
#include "services/ShopSystem.h"
#include "services/TimeSystem.h"

namespace Quorvane {

namespace {

engine::Routine FetchIntoDefine() {
  Define* define = CoreRows::Constants();
  if (define == nullptr) {
    engine::Log::Warning("QvRemoteProp: no Define table to configure");
    co_return;
  }
  DefineRemoteTarget target(*define);  // lives in this routine's frame, as long as the fetch
  co_await QvRemoteProp::FetchRemote(target);
}

// The outside services the boot starts before anything else. The service hub takes this over, with
// its reminders and sign-in, when it is built; until then the start is the least the boot needs, and a
// pause does the least of the hub's pause: the immediate save. Once the ad service is ready the ad
// adapter's formats are initialised, before any action that waited for the start.
class ServiceStart final : public IPluginService {
 public:
  explicit ServiceStart(QvMaxProp& adProp) { ads_->adProp = &adProp; }

  void Init() override {
    platform::PlatformServices* p = RootServices::Get().platform;
    if (p == nullptr) return;
    StartAds(*p);
    p->notifications().RegisterChannel({"Quorvane", "Quorvane", "Reminders of the game"});
    p->notifications().RequestPermission(
        [](bool granted) { engine::Log::Info("Notifications: permission {}", granted ? "granted" : "refused"); });
    p->push().SetHandlers([](const std::string&) { engine::Log::Info("Push: token received"); },
                          [](const platform::PushMessage&) { engine::Log::Info("Push: message received"); });
    p->social().Initialize([] { engine::Log::Info("Social: ready"); }, [](bool) {});
  }
  void InitMax(std::function<void()> onReady) override {
    platform::PlatformServices* p = RootServices::Get().platform;
    if (!ads_->started && p != nullptr) {
      if (onReady) ads_->onReady.push_back(std::move(onReady));
      StartAds(*p);
      return;
    }
    if (onReady) onReady();  // started already: at once
  }
  void ShowAppOpenAdIfAvailable() override {}
  void OnApplicationPause(bool paused) override {
    if (paused) RootServices::Get().Service<IRootPlayerData>().Save(true);
  }
  void ResumeRewardedAd() override {
    const UserDataSystem* store = ProjectUtility::Store();
    const bool loggedIn =
        store != nullptr && store->CurMode() != nullptr && store->CurMode()->LastLoginTime() != engine::DateTime{};
    if (loggedIn && ads_->adProp->IsRewardAdsInit()) ads_->adProp->LoadRewardedAd();
  }

 private:
  struct AdsStart {
    QvMaxProp* adProp = nullptr;  // outlives this start (ServicesRegistration's member order)
    bool started = false;
    std::vector<std::function<void()>> onReady;
  };

  void StartAds(platform::PlatformServices& p) {
    if (ads_->started) return;
    ads_->started = true;
    // The ad service answers on a later frame; a start that has ended by then has nobody to tell.
    p.ads().Initialize("", [weak = std::weak_ptr<AdsStart>(ads_)] {
      std::shared_ptr<AdsStart> ads = weak.lock();
      if (!ads) return;
      ads->adProp->InitializeInterstitialAds();
      ads->adProp->InitializeRewardedAds();
      auto waiting = std::move(ads->onReady);
      ads->onReady.clear();
      for (auto& action : waiting) action();
    });
  }

  std::shared_ptr<AdsStart> ads_ = std::make_shared<AdsStart>();
};

class TimeSystemClock final : public INetworkTime {
 public:
  engine::Routine GetGoogleTime() override { return TimeSystem::GetGoogleTime(); }
  engine::DateTime GetCurTime() override { return TimeSystem::GetCurTime(); }
};

class DefineRemoteConfig final : public IRemoteConfig {
 public:
  engine::Routine FetchRemote() override { return FetchIntoDefine(); }
};

// The entitlements as the root's shop holds them; nothing is owned before the root has made its shop.
class ShopEntitlementFlags final : public IShopService {
 public:
  bool InterNoAds() override {
    const ShopSystem* shop = RootSystemOf<ShopSystem>();
    return shop != nullptr && shop->InterNoAds.Value();
  }
  bool RewardNoAds() override {
    const ShopSystem* shop = RootSystemOf<ShopSystem>();
    return shop != nullptr && shop->RewardNoAds.Value();
  }
};

class BattleEntitlementFlags final : public IShopEntitlements {
 public:
  bool SpeedUpPackage() const override {
    const ShopSystem* shop = RootSystemOf<ShopSystem>();
    return shop != nullptr && shop->SpeedUpPackage.Value();
  }
};

}  // namespace

ServicesRegistration::ServicesRegistration()
    : adProp_(std::make_unique<QvMaxProp>()),
      plugin_(std::make_unique<ServiceStart>(*adProp_)),
      time_(std::make_unique<TimeSystemClock>()),
      remoteConfig_(std::make_unique<DefineRemoteConfig>()),
      purchases_(std::make_unique<InAppPurchaseManager>()),
      shop_(std::make_unique<ShopEntitlementFlags>()),
      entitlements_(std::make_unique<BattleEntitlementFlags>()) {
  engine::ComponentRegistry::Instance().Register<PresentationPreview>("PresentationPreview");
  engine::ComponentRegistry::Instance().Register<SettingsPreview>("SettingsPreview");
  RootServices& services = RootServices::Get();
  services.Register<IPluginService>(plugin_.get());
  services.Register<INetworkTime>(time_.get());
  services.Register<IRemoteConfig>(remoteConfig_.get());
  services.Register<IPurchaseManager>(purchases_.get());
  services.Register<IShopService>(shop_.get());
  services.SetFactory(ShopSystem::kName, [] { return std::make_unique<ShopSystem>(); });
  BattleServices::Get().Register<IShopEntitlements>(entitlements_.get());
  BagServices::Get().Register<IRewardedAds>(adProp_.get());
  BagServices::Get().Register<IInterstitialAds>(adProp_.get());
}

ServicesRegistration::~ServicesRegistration() {
  RootServices& services = RootServices::Get();
  services.Withdraw<IPluginService>(plugin_.get());
  services.Withdraw<INetworkTime>(time_.get());
  services.Withdraw<IRemoteConfig>(remoteConfig_.get());
  services.Withdraw<IPurchaseManager>(purchases_.get());
  services.Withdraw<IShopService>(shop_.get());
  BattleServices::Get().Withdraw<IShopEntitlements>(entitlements_.get());
  BagServices::Get().Withdraw<IRewardedAds>(adProp_.get());
  BagServices::Get().Withdraw<IInterstitialAds>(adProp_.get());
}

}  // namespace Quorvane
