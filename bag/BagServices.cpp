#include "bag/BagServices.h"

#include <memory>

#include "engine/log/Log.h"

namespace Quorvane {

namespace {

class NeutralRewardedAds final : public IRewardedAds {
 public:
  void ShowRewardAD(ProjectUtility::AdRewardType placement, std::function<void(bool)> result) override {
    engine::Log::Warning("BagServices: no ad service is registered; the rewarded ad {} earns nothing",
                         ProjectUtility::AdRewardTypeName(placement));
    if (result) result(false);
  }
};

}  // namespace

BagServices& BagServices::Get() {
  static BagServices services;
  return services;
}

BagServices::BagServices() { InstallNeutrals(); }

void BagServices::InstallNeutrals() { SetNeutral<IRewardedAds>(std::make_unique<NeutralRewardedAds>()); }

void BagServices::Reset() {
  WithdrawAll();
  InstallNeutrals();
}

}  // namespace Quorvane
