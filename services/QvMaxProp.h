#pragma once
// The game's ad service over the platform's ad mediation: rewarded ads for the features that pay after an
// ad, and the interstitials of the night skip. The ad units are settings (assets/settings/ads.json); the
// service hub starts the mediation and, once it reports ready, initialises interstitials and then rewarded
// ads, each loading its first ad.
//
// A rewarded request shows the spinner and yields at most one result, always through the main-thread
// queue: true when the reward was received (or at once, without an ad, when the rewarded-ad removal is
// owned), false with the toast "str_toast_no_ads" when loading or showing fails or when the ad has not
// started 10 s of scaled time after it was asked to show. Each true adds 1 to AdWatchCount. An ad closed
// before its reward gives no result; the caller stays pending until the next request replaces it, and a
// failing background load after that never reaches it. A loaded ad 3300 s old or more is not shown but
// reloaded, and the new one is shown when it arrives.
//
// Interstitials are skipped while either ad removal is owned; otherwise a ready one is shown (a deferred save
// follows) and one that is not ready is loaded for next time. A closed interstitial loads the next one.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "bag/IInterstitialAds.h"
#include "bag/IRewardedAds.h"
#include "engine/routines/Routine.h"
#include "engine/time/DateTime.h"
#include "platform/MainThreadReporter.h"

namespace Quorvane {

class QvMaxProp final : public IRewardedAds, public IInterstitialAds {
 public:
  using AdRewardType = ProjectUtility::AdRewardType;

  static constexpr double kRewardedAdMaxAgeSeconds = 3300.0;
  static constexpr float kShowStartLimitSeconds = 10.0f;
  static constexpr float kLoadRetrySeconds = 64.0f;

  QvMaxProp() = default;
  ~QvMaxProp() override = default;
  QvMaxProp(const QvMaxProp&) = delete;
  QvMaxProp& operator=(const QvMaxProp&) = delete;

  void ShowRewardAD(AdRewardType type, std::function<void(bool)> OnSuccess) override;
  void ShowInterstitialAD(AdInterType idx) override;

  void LoadRewardedAd();
  void LoadInterstitial();
  // Subscribe to the mediation's events of that format and load the first ad; the hub calls each once,
  // when the mediation reports ready.
  void InitializeRewardedAds();
  void InitializeInterstitialAds();
  bool IsRewardAdsInit() const { return isRewardAdsinit; }
  bool IsInterstitialAds() const { return isInterstitialAds; }

  // The ad units in use (read from the settings on first use).
  const std::string& RewardUnitId();
  const std::string& InterstitialUnitId();

  AdRewardType adType = AdRewardType::None;  // placement of the pending request; kept for the log
  engine::DateTime adLoadedTime;             // app-clock time at which the current rewarded ad loaded
  bool showingAd = false;                    // a rewarded ad has been displayed and not yet closed

 private:
  struct Units {
    std::string rewarded;
    std::string interstitial;
  };

  // The rest of a rewarded request once the mediation has been started.
  void ShowRewardedNow();
  void ShowRewardedAndWatch();
  void StartShowWatchdog();
  void ShowInterstitialNow();

  void OnRewardedAdLoadedEvent();
  void OnRewardedAdFailedEvent(const std::string& error);
  void OnRewardedAdFailedToDisplayEvent(const std::string& error);
  void OnRewardedAdDisplayedEvent();
  void OnRewardedAdReceivedRewardEvent();
  void OnRewardedAdDismissedEvent();

  // Queues the result; the queued action delivers it to the pending caller, if there still is one.
  void onRewardResult(bool value);
  void DeliverRewardResult(bool value);

  // fn, run only while this service lives: the mediation's handlers, the queued results and the root's
  // waits may all outlast it, and none of them is withdrawn at its end.
  std::function<void()> WhileAlive(std::function<void()> fn);
  const Units& ReadUnits();

  std::function<void(bool)> OnRewardResult;
  std::function<void()> cb_loadRewardedAd;  // the deferred show, waiting for the load it asked for
  engine::RoutineHandle waitCo;
  bool isRewardAdsinit = false;
  bool isInterstitialAds = false;
  std::optional<Units> units_;
  platform::MainThreadReporter results_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Quorvane
