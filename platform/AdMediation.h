#pragma once
// The ad-mediation service: started once with its key, then rewarded and interstitial ads are loaded and
// shown per ad unit and report what happened through the events of their format, and one banner is
// created, shown and hidden. Every event arrives on the main thread.

#include <functional>
#include <string>

namespace platform {

enum class AdFormat { Rewarded, Interstitial };

enum class BannerPosition { TopCenter, BottomCenter };

// One paid impression, as the revenue event reports it.
struct AdImpression {
  std::string networkName;
  std::string adFormat;  // the service's name of the format, e.g. "REWARDED"
  std::string adUnitId;
  std::string placement;
  double revenue = 0;  // in US dollars
};

// Handlers of one format's events; a handler left empty ignores its event.
struct AdEvents {
  std::function<void()> loaded;
  std::function<void(const std::string& error)> loadFailed;
  std::function<void(const std::string& error)> displayFailed;
  std::function<void()> displayed;
  std::function<void()> clicked;
  std::function<void()> rewardReceived;  // rewarded ads only
  std::function<void()> closed;
  std::function<void(const AdImpression&)> revenuePaid;
};

class AdMediation {
 public:
  virtual ~AdMediation() = default;

  // onReady runs once, when the service reports itself initialised.
  virtual void Initialize(const std::string& sdkKey, std::function<void()> onReady) = 0;
  virtual void SetEvents(AdFormat format, AdEvents events) = 0;

  virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
  virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
  virtual void Show(AdFormat format, const std::string& adUnitId) = 0;

  virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
  // Moves the banner to the position, starts its automatic refresh and shows it.
  virtual void ShowBanner(const std::string& adUnitId, BannerPosition position) = 0;
  virtual void HideBanner(const std::string& adUnitId) = 0;

  // The device's country code as the service sees it, for the revenue records.
  virtual std::string CountryCode() const = 0;
};

}  // namespace platform
