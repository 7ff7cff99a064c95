/*
 * Lets the game run before any library has registered: each service starts with a default that
 * does nothing, answers a neutral value or falls back on the platform, the clock or the scene
 * loader. The constructor calls Reset, which installs them all, so the first caller of Get already
 * has them. Defaults that need the platform or another service look it up at the time of the call,
 * because those can be set later. Create stands apart from the services: it makes the root's
 * systems, from registered factories first and then from the core's own classes.
 */
#include "core/RootServices.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "core/EffectSystem.h"
#include "core/GameRoot.h"
#include "core/SceneSystem.h"
#include "core/UISystem.h"
#include "core/UnsavedPlayerData.h"
#include "core/UnsavedPlayerOptions.h"
#include "engine/log/Log.h"
#include "platform/PlatformServices.h"

namespace Quorvane {

namespace {

// The neutral defaults, one per service: what the game does while no library has registered that service.

class NeutralPluginService final : public IPluginService {
 public:
  void Init() override {}
  // Nothing has to load here, so readiness is reported before the call returns and a caller
  // waiting for it can go on.
  void InitMax(std::function<void()> onReady) override {
    if (onReady) onReady();
  }
  void ShowAppOpenAdIfAvailable() override {}
  void OnApplicationPause(bool paused) override {
    // The process may be ended while it is paused, so the data is saved on the way out; resuming
    // does nothing.
    if (paused) RootServices::Get().Service<IRootPlayerData>().Save(true);
  }
  void ResumeRewardedAd() override {}
};

class NeutralPurchaseManager final : public IPurchaseManager {
 public:
  void Init(engine::GameObject*) override {}
  void RestorePurchase(std::function<void(Result)> onDone) override {
    platform::PlatformServices* p = RootServices::Get().platform;
    if (p == nullptr) {
      engine::Log::Warning("RestorePurchase: no platform store; the restore fails");
      if (onDone) onDone(Result::Failed);
      return;
    }
    // onDone moves into the store's callback, which may run after this function has returned.
    p->store().RestoreTransactions([onDone = std::move(onDone)](bool success, const std::string& message) {
      if (!success) engine::Log::Warning("RestorePurchase: the restore failed: {}", message);
      if (onDone) onDone(success ? Result::Success : Result::Failed);
    });
  }
};

class NeutralNetworkTime final : public INetworkTime {
 public:
  engine::Routine GetGoogleTime() override { return {}; }
  engine::DateTime GetCurTime() override { return engine::DateTime::Now(); }
};

class NeutralRemoteConfig final : public IRemoteConfig {
 public:
  engine::Routine FetchRemote() override { return {}; }
};

class NeutralPlatformLogin final : public IPlatformLogin {
 public:
  void InitPlatformLogin() override {}
};

class NeutralShopService final : public IShopService {
 public:
  bool InterNoAds() override { return false; }
  bool RewardNoAds() override { return false; }
};

class PlatformSinkAnalytics final : public IAnalytics {
 public:
  void AllEvent(const std::string& name, const QvParameters& params) override {
    // Without a platform the event is dropped: nothing is kept to send later.
    platform::PlatformServices* p = RootServices::Get().platform;
    if (p == nullptr) return;
    std::vector<platform::AnalyticsParam> out;
    for (const QvParameter& q : params) {
      // kind decides which of the three value fields is read. A new Kind needs its own case, or
      // its parameters are left out of the event.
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
    // An event without parameters is passed as nullopt, not as an empty list.
    p->analytics().LogEvent(name, params.empty() ? std::nullopt : std::optional(out));
  }
};

class NeutralInGameHost final : public IInGameHost {
 public:
  void NextGameStage(bool, bool) override {}
  void ChangeMode(GameType type, std::function<void()> loaded) override {
    // With no root or no SceneSystem nothing is loaded, and loaded is dropped without being run.
    GameRoot* root = GameRoot::GetInstance();
    if (auto* scenes = root != nullptr ? root->Get<SceneSystem>() : nullptr)
      scenes->ChangeScene(type, std::move(loaded));
  }
  // RewardFly::Fly asks this first: false makes it run OnEnd at once instead of creating an
  // effect.
  bool HasCurInGame() override { return false; }
  void ClearBattleTouch() override {}
};

class NeutralGameNotifications final : public IGameNotifications {
 public:
  void Create() override {}
  void UpdateNotification(int32_t, int32_t) override {}
  engine::ReactiveProperty<bool>* GetData(int32_t, int32_t, int32_t) override { return nullptr; }
};

class NeutralTutorial final : public ITutorial {
 public:
  void ClearRegisiter() override {}
  bool IsActive() override { return false; }
  bool IsActive(const std::string&) override { return false; }
  void StartTutorial(const std::string&) override {
    // No tutorial is played, so the end follows the start at once. The action is taken out before
    // it runs: it runs once per registration, and a new one it registers itself is kept for the
    // next start.
    std::function<void()> ended = std::exchange(onEnd_, nullptr);
    if (ended) ended();
  }
  void SetOnActiveTutoEnd(std::function<void()> action) override { onEnd_ = std::move(action); }

