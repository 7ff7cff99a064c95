#pragma once
// The services the between-run rules call in libraries above them: the shop's offer rules (IShopOffers)
// and the store's after-run popups (IAfterRunPopups). The library that builds each registers its
// implementation at start and withdraws it when it ends (see ServiceRegistry); while none is registered,
// the interface's neutral default answers: no package owned or offered, plain popup templates.

#include "core/ServiceRegistry.h"
#include "progression/IAfterRunPopups.h"
#include "progression/IShopOffers.h"

namespace Quorvane {

class ProgressionServices final : public ServiceRegistry<IShopOffers, IAfterRunPopups> {
 public:
  static ProgressionServices& Get();
  // Back to nothing registered, with fresh neutral defaults (tests, and the app's end).
  void Reset();

 private:
  ProgressionServices();
};

}  // namespace Quorvane
