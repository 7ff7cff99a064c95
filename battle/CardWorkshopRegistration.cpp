#include "battle/CardWorkshopRegistration.h"

#include <memory>

#include "battle/CardSystem.h"
#include "battle/WeaponBookSystem.h"
#include "battle/WorkshopSystem.h"
#include "core/RootServices.h"

namespace Quorvane {

void RegisterCardWorkshop() {
  RootServices& services = RootServices::Get();
  services.SetFactory(CardSystem::kName, [] { return std::make_unique<CardSystem>(); });
  services.SetFactory(WorkshopSystem::kName, [] { return std::make_unique<WorkshopSystem>(); });
  services.SetFactory(WeaponBookSystem::kName, [] { return std::make_unique<WeaponBookSystem>(); });
}

}  // namespace Quorvane
