#include "bag/BagServices.h"

#include "core/Config.h"
#include "data/ProjectUtility.h"
#include "data/UserDataSystem.h"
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
  bool RewardNoAds() override { return false; }
};

class NeutralPresentation final : public IBagPresentation {
 public:
  void ShowLuckyText(engine::Vec3, engine::Transform*, std::function<void(engine::GameObject*)> loaded) override {
    if (loaded) loaded(nullptr);
  }
  void ReplayLuckyText(engine::GameObject*) override {}
  void FlyMoney(engine::Vec3, const engine::BigInteger& amount, bool grant, std::function<void()> onEnd) override {
    constexpr auto kMoney = static_cast<int32_t>(Config::CurrencyID::Money);
    if (UserDataSystem* store = ProjectUtility::Store()) {
      if (grant) {
        store->SetReward(Config::RewardType::Currency, kMoney, amount, true);
      } else {
        store->SyncHUDCurrency(kMoney);
      }
    }
    if (onEnd) onEnd();
  }
};

}  // namespace

BagServices& BagServices::Get() {
  static BagServices services;
  return services;
}

BagServices::BagServices()
    : neutralWaveBuffs_(std::make_unique<NeutralWaveBuffs>()),
      neutralStartBuffs_(std::make_unique<NeutralStartBuffs>()),
      neutralBattleRun_(std::make_unique<NeutralBattleRun>()),
      neutralRewardedAds_(std::make_unique<NeutralRewardedAds>()),
      neutralPresentation_(std::make_unique<NeutralPresentation>()) {}

void BagServices::Reset() {
  waveBuffs_ = nullptr;
  startBuffs_ = nullptr;
  battleRun_ = nullptr;
  rewardedAds_ = nullptr;
  presentation_ = nullptr;
  neutralWaveBuffs_ = std::make_unique<NeutralWaveBuffs>();
}

}  // namespace Quorvane
