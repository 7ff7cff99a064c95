#include "battle/BattleRegistration.h"

#include <memory>

#include "battle/InGameUnitSystem.h"
#include "battle/UnitCardSystem.h"
#include "battle/UnitSystem.h"
#include "core/RootServices.h"

namespace Quorvane {

void RegisterBattle() {
  RootServices& services = RootServices::Get();
  services.SetFactory("InGameUnitSystem", [] { return std::make_unique<InGameUnitSystem>(); });
  services.SetFactory("UnitSystem", [] { return std::make_unique<UnitSystem>(); });
  services.SetFactory("UnitCardSystem", [] { return std::make_unique<UnitCardSystem>(); });
}

}  // namespace Quorvane
