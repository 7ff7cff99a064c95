#pragma once
// Rewarded ads for the bag tests, played through the platform's local ad service as the game's ad adapter
// plays them: with the rewarded-ad removal owned the reward is earned at once without an ad; otherwise the
// ad is loaded and shown, and its result is true once the reward was received and the ad closed, false
// when loading or showing failed, and nothing at all when the ad closed before its reward. The service's
// events arrive one frame later, so a test steps frames to see the result.

#include <functional>
#include <string>
#include <vector>

#include "bag/IRewardedAds.h"
#include "core/IShopService.h"
#include "core/RootServices.h"
#include "platform/LocalAdMediation.h"

namespace Quorvane::test {

class LocalRewardedAds final : public IRewardedAds {
 public:
  static constexpr const char* kUnit = "rewarded-test";

  LocalRewardedAds() {
    platform::AdEvents events;
    events.loaded = [this] { service.Show(platform::AdFormat::Rewarded, kUnit); };
    events.loadFailed = [this](const std::string&) { Deliver(false); };
    events.displayFailed = [this](const std::string&) { Deliver(false); };
    events.rewardReceived = [this] { rewarded_ = true; };
    events.closed = [this] {
      if (rewarded_) Deliver(true);
      pending_ = nullptr;  // closed before the reward: no result at all
    };
    service.SetEvents(platform::AdFormat::Rewarded, std::move(events));
  }

  void ShowRewardAD(ProjectUtility::AdRewardType placement, std::function<void(bool)> result) override {
    asked.push_back(placement);
    if (RootServices::Get().Service<IShopService>().RewardNoAds()) {
      if (result) result(true);
      return;
    }
    pending_ = std::move(result);
    rewarded_ = false;
    service.Load(platform::AdFormat::Rewarded, kUnit);
  }

  // How the next ad goes: watched, closed early, failing to show, or failing to load.
  enum class Next { Watched, ClosedEarly, ShowFails, LoadFails };
  void Script(Next next) {
    if (next == Next::LoadFails) service.FailNextLoad(platform::AdFormat::Rewarded, "no fill");
    if (next == Next::ClosedEarly)
      service.SetNextShow(platform::AdFormat::Rewarded, platform::LocalAdShow::ClosedBeforeReward);
    if (next == Next::ShowFails)
      service.SetNextShow(platform::AdFormat::Rewarded, platform::LocalAdShow::DisplayFailed);
  }

  platform::LocalAdMediation service;
  std::vector<ProjectUtility::AdRewardType> asked;

 private:
  void Deliver(bool earned) {
    auto result = std::move(pending_);
    pending_ = nullptr;
    if (result) result(earned);
  }
  std::function<void(bool)> pending_;
  bool rewarded_ = false;
};

}  // namespace Quorvane::test
