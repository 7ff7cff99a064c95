#pragma once
// How the game root, which lives in the lowest game library, reaches what higher libraries build.
//
// Service objects: each library registers at start-up the factory of each service object it builds, by
// the object's name in the root's creation order. A name without a factory is created as a bare
// RootSystem of that name, so the boot order holds while the library that builds it is still missing.
//
// Services: the calls the boot, the frame loop and the screens make into higher libraries go through one
// small interface per service (IPluginService, INetworkTime, IAnalytics ...). The app, or the library
// registration objects it keeps for its run, register an implementation of each; while none is
// registered, Service<I>() answers the neutral default that I's header describes. The root never includes
// a header of a higher library.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "core/IAnalytics.h"
#include "core/IDeviceLocale.h"
#include "core/IGameNotifications.h"
#include "core/IHudCurrencyData.h"
#include "core/IInGameHost.h"
#include "core/INetworkTime.h"
#include "core/IPlatformLogin.h"
#include "core/IPlayerOptions.h"
#include "core/IPluginService.h"
#include "core/IProjectUtility.h"
#include "core/IPurchaseManager.h"
#include "core/IRemoteConfig.h"
#include "core/IRewardTargets.h"
#include "core/IRootPlayerData.h"
#include "core/IShopService.h"
#include "core/IStorePage.h"
#include "core/ITutorial.h"
#include "core/IWeaponImageTable.h"
#include "core/RootSystem.h"
#include "core/ServiceRegistry.h"

namespace engine {
class Preferences;
}
namespace platform {
class PlatformServices;
}

namespace Quorvane {

class RootServices final
    : public ServiceRegistry<IRootPlayerData, IPlayerOptions, IPluginService, IPurchaseManager, INetworkTime,
                             IRemoteConfig, IPlatformLogin, IShopService, IAnalytics, IInGameHost, IGameNotifications,
                             ITutorial, IDeviceLocale, IStorePage, IRewardTargets, IWeaponImageTable, IHudCurrencyData,
                             IProjectUtility> {
 public:
  using Factory = std::function<std::unique_ptr<RootSystem>()>;

  static RootServices& Get();

  // The store's currency view while the data library has registered one; null before (the currency bar
  // and the fly effects then show nothing to follow).
  IHudCurrencyData* currencyData() { return IsRegistered<IHudCurrencyData>() ? &Service<IHudCurrencyData>() : nullptr; }

  void SetFactory(const std::string& name, Factory factory) { factories_[name] = std::move(factory); }
  std::unique_ptr<RootSystem> Create(const std::string& name) const;
  bool HasFactory(const std::string& name) const { return factories_.count(name) > 0; }

  platform::PlatformServices* platform = nullptr;  // owned by the app
  engine::Preferences* preferences = nullptr;      // owned by the app; the root keeps its own when unset
  std::string appVersion = DUNECRAWL_VERSION;      // "major.minor.build"
  std::string dataDir;  // the save file's folder, set by the app; empty: nothing is read or written

  // Back to nothing registered, with fresh neutral defaults (tests, and the app's end).
  void Reset();

 private:
  RootServices();

  std::unordered_map<std::string, Factory> factories_;
};

}  // namespace Quorvane
