/*
 * Hands RootServices a factory for each between-run service and registers one IRunBuffs adapter
 * over two of them. The adapter looks up CardSystem and WorkshopSystem at every call instead of
 * keeping pointers, so it can be registered before either exists. This object owns the adapter
 * while DataServices works with a raw pointer to it, so registration and withdrawal must stay
 * paired.
 */
#include "progression/ProgressionRegistration.h"

#include <memory>

#include "core/RootServices.h"
#include "core/RootSystemOf.h"
#include "data/DataServices.h"
#include "progression/CardSystem.h"
#include "progression/ContentsOpenSystem.h"
#include "progression/StartBuffSystem.h"
#include "progression/StartWeaponSystem.h"
#include "progression/UnitCardSystem.h"
#include "progression/WeaponBookSystem.h"
#include "progression/WorkshopSystem.h"

namespace Quorvane {

namespace {

// The run's stats and firing intervals count only the cards the player has equipped.
class CardWorkshopBuffs final : public IRunBuffs {
 public:
  // Without a card system the result leaves the caller's figure unchanged: 1.0 as a factor when
  // multi is set, 0.0 as an addend otherwise. TrainingValue follows the same rule.
  double CardBuff(int32_t buffId, bool multi) override {
    const CardSystem* cards = RootSystemOf<CardSystem>();
    return cards != nullptr ? cards->GetCardbuff(buffId, multi, true) : (multi ? 1.0 : 0.0);
  }
  double TrainingValue(int32_t upgradeId, bool multi) override {
    const WorkshopSystem* room = RootSystemOf<WorkshopSystem>();
    return room != nullptr ? room->GetBuffValue(upgradeId, multi) : (multi ? 1.0 : 0.0);
  }
};

}  // namespace

// The adapter is made in the initialiser list, so it exists before the body registers its address.
ProgressionRegistration::ProgressionRegistration() : buffs_(std::make_unique<CardWorkshopBuffs>()) {
  RootServices& services = RootServices::Get();
  services.SetFactory(CardSystem::kName, [] { return std::make_unique<CardSystem>(); });
  services.SetFactory(WorkshopSystem::kName, [] { return std::make_unique<WorkshopSystem>(); });
  services.SetFactory(WeaponBookSystem::kName, [] { return std::make_unique<WeaponBookSystem>(); });
  // UnitCardSystem has no kName; this literal repeats the name its constructor gives RootSystem,
  // so the two have to change together.
  services.SetFactory("UnitCardSystem", [] { return std::make_unique<UnitCardSystem>(); });
  services.SetFactory(ContentsOpenSystem::kName, [] { return std::make_unique<ContentsOpenSystem>(); });
  services.SetFactory(StartWeaponSystem::kName, [] { return std::make_unique<StartWeaponSystem>(); });
  services.SetFactory(StartBuffSystem::kName, [] { return std::make_unique<StartBuffSystem>(); });
  DataServices::Get().Register<IRunBuffs>(buffs_.get());
}

// The body runs before buffs_ is destroyed, so the pointer is withdrawn while its object still
// lives.
ProgressionRegistration::~ProgressionRegistration() { DataServices::Get().Withdraw<IRunBuffs>(buffs_.get()); }

}  // namespace Quorvane
