#include "bag/BagRegistration.h"

#include <memory>

#include "bag/MergeTileComponent.h"
#include "bag/MergeTileGroup.h"
#include "bag/MergeTileSelector.h"
#include "bag/MergeWeaponComponent.h"
#include "bag/MergeWeaponGroup.h"
#include "bag/PopupMoneyNotEnough.h"
#include "bag/WeaponSystem.h"
#include "core/RootServices.h"
#include "engine/objects/ComponentRegistry.h"

namespace Quorvane {

void RegisterBagComponents(engine::ComponentRegistry& registry) {
  registry.Register<MergeTileComponent>("MergeTileComponent");
  registry.Register<MergeTileGroup>("MergeTileGroup");
  registry.Register<MergeTileSelector>("MergeTileSelector");
  registry.Register<MergeWeaponComponent>("MergeWeaponComponent");
  registry.Register<MergeWeaponGroup>("MergeWeaponGroup");
  registry.Register<PopupMoneyNotEnough>("PopupMoneyNotEnough");
}

void RegisterBag() {
  RootServices::Get().SetFactory(WeaponSystem::kName, [] { return std::make_unique<WeaponSystem>(); });
  RegisterBagComponents(engine::ComponentRegistry::Instance());
}

}  // namespace Quorvane