 private:
  std::function<void()> onEnd_;
};

class NeutralDeviceLocale final : public IDeviceLocale {
 public:
  std::string GetLocaleCode() override { return "en"; }
};

class NeutralStorePage final : public IStorePage {
 public:
  void OpenStorePage() override { engine::Log::Info("PopupUpdate: the store page is not reachable from this build"); }
};

class NeutralRewardTargets final : public IRewardTargets {
 public:
  std::optional<engine::Vec3> LandingPoint(const std::string&) override { return std::nullopt; }
  int CurrentLobbyTab() override { return -1; }
};

class NeutralWeaponImageTable final : public IWeaponImageTable {
 public:
  std::optional<std::string> WeaponImage(int32_t, int32_t) const override { return std::nullopt; }
};

class NeutralProjectUtility final : public IProjectUtility {
 public:
  void Init() override {}
};

// No store: no mirrors to follow, nothing to synchronise, neutral multipliers.
class NeutralHudCurrencyData final : public IHudCurrencyData {
 public:
  engine::ReactiveProperty<int32_t>* HUDCash() override { return nullptr; }
  engine::ReactiveProperty<int32_t>* HUDPiggyBankCash() override { return nullptr; }
  engine::ReactiveProperty<engine::BigInteger>* HUDMoney() override { return nullptr; }
  engine::ReactiveProperty<engine::BigInteger>* HUDMineral() override { return nullptr; }
  engine::ReactiveProperty<engine::BigInteger>* HUDCandy() override { return nullptr; }
  void SyncHUDCurrency(int) override {}
  // With no store behind them the amounts are 0, while the factors below are 1, so multiplying by
  // them changes nothing.
  engine::BigInteger Money() override { return engine::BigInteger(0); }
  engine::BigInteger Material() override { return engine::BigInteger(0); }
  int32_t Candy() override { return 0; }
  engine::ReactiveProperty<int32_t>* InGameBoneReward() override { return nullptr; }
  double CardBuff(int) override { return 1; }
  double TrainingValue(int) override { return 1; }
  double PackageBuff(Config::PackageType) override { return 1; }
};

}  // namespace

RootServices& RootServices::Get() {
  // Built on first use. Reset runs inside this initialisation, so the constructor of a default
  // must not call Get(): entering it again here is undefined behaviour. The defaults above call it
  // only from their methods.
  static RootServices services;
  return services;
}

RootServices::RootServices() { Reset(); }

std::vector<std::string> RootServices::FactoryNames() const {
  std::vector<std::string> names;
  names.reserve(factories_.size());
  for (const auto& [name, factory] : factories_) names.push_back(name);
  // An unordered_map has no fixed order; sorting gives the same list for the same names.
  std::sort(names.begin(), names.end());
  return names;
}

bool RootServices::SetFactory(const std::string& name, Factory factory) {
  // emplace alone would also keep the first factory, but without the error that names the clash.
  if (factories_.count(name) > 0) {
    engine::Log::Error("RootServices: '{}' has a factory already; the second is refused (ReplaceFactory does that)",
                       name);
    return false;
  }
  factories_.emplace(name, std::move(factory));
  return true;
}

std::unique_ptr<RootSystem> RootServices::Create(const std::string& name) const {
  auto it = factories_.find(name);
  // A registered name never falls through to the core's own systems: an empty factory, or one that
  // makes nothing, gives null. The test comes first because calling an empty std::function throws.
  if (it != factories_.end()) return it->second ? it->second() : nullptr;
  // The core's own systems need no library.
  if (name == "UISystem") return std::make_unique<UISystem>();
  if (name == "SceneSystem") return std::make_unique<SceneSystem>();
  if (name == EffectSystem::kName) return std::make_unique<EffectSystem>();
  return nullptr;
}

void RootServices::Reset() {
  factories_.clear();
  // Assigned as a copy, so a table handed in later through SetRootSystems leaves the core's own
  // untouched.
  rootSystems_ = CoreRootSystems();
  // Registrations are withdrawn first, then each interface in the class's base list gets a fresh
  // default. An interface added to that list needs its line here too.
  WithdrawAll();
  SetNeutral<IRootPlayerData>(std::make_unique<UnsavedPlayerData>());
  SetNeutral<IPlayerOptions>(std::make_unique<UnsavedPlayerOptions>());
  SetNeutral<IPluginService>(std::make_unique<NeutralPluginService>());
  SetNeutral<IPurchaseManager>(std::make_unique<NeutralPurchaseManager>());
  SetNeutral<INetworkTime>(std::make_unique<NeutralNetworkTime>());
  SetNeutral<IRemoteConfig>(std::make_unique<NeutralRemoteConfig>());
  SetNeutral<IPlatformLogin>(std::make_unique<NeutralPlatformLogin>());
  SetNeutral<IShopService>(std::make_unique<NeutralShopService>());
  SetNeutral<IAnalytics>(std::make_unique<PlatformSinkAnalytics>());
  SetNeutral<IInGameHost>(std::make_unique<NeutralInGameHost>());
  SetNeutral<IGameNotifications>(std::make_unique<NeutralGameNotifications>());
  SetNeutral<ITutorial>(std::make_unique<NeutralTutorial>());
  SetNeutral<IDeviceLocale>(std::make_unique<NeutralDeviceLocale>());
  SetNeutral<IStorePage>(std::make_unique<NeutralStorePage>());
  SetNeutral<IRewardTargets>(std::make_unique<NeutralRewardTargets>());
  SetNeutral<IWeaponImageTable>(std::make_unique<NeutralWeaponImageTable>());
  SetNeutral<IHudCurrencyData>(std::make_unique<NeutralHudCurrencyData>());
  SetNeutral<IProjectUtility>(std::make_unique<NeutralProjectUtility>());
  platform = nullptr;
  preferences = nullptr;
  appVersion = DUNECRAWL_VERSION;
  dataDir.clear();
}

}  // namespace Quorvane
