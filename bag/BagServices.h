#pragma once
// The services the bag calls that other libraries build: the run's wave buffs and start buff and the
// running battle (battle), rewarded ads and the ad removal (services), the lucky label and the money
// flights (presentation). Each library registers its implementation at start and withdraws it at its
// end; while none is registered, the neutral default answers:
// - wave buffs: not counted (a note in the log once);
// - start buff: none (0);
// - battle: not the player's first battle;
// - rewarded ads: no ad can be shown, so nothing is earned; the ad removal is not owned;
// - presentation: no lucky label; a money flight pays (when asked to) and synchronises the counter at
//   once, then ends at once.

#include <memory>

#include "bag/IBagPresentation.h"
#include "bag/IBattleRun.h"
#include "bag/IRewardedAds.h"
#include "bag/IStartBuffs.h"
#include "bag/IWaveBuffs.h"

namespace Quorvane {

class BagServices final {
 public:
  static BagServices& Get();

  IWaveBuffs& WaveBuffs() const { return waveBuffs_ != nullptr ? *waveBuffs_ : *neutralWaveBuffs_; }
  IStartBuffs& StartBuffs() const { return startBuffs_ != nullptr ? *startBuffs_ : *neutralStartBuffs_; }
  IBattleRun& BattleRun() const { return battleRun_ != nullptr ? *battleRun_ : *neutralBattleRun_; }
  IRewardedAds& RewardedAds() const { return rewardedAds_ != nullptr ? *rewardedAds_ : *neutralRewardedAds_; }
  IBagPresentation& Presentation() const {
    return presentation_ != nullptr ? *presentation_ : *neutralPresentation_;
  }

  // The registrant owns the service and keeps it alive while registered; null withdraws.
  void Register(IWaveBuffs* service) { waveBuffs_ = service; }
  void Register(IStartBuffs* service) { startBuffs_ = service; }
  void Register(IBattleRun* service) { battleRun_ = service; }
  void Register(IRewardedAds* service) { rewardedAds_ = service; }
  void Register(IBagPresentation* service) { presentation_ = service; }

  // Back to nothing registered (tests, and the app's end).
  void Reset();

 private:
  BagServices();

  IWaveBuffs* waveBuffs_ = nullptr;
  IStartBuffs* startBuffs_ = nullptr;
  IBattleRun* battleRun_ = nullptr;
  IRewardedAds* rewardedAds_ = nullptr;
  IBagPresentation* presentation_ = nullptr;
  std::unique_ptr<IWaveBuffs> neutralWaveBuffs_;
  std::unique_ptr<IStartBuffs> neutralStartBuffs_;
  std::unique_ptr<IBattleRun> neutralBattleRun_;
  std::unique_ptr<IRewardedAds> neutralRewardedAds_;
  std::unique_ptr<IBagPresentation> neutralPresentation_;
};

}  // namespace Quorvane
