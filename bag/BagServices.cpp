#include "bag/BagServices.h"

#include <memory>

#include "engine/log/Log.h"

namespace Quorvane {

namespace {

class NeutralWaveBuffs final : public IWaveBuffs {
 public:
  void AddWaveBuff(int32_t type, int32_t value) override { Note(type, value); }
  void RemoveBuff(int32_t type, int32_t value) override { Note(type, value); }

 private:
  void Note(int32_t type, int32_t value) {
    if (noted_) return;
    noted_ = true;
    engine::Log::Warning("BagServices: no wave-buff service is registered; buff {} of {} is not counted", type, value);
  }
  bool noted_ = false;
};

class NeutralStartBuffs final : public IStartBuffs {
 public:
  int32_t CurStartGetBuff(int32_t) override { return 0; }
};

class NeutralBattleRun final : public IBattleRun {
 public:
  bool IsFirstStartBattle() override { return false; }
};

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

void BagServices::InstallNeutrals() {
  SetNeutral<IWaveBuffs>(std::make_unique<NeutralWaveBuffs>());
  SetNeutral<IStartBuffs>(std::make_unique<NeutralStartBuffs>());
  SetNeutral<IBattleRun>(std::make_unique<NeutralBattleRun>());
  SetNeutral<IRewardedAds>(std::make_unique<NeutralRewardedAds>());
}

void BagServices::Reset() {
  WithdrawAll();
  InstallNeutrals();
}

}  // namespace Quorvane
