#pragma once
// The service hub (PluginSystem): starts the outside services at boot, the ad service once the player is
// known, and hears the app's pause and resume.
//
// Neutral default: nothing is started; InitMax runs onReady at once; on pause the player data is saved at
// once (so a paused app never loses progress) and a resume does nothing; no ad is shown or requested.

#include <functional>

namespace Quorvane {

class IPluginService {
 public:
  virtual ~IPluginService() = default;
  virtual void Init() = 0;
  // Starts the ads; onReady (may be empty) runs once they are ready, at once when they already are.
  virtual void InitMax(std::function<void()> onReady) = 0;
  virtual void ShowAppOpenAdIfAvailable() = 0;
  // On pause it stamps the last login time, saves at once and schedules the reminders.
  virtual void OnApplicationPause(bool paused) = 0;
  // The resume's rewarded-ad request: when the active container has a last-login time and rewarded ads are
  // initialised, the ad service loads a rewarded ad.
  virtual void ResumeRewardedAd() = 0;
};

}  // namespace Quorvane
