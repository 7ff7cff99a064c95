/*
 * Plays the ad service locally: it shows no real ad, but keeps per-format slots of loaded units
 * and answers through the same events. Load and Show change the slot or pick an outcome at once,
 * while the handlers run later through reporter_, so a caller never gets an event from inside its
 * own call. A unit must be loaded before each show. Slots also hold a one-time load error and show
 * outcome that steer the next call.
 */
#include "platform/LocalAdMediation.h"

#include "engine/log/Log.h"

namespace platform {

using engine::Log;

namespace {
const char* NameOf(AdFormat f) { return f == AdFormat::Rewarded ? "rewarded" : "interstitial"; }
const char* ServiceNameOf(AdFormat f) { return f == AdFormat::Rewarded ? "REWARDED" : "INTER"; }
const char* NameOf(BannerPosition p) { return p == BannerPosition::TopCenter ? "top centre" : "bottom centre"; }
}  // namespace

void LocalAdMediation::Initialize(const std::string& sdkKey, std::function<void()> onReady) {
  (void)sdkKey;  // a key is a secret of the account; the local service needs none and logs none
  if (started_) {
    Log::Warning("ads: the service was already started; the second start is ignored");
    return;
  }
  // Set at once, while initialized_ waits for the posted report, so a second start in between is
  // refused too; its onReady never runs.
  started_ = true;
  Log::Info("ads: starting the local ad service");
  reporter_.Post([this, onReady = std::move(onReady)] {
    initialized_ = true;
    Log::Info("ads: the local ad service is ready");
    if (onReady) onReady();
  });
}

void LocalAdMediation::SetEvents(AdFormat format, AdEvents events) { slot(format).events = std::move(events); }

void LocalAdMediation::Load(AdFormat format, const std::string& adUnitId) {
  Slot& s = slot(format);
  ++s.loads;
  // Taken and cleared at the call, so the error hits exactly this load even if another load is
  // asked for before the report runs.
  std::optional<std::string> error = std::exchange(s.nextLoadError, std::nullopt);
  Log::Info("ads: load {} ad of unit '{}'", NameOf(format), adUnitId);
  reporter_.Post([this, format, adUnitId, error] {
    Slot& target = slot(format);
    if (error) {
      Log::Info("ads: {} ad of unit '{}' failed to load: {}", NameOf(format), adUnitId, *error);
      if (target.events.loadFailed) target.events.loadFailed(*error);
      return;
    }
    // The unit becomes ready only when the report runs, just before the loaded handler, which can
    // therefore show it straight away. Loading a unit twice still leaves one ready ad.
    target.ready.insert(adUnitId);
    if (target.events.loaded) target.events.loaded();
  });
}

bool LocalAdMediation::IsReady(AdFormat format, const std::string& adUnitId) const {
  return slot(format).ready.contains(adUnitId);
}

void LocalAdMediation::Show(AdFormat format, const std::string& adUnitId) {
  Slot& s = slot(format);
  ++s.shows;
  // The erase both tests for a loaded ad and uses it up, so a second show needs a new load.
  if (s.ready.erase(adUnitId) == 0) {
    Log::Info("ads: show {} ad of unit '{}': none is loaded", NameOf(format), adUnitId);
    reporter_.Post([this, format] {
      if (auto& h = slot(format).events.displayFailed) h("no ad is loaded");
    });
    return;
  }
  // The outcome serves one show and falls back to Completed. A show refused above for want of an
  // ad does not use it up.
  const LocalAdShow outcome = std::exchange(s.nextShow, LocalAdShow::Completed);
  Log::Info("ads: show {} ad of unit '{}'", NameOf(format), adUnitId);
  // The ad is used up, yet no event follows, not even closed.
  if (outcome == LocalAdShow::NeverDisplayed) return;
  if (outcome == LocalAdShow::DisplayFailed) {
    reporter_.Post([this, format] {
      if (auto& h = slot(format).events.displayFailed) h("the local ad failed to display");
    });
    return;
  }
  if (outcome == LocalAdShow::Held) {
    // Nothing is reported until ReleaseHeldShow; the slot keeps one unit, so a later held show
    // replaces it.
    s.heldUnit = adUnitId;
    return;
  }
  ReportShown(format, adUnitId, outcome == LocalAdShow::Completed);
}

void LocalAdMediation::ReleaseHeldShow(AdFormat format) {
  // Emptied as it is read, so a second release does nothing.
  if (std::optional<std::string> unit = std::exchange(slot(format).heldUnit, std::nullopt)) {
    Log::Info("ads: the held {} ad of unit '{}' comes up", NameOf(format), *unit);
    ReportShown(format, *unit, true);
  }
}

void LocalAdMediation::ReportShown(AdFormat format, const std::string& adUnitId, bool completed) {
  const AdImpression impression{"Local", ServiceNameOf(format), adUnitId, "", revenue_};
  // An interstitial, or a show that was not completed, gets displayed, revenuePaid and closed but
  // no reward. When there is a reward, it comes before closed.
  const bool rewarded = format == AdFormat::Rewarded && completed;
  // Separate reports, in the order a real service sends them, all due in the next frame.
  reporter_.Post([this, format] {
    if (auto& h = slot(format).events.displayed) h();
  });
  reporter_.Post([this, format, impression] {
    if (auto& h = slot(format).events.revenuePaid) h(impression);
  });
  if (rewarded) {
    reporter_.Post([this, format] {
      if (auto& h = slot(format).events.rewardReceived) h();
    });
  }
  reporter_.Post([this, format] {
    if (auto& h = slot(format).events.closed) h();
  });
}

void LocalAdMediation::CreateBanner(const std::string& adUnitId, BannerPosition position) {
  Log::Info("ads: banner of unit '{}' created at {}", adUnitId, NameOf(position));
  // One banner is remembered; creating another makes show and hide calls for the first unit have
  // no effect.
  bannerUnit_ = adUnitId;
}

void LocalAdMediation::ShowBanner(const std::string& adUnitId, BannerPosition position) {
  if (bannerUnit_ != adUnitId) {
    Log::Warning("ads: show banner of unit '{}': no such banner was created", adUnitId);
    return;
  }
  Log::Info("ads: banner of unit '{}' shown at {}", adUnitId, NameOf(position));
  bannerVisible_ = true;
}

void LocalAdMediation::HideBanner(const std::string& adUnitId) {
  if (bannerUnit_ != adUnitId) return;
  Log::Info("ads: banner of unit '{}' hidden", adUnitId);
  bannerVisible_ = false;
}

}  // namespace platform
