#pragma once
// How the game root, which lives in the lowest game library, reaches what higher libraries build.
//
// Service objects: the root makes the entries of the root-system table it is handed (SetRootSystems; the
// core's own systems while none is), each from the factory its library registered under the entry's name
// at start-up. The core's own systems have the core's factories unless a library registers its own. A
// second factory for a name is refused; a test that puts its own in place says so with ReplaceFactory.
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
#include <vector>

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
#include "core/RootSystemTable.h"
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

  // False, with an error, when the name has a factory already.
  bool SetFactory(const std::string& name, Factory factory);
  // The factory that makes T itself.
  template <class T>
  bool SetFactory(const std::string& name) {
    return SetFactory(name, [] { return std::make_unique<T>(); });
  }
  void ReplaceFactory(const std::string& name, Factory factory) { factories_[name] = std::move(factory); }
  // Takes the name's factory back (the end of the composition that registered it).
  void WithdrawFactory(const std::string& name) { factories_.erase(name); }
  // The names that have a factory, sorted.
  std::vector<std::string> FactoryNames() const;
  // The named service object from its registered factory, else the core's own of that name; null when
  // neither makes one.
  std::unique_ptr<RootSystem> Create(const std::string& name) const;
  bool HasFactory(const std::string& name) const { return factories_.count(name) > 0; }

  // The table the next root is made from; the core's own systems until one is handed.
  void SetRootSystems(RootSystemTable table) { rootSystems_ = std::move(table); }
  const RootSystemTable& RootSystems() const { return rootSystems_; }

  platform::PlatformServices* platform = nullptr;  // owned by the app
  engine::Preferences* preferences = nullptr;      // owned by the app; the root keeps its own when unset
  std::string appVersion = DUNECRAWL_VERSION;      // "major.minor.build"
  std::string dataDir;  // the save file's folder, set by the app; empty: nothing is read or written

  // Back to nothing registered, with fresh neutral defaults (tests, and the app's end).
  void Reset();

 private:
  RootServices();

  std::unordered_map<std::string, Factory> factories_;
  RootSystemTable rootSystems_;
};

}  // namespace Quorvane
