#pragma once
// How the game root, which lives in the lowest game library, reaches what higher libraries build: each
// library registers at start-up the factories of its service objects and the hooks of the calls the boot
// and the frame loop make into it. The root never includes a header of a higher library.
//
// A system without a registered factory is created as a bare RootSystem of that name, so the boot order
// holds while the library that builds it is still missing; a hook left empty is skipped (with a note in
// the log once), or answers the neutral value its comment gives.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/IHudCurrencyData.h"
#include "core/IWeaponImageTable.h"
#include "core/QvParameter.h"
#include "core/RootSystem.h"
#include "engine/math/Vector.h"
#include "engine/routines/Routine.h"
#include "engine/time/DateTime.h"

namespace engine {
class GameObject;
}
namespace engine {
class Preferences;
}
namespace platform {
class PlatformServices;
}

namespace Quorvane {

// What the boot reads and writes of the player data before the data library's own screens take over.
class IBootPlayerData {
 public:
  virtual ~IBootPlayerData() = default;
  virtual void Load() = 0;  // reads the save, or keeps a new player's defaults
  virtual int GetRecordCount(const std::string& key) = 0;
  virtual void AddRecordCount(const std::string& key, int amount) = 0;
  virtual int StageIdx() = 0;  // of the active container
  virtual void SetStageIdx(int stage) = 0;
  virtual int64_t UUID() = 0;
  virtual void SetUUID(int64_t id) = 0;
  virtual int Language() = 0;  // a Config::Language value
  virtual void SetLanguage(int language) = 0;
  virtual bool SlowGraphic() = 0;
  virtual bool BgmOn() = 0;
  virtual bool EffectOn() = 0;
  virtual int LastMode() = 0;  // a GameType value; not saved, so Main after every start
  virtual void Save(bool immediate) = 0;
};

struct RootHooks {
  // Start routine.
  std::function<void()> pluginInit;                                   // PluginSystem::Init
  std::function<void(engine::GameObject* root)> purchaseManagerInit;  // InAppPurchaseManager on the root
  std::function<engine::Routine()> networkTime;                       // TimeSystem::GetGoogleTime
  // Data loading.
  std::function<engine::Routine()> remoteConfig;                           // QvRemoteProp::FetchRemote
  std::function<void()> platformLogin;                                     // QvPlatformLoginProp::InitPlatformLogin
  std::function<void(std::function<void()>)> pluginInitMax;                // PluginSystem::InitMax
  std::function<bool()> interNoAds;                                        // ShopSystem::InterNoAds; false when empty
  std::function<void(const std::string&, const QvParameters&)> analytics;  // QvAnalyticsProp::AllEvent
  // The first launch's stage preparation: InGameSystem::NextGameStage(init, nextStage).
  std::function<void(bool init, bool nextStage)> nextGameStage;
  // Play mode switch: InGameSystem::ChangeMode; empty: the scene is loaded directly.
  std::function<void(int gameType, std::function<void()> loaded)> changeMode;
  std::function<void()> showAppOpenAd;               // PluginSystem::ShowAppOpenAdIfAvailable
  std::function<void()> rebuildBadges;               // GameNotificationSystem::Create
  std::function<void()> clearTutorialRegistrations;  // TutorialSystem::ClearRegisiter
  // PluginSystem::OnApplicationPause: on pause it stamps the last login time, saves at once and schedules
  // the reminders. Empty: the root saves at once itself on pause, so a paused app never loses progress.
  std::function<void(bool paused)> pluginPause;
  std::function<std::string()> localeCode;  // QuorvaneNative::getLocaleCode
  // Where a reward fly effect can land on a loaded, shown screen: the world position of a named icon
  // ("PopupWaveShop.StateBtn", "PageMilestones.GemIcon", "PageLobbyShop.CashIcon" ...), or nothing while
  // that screen is not loaded (or not shown, for the gem icons). Filled by the libraries of those screens.
  std::function<std::optional<engine::Vec3>(const std::string& icon)> landingPoint;
  std::function<int()> currentLobbyTab;  // HUDTotal::CurrentTab while the tab bar is loaded, else -1
  std::function<void()> openStorePage;   // the app's store listing
  // Frame loop, pause and play-mode switch.
  std::function<std::string()>
      nextHeartBeatCount;                  // the store's HeartBeatCount (decimal), then + 1; empty: the root counts
  std::function<int()> currentWave;        // the active container's wave index; 0 when empty
  std::function<bool()> inGameRegistered;  // InGameSystem has a battle mode object; false when empty
  std::function<void()> clearBattleTouch;  // the battle camera's touching flag off, when a mode object is registered
  std::function<bool()> tutorialActive;    // TutorialSystem::IsActive(""); false when empty
  // The resume's rewarded-ad request: when the active container has a last-login time and rewarded ads
  // are initialised, QvMaxProp::LoadRewardedAd.
  std::function<void()> resumeRewardedAd;
  std::function<void(int dataState)> changeDataMode;  // UserDataSystem::ChangeDataMode (a DataState value)
  std::function<engine::DateTime()> curTime;          // TimeSystem::GetCurTime; empty: the device clock
};

class RootServices final {
 public:
  using Factory = std::function<std::unique_ptr<RootSystem>()>;

  static RootServices& Get();

  void SetFactory(const std::string& name, Factory factory) { factories_[name] = std::move(factory); }
  std::unique_ptr<RootSystem> Create(const std::string& name) const;
  bool HasFactory(const std::string& name) const { return factories_.count(name) > 0; }

  void SetPlayerData(std::shared_ptr<IBootPlayerData> data) { playerData_ = std::move(data); }
  IBootPlayerData* playerData() const { return playerData_.get(); }
  // The registered player data, or a new player's unsaved defaults while none is registered.
  IBootPlayerData& PlayerData();
  // What the currency bar and the fly effects read of the store; null while none is registered.
  void SetCurrencyData(std::shared_ptr<IHudCurrencyData> data) { currencyData_ = std::move(data); }
  IHudCurrencyData* currencyData() const { return currencyData_.get(); }

  // The weapon table's picture names, registered by the data library; null while none is.
  void SetWeaponImages(std::shared_ptr<IWeaponImageTable> images) { weaponImages_ = std::move(images); }
  const IWeaponImageTable* weaponImages() const { return weaponImages_.get(); }

  RootHooks hooks;
  platform::PlatformServices* platform = nullptr;  // owned by the app
  engine::Preferences* preferences = nullptr;      // owned by the app; the root keeps its own when unset
  std::string appVersion = DUNECRAWL_VERSION;      // "major.minor.build"
  std::string dataDir;  // the save file's folder, set by the app; empty: nothing is read or written

  // Back to nothing registered (tests).
  void Reset();

 private:
  std::unordered_map<std::string, Factory> factories_;
  std::shared_ptr<IBootPlayerData> playerData_;
  std::shared_ptr<IWeaponImageTable> weaponImages_;
  std::shared_ptr<IHudCurrencyData> currencyData_;
};

}  // namespace Quorvane
