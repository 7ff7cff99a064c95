/*
 * Carries an ad request from the game to the mediation and brings its outcome back. A rewarded
 * request parks its callback in OnRewardResult, passes through InitMax to ShowRewardedNow, and is
 * either shown at once or left in cb_loadRewardedAd until a load answers. Mediation events and the
 * start watchdog report through onRewardResult, which queues the result for DeliverRewardResult.
 * Interstitials take a shorter path without a result. Handlers must be subscribed by the two
 * Initialize methods before events can arrive, and callbacks that touch the service first check
 * alive_.
 */
#include "services/QvMaxProp.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <utility>

#include "core/Config.h"
#include "core/GameRoot.h"
#include "core/IShopService.h"
#include "core/LoadingPages.h"
#include "core/LocalizedText.h"
#include "core/PopupToastmessage.h"
#include "core/RootServices.h"
#include "core/UISystem.h"
#include "data/IUserDataMode.h"
#include "data/UserDataSystem.h"
#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "platform/AdMediation.h"
#include "platform/PlatformServices.h"
#include "services/TimeSystem.h"

namespace Quorvane {

using engine::Log;
using platform::AdFormat;

namespace {

// Looked up on each use and null without a platform, so callers test it every time.
platform::AdMediation* Mediation() {
  platform::PlatformServices* p = RootServices::Get().platform;
  return p != nullptr ? &p->ads() : nullptr;
}

// Asks for the next ad of the unit; nothing without a service or a unit.
void LoadUnit(AdFormat format, const std::string& unit) {
  platform::AdMediation* ads = Mediation();
  // An empty unit means the settings gave none, and the format stays off without further messages.
  if (ads == nullptr || unit.empty()) return;
  ads->Load(format, unit);
}

std::string LongTimeText(const engine::DateTime& t) {
  return fmt::format("{:02}:{:02}:{:02}", t.Hour(), t.Minute(), t.Second());
}

// A unit id from the settings: a non-empty text, or nothing (that format is then off).
std::string UnitFrom(const nlohmann::json& json, const char* key, const std::string& file) {
  const auto it = json.find(key);
  // The end and type tests must come first: get throws on a value that is not text.
  if (it == json.end() || !it->is_string() || it->get<std::string>().empty()) {
    Log::Error("QvMaxProp: {} has no text \"{}\"; no ad of that unit is shown", file, key);
    return {};
  }
  return it->get<std::string>();
}

void HideSpinner() {
  GameRoot* root = GameRoot::GetInstance();
  LoadingBasic* overlay = root != nullptr ? root->Loading.Get() : nullptr;
  // Hiding is skipped when the overlay is not up, so both the result and the ad's closing can call
  // this for the same request.
  if (overlay != nullptr && overlay->IsShown()) overlay->Hide(true, nullptr);
}

void ShowNoAdsToast() {
  GameRoot* root = GameRoot::GetInstance();
  UISystem* ui = root != nullptr ? root->Get<UISystem>() : nullptr;
  const std::string text = LocalizedText("str_toast_no_ads");
  if (ui == nullptr) {
    Log::Warning("QvMaxProp: no screen manager for the toast: {}", text);
    return;
  }
  ui->OpenUI<PopupToastmessage>([text](PopupToastmessage* toast) { toast->Show("", text); });
}

}  // namespace

// The wrapper holds a weak_ptr to alive_, which goes with the service, so a late call finds it
// expired and skips fn. The token is tested once before fn starts; it does not extend the
// service's life.
std::function<void()> QvMaxProp::WhileAlive(std::function<void()> fn) {
  return [alive = std::weak_ptr<bool>(alive_), fn = std::move(fn)] {
    if (alive.lock()) fn();
  };
}

const QvMaxProp::Units& QvMaxProp::ReadUnits() {
  if (units_) return *units_;
  // Filled before the file is read, so a failure is remembered too: both units stay empty, and
  // later calls return them without reading or logging again.
  units_.emplace();
  auto& assets = engine::Engine::Current().assets();
  const auto file = assets.PathOf("settings", "ads", ".json");
  const engine::Assets::Json json = assets.ReadJson(file);  // logs a missing or broken file itself
  if (json == nullptr) return *units_;
  if (!json->is_object()) {
    Log::Error("QvMaxProp: {} is not a JSON object; no ad is shown", file.string());
    return *units_;
  }
  units_->rewarded = UnitFrom(*json, "adRewardUnitId", file.string());
  units_->interstitial = UnitFrom(*json, "adInterstitialUnitId", file.string());
  return *units_;
}

const std::string& QvMaxProp::RewardUnitId() { return ReadUnits().rewarded; }
const std::string& QvMaxProp::InterstitialUnitId() { return ReadUnits().interstitial; }

// ---- rewarded ads ----

void QvMaxProp::ShowRewardAD(AdRewardType type, std::function<void(bool)> OnSuccess) {
  if (GameRoot* root = GameRoot::GetInstance(); root != nullptr && root->Loading.Get() != nullptr) {
    root->Loading->Show(false);
  }
  // Stored before any result can be queued, because DeliverRewardResult ignores a result that
  // finds no callback.
  OnRewardResult = std::move(OnSuccess);  // an earlier caller still pending is replaced
  adType = type;
  if (RootServices::Get().Service<IShopService>().RewardNoAds()) {
    onRewardResult(true);  // the removal pays the reward without an ad
    return;
  }
  RootServices::Get().Service<IPluginService>().InitMax(WhileAlive([this] { ShowRewardedNow(); }));
}

void QvMaxProp::ShowRewardedNow() {
  platform::AdMediation* ads = Mediation();
  const std::string& unit = RewardUnitId();
  if (ads == nullptr || unit.empty()) {
    Log::Warning("QvMaxProp: no ad service or rewarded unit; the rewarded ad {} is not shown",
                 ProjectUtility::AdRewardTypeName(adType));
    onRewardResult(false);
    return;
  }
  const double age = (TimeSystem::GetCurTime() - adLoadedTime).TotalSeconds();
  // The age limit is strict: an ad loaded 3299 s ago is shown, one loaded 3300 s ago is replaced
  // by a new load.
  if (ads->IsReady(AdFormat::Rewarded, unit) && age < kRewardedAdMaxAgeSeconds) {
    ShowRewardedAndWatch();
    return;
  }
  // None ready, or one too old to be trusted: show the one this load brings.
  cb_loadRewardedAd = [this] { ShowRewardedAndWatch(); };
  // The deferred show is set before the load, since the loaded and failed events both look for it.
  // It can capture this bare because the service owns it and runs it from a guarded event.
  LoadRewardedAd();
}

// The watchdog starts even if the mediation is gone, so the caller then still gets false when the
// limit passes.
void QvMaxProp::ShowRewardedAndWatch() {
  if (platform::AdMediation* ads = Mediation()) ads->Show(AdFormat::Rewarded, RewardUnitId());
  StartShowWatchdog();
}

// An ad that was asked to show but never comes up would leave the caller and the spinner waiting for good.
// This also covers the show that follows a load, which would otherwise have no limit.
void QvMaxProp::StartShowWatchdog() {
  // A watch left from an earlier show would otherwise fire early and fail the new request.
  waitCo.Stop();
  waitCo = {};
  GameRoot* root = GameRoot::GetInstance();
  if (root == nullptr) {
    Log::Warning("QvMaxProp: no game root to time the rewarded ad's start");
    return;
  }
  waitCo = root->WaitTimeAndCallback(kShowStartLimitSeconds, WhileAlive([this] {
                                       // Tests whether an ad is up at this moment. One displayed
                                       // after 3 s and still open at 10 s passes; nothing
                                       // displayed by then queues false.
                                       if (!showingAd) {
                                         Log::Info("QvMaxProp: the rewarded ad did not start within {} s",
                                                   kShowStartLimitSeconds);
                                         onRewardResult(false);
                                       }
                                       waitCo = {};
                                     }));
}

void QvMaxProp::LoadRewardedAd() { LoadUnit(AdFormat::Rewarded, RewardUnitId()); }

void QvMaxProp::InitializeRewardedAds() {
  platform::AdMediation* ads = Mediation();
  // The flag is set only after subscribing, so a call without a service can be repeated, while a
  // second successful one neither subscribes nor loads again.
  if (ads == nullptr || isRewardAdsinit) return;
  platform::AdEvents events;
  events.loaded = WhileAlive([this] { OnRewardedAdLoadedEvent(); });
  // WhileAlive wraps only functions without arguments, so handlers that receive an error text
  // repeat its check by hand.
  events.loadFailed = [this, alive = std::weak_ptr<bool>(alive_)](const std::string& error) {
    if (alive.lock()) OnRewardedAdFailedEvent(error);
  };
  events.displayFailed = [this, alive = std::weak_ptr<bool>(alive_)](const std::string& error) {
    if (alive.lock()) OnRewardedAdFailedToDisplayEvent(error);
  };
  events.displayed = WhileAlive([this] { OnRewardedAdDisplayedEvent(); });
  events.clicked = [] { Log::Info("---------------OnRewardedAdClickedEvent"); };
  events.rewardReceived = WhileAlive([this] { OnRewardedAdReceivedRewardEvent(); });
  events.closed = WhileAlive([this] { OnRewardedAdDismissedEvent(); });
  ads->SetEvents(AdFormat::Rewarded, std::move(events));
  isRewardAdsinit = true;
  // Loads after the events are set, so the answer to this first load reaches the handlers.
  LoadRewardedAd();
}

void QvMaxProp::OnRewardedAdLoadedEvent() {
  // Stamped before the waiting show runs; ShowRewardedNow measures the ad's age from here.
  adLoadedTime = TimeSystem::GetCurTime();
  Log::Info("AdLoaded : {}", LongTimeText(adLoadedTime));
  // Emptied before it is called, so one request shows one ad. A background load finds it empty and
  // just leaves the ad ready.
  if (auto show = std::exchange(cb_loadRewardedAd, nullptr)) show();
}

void QvMaxProp::OnRewardedAdFailedEvent(const std::string& error) {
  Log::Info("---------------OnRewardedAdFailedEvent : {}", error);
  // Only a request waiting for this load hears of its failure; a background load that fails (the next ad
  // after a close, the retry) must not answer a caller who already closed an ad.
  if (std::exchange(cb_loadRewardedAd, nullptr)) onRewardResult(false);
  if (GameRoot* root = GameRoot::GetInstance()) {
    // Each failure schedules one more load, so attempts repeat every 64 s or so until one
    // succeeds. Without a game root there is no retry.
    root->WaitTimeAndCallback(kLoadRetrySeconds, WhileAlive([this] { LoadRewardedAd(); }));
  }
}

void QvMaxProp::OnRewardedAdFailedToDisplayEvent(const std::string& error) {
  Log::Info("---------------OnRewardedAdFailedToDisplayEvent : {}", error);
  onRewardResult(false);
  LoadRewardedAd();
}

void QvMaxProp::OnRewardedAdDisplayedEvent() {
  // This is what satisfies the watchdog; it stays set until the ad is closed.
  showingAd = true;
  Log::Info("---------------OnRewardedAdDisplayedEvent");
}

void QvMaxProp::OnRewardedAdReceivedRewardEvent() {
  Log::Info("---------------OnRewardedAdReceivedRewardEvent");
  onRewardResult(true);
}

void QvMaxProp::OnRewardedAdDismissedEvent() {
  // Needed here as well as on delivery: an ad closed before its reward queues no result, and the
  // spinner would stay up.
  HideSpinner();
  LoadRewardedAd();
  // Must run before showingAd is cleared. An ad displayed at 2 s and closed at 6 s would otherwise
  // look unstarted to the watch at 10 s, which would queue false.
  if (waitCo.IsRunning() && showingAd) {
    waitCo.Stop();
    waitCo = {};
  }
  showingAd = false;
  Log::Info("---------------OnRewardedAdDismissedEvent");
}

void QvMaxProp::onRewardResult(bool value) {
  results_.Post(WhileAlive([this, value] { DeliverRewardResult(value); }));
}

// The only place OnRewardResult is read and cleared, so the first result queued wins.
void QvMaxProp::DeliverRewardResult(bool value) {
  // A later result for an answered request stops here, before the toast and the watch count. If
  // the reward queued true and a failure follows, the player sees no toast.
  if (!OnRewardResult) return;
  if (value) {
    if (GameRoot* root = GameRoot::GetInstance()) root->RemoveDelayAdTimeContents();
    if (UserDataSystem* store = ProjectUtility::Store()) {
      store->AddRecordCount(Config::RecordCountKeys::AdWatchCount, 1);
    } else {
      Log::Warning("QvMaxProp: no player data to count the watched ad");
    }
  } else {
    ShowNoAdsToast();
  }
  // Emptied before the call, so a callback that asks for another ad can store its own callback
  // here without losing it afterwards.
  auto result = std::exchange(OnRewardResult, nullptr);
  result(value);
  HideSpinner();
  adType = AdRewardType::None;
}

// ---- interstitials ----

void QvMaxProp::ShowInterstitialAD(AdInterType idx) {
  IShopService& shop = RootServices::Get().Service<IShopService>();
  // Either removal is enough to skip the ad, and the mediation is then not even started.
  if (shop.InterNoAds() || shop.RewardNoAds()) return;
  Log::Info("QvMaxProp: interstitial {} asked for", static_cast<int32_t>(idx));
  RootServices::Get().Service<IPluginService>().InitMax(WhileAlive([this] { ShowInterstitialNow(); }));
}

void QvMaxProp::ShowInterstitialNow() {
  platform::AdMediation* ads = Mediation();
  const std::string& unit = InterstitialUnitId();
  if (ads == nullptr || unit.empty()) return;
  if (!ads->IsReady(AdFormat::Interstitial, unit)) {
    LoadInterstitial();  // nothing this time; one is ready for the next
    return;
  }
  ads->Show(AdFormat::Interstitial, unit);
  // Reached only when an ad was shown; the paths that skip or load return earlier.
  RootServices::Get().Service<IRootPlayerData>().Save(false);
}

void QvMaxProp::LoadInterstitial() { LoadUnit(AdFormat::Interstitial, InterstitialUnitId()); }

void QvMaxProp::InitializeInterstitialAds() {
  platform::AdMediation* ads = Mediation();
  if (ads == nullptr || isInterstitialAds) return;
  platform::AdEvents events;
  // Only closing is handled. A failed load is not retried on a timer; the next ShowInterstitialNow
  // finds nothing ready and loads again.
  events.closed = WhileAlive([this] { LoadInterstitial(); });
  ads->SetEvents(AdFormat::Interstitial, std::move(events));
  isInterstitialAds = true;
  LoadInterstitial();
}

}  // namespace Quorvane
