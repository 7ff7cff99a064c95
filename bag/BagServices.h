#pragma once
// The services the bag calls that other libraries build: the run's wave buffs and start buff and the
// running battle (battle), and rewarded ads (services). Those libraries register their implementations
// at start (see ServiceRegistry); while none is registered, each interface's neutral default answers.

#include "bag/IBattleRun.h"
#include "bag/IRewardedAds.h"
#include "bag/IStartBuffs.h"
#include "bag/IWaveBuffs.h"
#include "core/ServiceRegistry.h"

namespace Quorvane {

class BagServices final : public ServiceRegistry<IWaveBuffs, IStartBuffs, IBattleRun, IRewardedAds> {
 public:
  static BagServices& Get();
  // Back to nothing registered, with fresh neutral defaults (tests, and the app's end).
  void Reset();

 private:
  BagServices();
  void InstallNeutrals();
};

}  // namespace Quorvane
