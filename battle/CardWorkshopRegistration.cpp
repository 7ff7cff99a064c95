#include "battle/CardWorkshopRegistration.h"

#include <memory>

#include "battle/CardSystem.h"
#include "battle/WeaponBookSystem.h"
#include "battle/WorkshopSystem.h"
#include "core/GameRoot.h"
#include "core/RootServices.h"
#include "data/DataHooks.h"

namespace Quorvane {

namespace {

// The root's service object of that type, or null before the boot made it.
template <class T>
T* RootSystemOf() {
  const GameRoot* root = GameRoot::GetInstance();
  return root != nullptr ? root->Get<T>(T::kName) : nullptr;
}

}  // namespace

void RegisterCardWorkshop() {
  RootServices& services = RootServices::Get();
  services.SetFactory(CardSystem::kName, [] { return std::make_unique<CardSystem>(); });
  services.SetFactory(WorkshopSystem::kName, [] { return std::make_unique<WorkshopSystem>(); });
  services.SetFactory(WeaponBookSystem::kName, [] { return std::make_unique<WeaponBookSystem>(); });

  // The run's stats and firing intervals count only the cards the player has equipped.
  DataHooks& hooks = DataHooks::Get();
  hooks.cardBuff = [](int32_t buffId, bool multi) {
    const CardSystem* cards = RootSystemOf<CardSystem>();
    return cards != nullptr ? cards->GetCardbuff(buffId, multi, true) : (multi ? 1.0 : 0.0);
  };
  hooks.trainingValue = [](int32_t upgradeId, bool multi) {
    const WorkshopSystem* room = RootSystemOf<WorkshopSystem>();
    return room != nullptr ? room->GetBuffValue(upgradeId, multi) : (multi ? 1.0 : 0.0);
  };
}

}  // namespace Quorvane
