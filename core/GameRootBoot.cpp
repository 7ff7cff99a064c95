// The boot of the game root: the start routine, the data loading, service initialisation and the
// language pick of the first launch.

#include <algorithm>
#include <cctype>

#include "core/Config.h"
#include "core/CoreRows.h"
#include "core/Define.h"
#include "core/GameRoot.h"
#include "core/LoadingPages.h"
#include "core/Materials.h"
#include "core/QvUtility.h"
#include "core/RootAnalytics.h"
#include "core/RootServices.h"
#include "core/SoundPlayer.h"
#include "core/Tables.h"
#include "core/UISystem.h"
#include "core/UnsavedPlayerData.h"
#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "platform/PlatformServices.h"

namespace Quorvane {

namespace {
// Outside services answer within these limits or the boot goes on without them.
constexpr double kRemoteConfigLimit = 8.0;
// Seconds, counted on the real-time clock, that the boot waits for the start-up atlases before it
// goes on.
constexpr double kAtlasLimit = 20.0;
constexpr double kOverlayLimit = 20.0;

IRootPlayerData& PlayerData() { return RootServices::Get().Service<IRootPlayerData>(); }

}  // namespace

// Runs the part of the boot that needs no game data, then awaits LoadGameData, which carries it to
// the first game mode. Being a coroutine, it can wait for services without blocking frames.
engine::Routine GameRoot::BootRoutine() {
  // 1. Only the instance registered by Load boots; a stray root (placed in a scene) hands over to it.
  if (GetInstance() != this) {
    Load();
    engine::Object::Destroy(gameObject());
    co_return;
  }
  RootServices& services = RootServices::Get();
  Step("start");
  // These are the canvas reference resolution cut to whole numbers, not the size of the device's
  // screen.
  OriginScreenWidth = static_cast<int>(engine::Canvas::kReferenceResolution.x);
  OriginScreenHeight = static_cast<int>(engine::Canvas::kReferenceResolution.y);
  QvUtility::SetActiveCheck(DebugObj, false);
  // The platform pointer may be null, in which case there are no scheduled notifications to
  // cancel.
  if (services.platform != nullptr) services.platform->notifications().CancelAll();
  PauseActions.clear();
  Step("PluginSystem.Init");
  services.Service<IPluginService>().Init();
  services.Service<IPurchaseManager>().Init(gameObject());
  Step("TimeSystem.GetGoogleTime");
  // An invalid routine means there is nothing to wait for, so the step is skipped rather than
  // awaited.
  if (engine::Routine time = services.Service<INetworkTime>().GetGoogleTime(); time.Valid()) {
    co_await RunWithTimeout(std::move(time), kNetworkTimeLimit, "the network time");
  }
  // The UISystem gets its roots before LoadGameData because the version check in there may open a
  // popup through it.
  HandUIRootsToUISystem();
  Step("LoadGameData");
  co_await LoadGameData();
}

// The order matters: data assets, their checks, remote configuration, player data, atlases,
// overlay, version check, systems, and last s_LoadComplete. A failed check leaves through
// co_return before s_LoadComplete is set, so Update and OnApplicationPause keep returning early.
engine::Routine GameRoot::LoadGameData() {
  RootServices& services = RootServices::Get();
  Step("Materials");
  co_await Materials::Create();
  Step("SoundPlayer");
  co_await SoundPlayer::Create();
  // The null tests on these instances are needed because whether each asset was created is only
  // checked once all four have been tried.
  if (SoundPlayer* sound = SoundPlayer::Instance()) sound->Root = transform();
  Step("Config");
  co_await Config::Create();
  if (Config* config = Config::Instance()) config->Init();
  Step("Tables");
  co_await Tables::Create();
  // From here on Tables::Instance() and Config::Instance() are used without a null test, and this
  // check is what permits that.
  if (!Materials::IsCreate() || !SoundPlayer::IsCreate() || !Config::IsCreate() || !Tables::IsCreate()) {
    FailBoot("a data asset could not be loaded (see the errors above)");
    co_return;
  }
  // A table that could not be read would leave every value that depends on it at 0.
  if (auto notLoaded = Tables::Instance()->CheckLoaded()) {
    FailBoot(*notLoaded);
    co_return;
  }
  // Every Define key the game reads must be there before anything reads one.
  if (auto missing = Define::CheckRequiredKeys(CoreRows::Constants())) {
    FailBoot(*missing);
    co_return;
  }
  // A value the game cannot play with would stall a stage or pass unnoticed until it is played.
  if (auto disorder = Define::CheckKeyOrders(CoreRows::Constants())) {
    FailBoot(*disorder);
    co_return;
  }
  if (auto unusable = Tables::Instance()->CheckValues()) {
    FailBoot(*unusable);
    co_return;
  }
  Step("QvRemoteProp.FetchRemote");
  // Runs before the player data is loaded. A fetch that takes longer than 8 s does not stop the
  // boot.
  if (engine::Routine fetch = services.Service<IRemoteConfig>().FetchRemote(); fetch.Valid()) {
    co_await RunWithTimeout(std::move(fetch), kRemoteConfigLimit, "remote configuration");
  }
  Step("UserDataSystem.Load");
  // Must come before the first read of a player value, which is SlowGraphic just below; the
  // language, sound and stage reads further down rely on it too.
  PlayerData().Load();

  Step("InitRequestAtlas");
  // The flag lets the atlases be requested once per root, while the wait below runs whether or not
  // this pass made the request.
  if (!requestAtlas) {
    requestAtlas = true;
    const bool slow = PlayerData().SlowGraphic();
    if (slow) {
      engine::Log::Info("GameRoot: slow graphics: {} x {}", OriginScreenWidth / 2, OriginScreenHeight / 2);
    }
    Config::Instance()->ReLoad(slow, nullptr);
  }
  {
    // If the wait starts 12 s after startup, it ends at 32 s at the latest. The lambda refers to
    // this local by reference, so the variable has to stay in the same block as the co_await.
    const double deadline = engine::Time::realtimeSinceStartup() + kAtlasLimit;
    engine::WaitUntil atlases(
        [&] { return Config::Instance()->IsLoadComplete() || engine::Time::realtimeSinceStartup() >= deadline; });
    co_await atlases;
    if (!Config::Instance()->IsLoadComplete()) {
      engine::Log::Error("GameRoot: the start-up atlases did not all load within {} s; sprites may be missing",
                         kAtlasLimit);
    }
  }

  Step("InitUILoading");
  // Reset before the request, because the callback in InitUILoading writes both fields and a later
  // reset could wipe out its result.
  loadingCnt = 0;
  loadingFailed_ = false;
  InitUILoading();
  {
    const double deadline = engine::Time::realtimeSinceStartup() + kOverlayLimit;
    // Three things end the wait: the overlay arrived, its load failed, or the time ran out. The
    // last two both leave loadingCnt at 0 and are reported by the same error.
    engine::WaitUntil overlay(
        [&] { return loadingCnt == 1 || loadingFailed_ || engine::Time::realtimeSinceStartup() >= deadline; });
    co_await overlay;
    if (loadingCnt != 1) engine::Log::Error("GameRoot: the loading overlay did not load; the boot goes on without it");
  }
  Step("PreloadTemplates");
  PreloadTemplates();

  Step("InitPlatformLogin");
  // Started but not awaited, so the boot does not depend on the login's outcome.
  services.Service<IPlatformLogin>().InitPlatformLogin();
  Step("InitLastVersionCheck");
  // Sets isLastVersionCheck at once when no popup is needed; otherwise the popup's action sets it,
  // or the watch routine does if the popup cannot be opened. The wait below has no deadline, so
  // every new path in the check must end by setting the flag.
  InitLastVersionCheck();
  // The player decides here: the forced-update popup holds the boot until it is closed.
  engine::WaitUntil checked([&] { return isLastVersionCheck; });
  co_await checked;

  if (engine::GameObject* cheat = CheatWindow.Get()) engine::Object::Destroy(cheat);
  Step("InitSystem");
  // Comes before the ad, sound and launch-event reads below, since a first launch sets its player
  // values in here.
  InitSystem();
  const bool noAds = services.Service<IShopService>().InterNoAds();
  Step("music");
  if (SoundPlayer* sound = SoundPlayer::Instance()) {
    sound->PlayBGM("bgm", true);
    sound->SetBGMVolume(sound->BGM_VOLUME());
    sound->BgmSwitch(PlayerData().BgmOn());
    sound->soundon = PlayerData().EffectOn();
  }
  Step("launch");
  SendRootEvent("launch", {QvParameter("stage", PlayerData().StageIdx()),
                           QvParameter("inapp_count", PlayerData().GetRecordCount("BuyInAppCountTotal")),
                           QvParameter("no_ads", noAds ? 1 : 0)});

  // Two frames are allowed to end before s_LoadComplete opens Update to the per-frame systems.
  co_await engine::EndOfFrame();
  co_await engine::EndOfFrame();
  s_LoadComplete = true;
  Step("LoadComplete");
  // LastMode holds the number of a GameType, for example 1 for Event.
  const auto mode = static_cast<GameType>(PlayerData().LastMode());
  ChangeGameType(
      mode, false,
      [] {
        // Looks the services up again instead of capturing the local reference, so the callback
        // needs nothing from this routine's frame.
        RootServices& s = RootServices::Get();
        s.Service<IGameNotifications>().Create();
        s.Service<IPluginService>().ShowAppOpenAdIfAvailable();
        if (SoundPlayer* sound = SoundPlayer::Instance()) sound->RecoveryBGM();
      },
      false);
}

// Requests the overlay and returns at once; LoadGameData learns the result through loadingCnt and
// loadingFailed_. An overlay that arrives after the deadline is still stored in Loading.
void GameRoot::InitUILoading() {
  static const std::string kLoadingAddress = "UI/Page/LoadingBasic";
  engine::Engine::Current().assets().InstantiateAsync(kLoadingAddress,
                                                      MainUITrans ? MainUITrans->gameObject() : nullptr, std::nullopt,
                                                      [this](engine::GameObject* overlay) {
                                                        if (overlay == nullptr) {
                                                          loadingFailed_ = true;
                                                          return;
                                                        }
                                                        Loading = overlay->GetComponent<LoadingBasic>();
                                                        // Raised after Loading is assigned, so whoever sees
                                                        // the count at 1 finds the assignment done.
                                                        ++loadingCnt;
                                                      });
}

void GameRoot::PreloadTemplates() {
  // A template that fails here is only read again, and reported again, where it is built.
  engine::Assets& assets = engine::Engine::Current().assets();
  for (const std::string& address : Config::Instance()->preloadTemplates) assets.PreloadTemplate(address);
}

// Separates a first launch from a returning player, then initialises the systems in a fixed order
// for both.
void GameRoot::InitSystem() {
  IRootPlayerData& data = PlayerData();
  RootServices& services = RootServices::Get();
  // Both conditions must hold: a save at stage 5 without an "Init" record is treated as a
  // returning player.
  const bool firstLaunch = data.GetRecordCount("Init") == 0 && data.StageIdx() == 1;
  if (firstLaunch) {
    Step("first launch");
    // An id that is already set is kept; 0 stands for none.
    if (data.UUID() == 0) data.SetUUID(QvUtility::GetUUID());
    // Saved below with the rest, so the next launch takes the other branch.
    data.AddRecordCount("Init", 1);
    // Has to stay ahead of SetStageIdx(1), which overwrites whatever stage index this call leaves
    // behind.
    services.Service<IInGameHost>().NextGameStage(true, false);
    // Done before the save so that the chosen language is stored with it.
    SetNativeLanguage();
    // The install event goes out from this callback, so it is sent on the first launch only; the
    // other branch passes null.
    services.Service<IPluginService>().InitMax([] { SendRootEvent("install", {}); });
    data.SetStageIdx(1);
    // The immediate save of the first launch keeps the stage the player really has: stage 1.
    data.Save(true);
  } else {
    services.Service<IPluginService>().InitMax(nullptr);
    if (Config* config = Config::Instance())
      config->UpdateFallbackOrder(static_cast<Config::Language>(data.Language()));
  }
  Step("ProjectUtility.Init");
  RootServices::Get().Service<IProjectUtility>().Init();
  // Systems start strictly in this order. A name that System does not find is skipped without an
  // error, so a new entry must match the registered name exactly.
  static const char* const kInitOrder[] = {
      "ShopSystem",     "GameNotificationSystem", "AdsAbilitySystem", "CardSystem",
      "UnitSystem",     "WorkshopSystem",         "InGameUnitSystem", "GameSpeedSystem",
      "UnitCardSystem", "WeaponSystem",           "FoodSystem",       "StartWeaponSystem"};
  for (const char* name : kInitOrder) {
    Step(std::string(name) + ".Init");
    if (RootSystem* s = System(name)) s->Initialize();
  }
}

// Tries the code as given, then in lower case, then the special spellings; a code that matches
// none of them becomes English.
void GameRoot::SetNativeLanguage() {
  const std::string code = RootServices::Get().Service<IDeviceLocale>().GetLocaleCode();
  engine::Log::Info("cur Locale is {}", code);
  // The unsigned char parameter is required: std::tolower is undefined for negative values, which
  // a plain char can hold.
  auto lower = [](std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
  };
  const std::string l = lower(code);
  // Locale codes compare without regard to case: "zh-CN" and "zh-cn" are both Simplified Chinese.
  Config::Language language = Config::Language::en;
  if (auto exact = Config::ParseLanguage(code)) {
    language = *exact;
  } else if (auto named = Config::ParseLanguage(l)) {
    language = *named;
  } else if (l == "pt-br") {
    language = Config::Language::ptbr;
  } else if (l == "zh-tw") {
    // Matches on the last five characters, so a prefix before "zh-cn" is accepted. The size test
    // comes first because size() - 5 would wrap around for a short code such as "en".
    language = Config::Language::tw;
  } else if (l.size() >= 5 && l.compare(l.size() - 5, 5, "zh-cn") == 0) {
    language = Config::Language::cn;
  }
  // Stored before the refresh, so that texts rebuilt by RefreshLocalize can already find the new
  // language.
  PlayerData().SetLanguage(static_cast<int>(language));
  if (auto* ui = Get<UISystem>()) ui->RefreshLocalize();
}

}  // namespace Quorvane
