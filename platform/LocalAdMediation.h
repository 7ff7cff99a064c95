#pragma once
// The ad service of this build: no ads are fetched, but loads, shows and the banner go through the same
// event sequence a real mediation service reports, one frame later on the main thread. Loads succeed and
// shows run to the reward unless a test scripts the next outcome of a format.

#include <array>
#include <optional>
#include <set>
#include <string>

#include "platform/AdMediation.h"
#include "platform/MainThreadReporter.h"

namespace platform {

// How the next Show of a loaded ad goes.
enum class LocalAdShow {
  Completed,           // displayed, revenue, reward (rewarded ads), closed
  ClosedBeforeReward,  // displayed, revenue, closed
  DisplayFailed,       // display failed
  NeverDisplayed,      // no event at all, as when the ad never comes up
  Held,                // nothing until ReleaseHeldShow, then as Completed: an ad that comes up late
};

class LocalAdMediation final : public AdMediation {
 public:
  void Initialize(const std::string& sdkKey, std::function<void()> onReady) override;
  void SetEvents(AdFormat format, AdEvents events) override;
  void Load(AdFormat format, const std::string& adUnitId) override;
  bool IsReady(AdFormat format, const std::string& adUnitId) const override;
  void Show(AdFormat format, const std::string& adUnitId) override;
  void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
  void ShowBanner(const std::string& adUnitId, BannerPosition position) override;
  void HideBanner(const std::string& adUnitId) override;
  std::string CountryCode() const override { return "ZZ"; }

  // ---- scripting ----
  void FailNextLoad(AdFormat format, std::string error) { slot(format).nextLoadError = std::move(error); }
  void SetNextShow(AdFormat format, LocalAdShow outcome) { slot(format).nextShow = outcome; }
  void SetImpressionRevenue(double revenue) { revenue_ = revenue; }
  // Lets a held show come up now; nothing when none is held.
  void ReleaseHeldShow(AdFormat format);

  bool initialized() const { return initialized_; }
  int loadRequests(AdFormat format) const { return slot(format).loads; }
  int showRequests(AdFormat format) const { return slot(format).shows; }
  bool bannerVisible() const { return bannerVisible_; }

 private:
  struct Slot {
    AdEvents events;
    std::set<std::string> ready;
    std::optional<std::string> nextLoadError;
    LocalAdShow nextShow = LocalAdShow::Completed;
    std::optional<std::string> heldUnit;
    int loads = 0;
    int shows = 0;
  };
  Slot& slot(AdFormat f) { return slots_[static_cast<size_t>(f)]; }
  const Slot& slot(AdFormat f) const { return slots_[static_cast<size_t>(f)]; }
  void ReportShown(AdFormat format, const std::string& adUnitId, bool completed);

  std::array<Slot, 2> slots_;
  double revenue_ = 0;
  bool started_ = false;
  bool initialized_ = false;
  std::optional<std::string> bannerUnit_;
  bool bannerVisible_ = false;
  MainThreadReporter reporter_;
};

}  // namespace platform
