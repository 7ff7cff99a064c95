#pragma once
// The services the bag calls in libraries above it: rewarded ads (services). That library registers its
// implementation at start (see ServiceRegistry); while none is registered, the interface's neutral default
// answers.

#include "bag/IRewardedAds.h"
#include "core/ServiceRegistry.h"

namespace Quorvane {

class BagServices final : public ServiceRegistry<IRewardedAds> {
 public:
  static BagServices& Get();
  // Back to nothing registered, with a fresh neutral default (tests, and the app's end).
  void Reset();

 private:
  BagServices();
  void InstallNeutrals();
};

}  // namespace Quorvane
