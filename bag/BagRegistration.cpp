/*
 * Connects the bag library to the shared registries. The constructor sets the WeaponSystem
 * factory, registers the component types, then offers a single BagScreens object under three
 * interfaces, each in a different service holder. The destructor withdraws those three only; the
 * factory and the component types stay until their names are withdrawn elsewhere, as
 * GameComposition does.
 */
#include "bag/BagRegistration.h"

#include <memory>

#include "bag/BagScreens.h"
#include "bag/BagServices.h"
#include "bag/GameSpeedComponent.h"
#include "bag/InGameUpgradeNavigatorComponent.h"
#include "bag/MergeInventoryPanel.h"
#include "bag/MergeInventorySpeedComponent.h"
#include "bag/MergeStatusGroup.h"
#include "bag/MergeTileComponent.h"
#include "bag/MergeTileGroup.h"
#include "bag/MergeTileSelector.h"
#include "bag/MergeWeaponComponent.h"
#include "bag/MergeWeaponGroup.h"
#include "bag/PiecePopups.h"
#include "bag/PopupBagExpand.h"
#include "bag/PopupInGameMergeInventory.h"
#include "bag/PopupMoneyNotEnough.h"
#include "bag/PopupRevival.h"
#include "bag/PopupStageGiveup.h"
#include "bag/PopupStageResult.h"
#include "bag/PopupStartBuff.h"
#include "bag/PopupStates.h"
#include "bag/PopupSuppliesSelected.h"
#include "bag/PopupUnitSelected.h"
#include "bag/PopupWaveShop.h"
#include "bag/StartBuffComponent.h"
#include "bag/SuppliescComponent.h"
#include "bag/UnitSelectCompoent.h"
#include "bag/WaveShopComponent.h"
#include "bag/WaveShopPanel.h"
#include "bag/WeaponSystem.h"
#include "battle/BattleServices.h"
#include "core/RootServices.h"
#include "data/DataServices.h"
#include "engine/objects/ComponentRegistry.h"

namespace Quorvane {

// Each string is the registry key and is separate from the C++ type name, so renaming a class
// leaves its key unchanged until the string is edited too.
void RegisterBagComponents(engine::ComponentRegistry& registry) {
  registry.Register<MergeTileComponent>("MergeTileComponent");
  registry.Register<MergeTileGroup>("MergeTileGroup");
  registry.Register<MergeTileSelector>("MergeTileSelector");
  registry.Register<MergeWeaponComponent>("MergeWeaponComponent");
  registry.Register<MergeWeaponGroup>("MergeWeaponGroup");
  registry.Register<PopupMoneyNotEnough>("PopupMoneyNotEnough");
  // The run's popups and their cards.
  registry.Register<PopupStartBuff>("PopupStartBuff");
  registry.Register<StartBuffComponent>("StartBuffComponent");
  registry.Register<PopupSuppliesSelected>("PopupSuppliesSelected");
  registry.Register<SuppliescComponent>("SuppliescComponent");
  registry.Register<PopupRevival>("PopupRevival");
  registry.Register<PopupStageResult>("PopupStageResult");
  registry.Register<PopupStageGiveup>("PopupStageGiveup");
  registry.Register<PopupUnitSelected>("PopupUnitSelected");
  registry.Register<UnitSelectCompoent>("UnitSelectCompoent");
  // GameComposition registers a plain screen under this key when it plays the battle without the
  // bag, and likewise for PopupWaveShop and PopupTutorialInGameMerge. One composition makes either
  // those or these, not both.
  registry.Register<PopupInGameMergeInventory>("PopupInGameMergeInventory");
  registry.Register<MergeInventoryPanel>("MergeInventoryPanel");
  registry.Register<MergeStatusGroup>("MergeStatusGroup");
  registry.Register<MergeInventorySpeedComponent>("MergeInventorySpeedComponent");
  registry.Register<PopupWaveShop>("PopupWaveShop");
  registry.Register<PopupWeaponInfo>("PopupWeaponInfo");
  registry.Register<PopupAddItem>("PopupAddItem");
  registry.Register<PopupTutorialInGameMerge>("PopupTutorialInGameMerge");
  registry.Register<PopupBagExpand>("PopupBagExpand");
  registry.Register<GameSpeedComponent>("GameSpeedComponent");
  registry.Register<InGameUpgradeNavigatorComponent>("InGameUpgradeNavigatorComponent");
  registry.Register<WaveShopComponent>("WaveShopComponent");
  registry.Register<WaveShopPanel>("WaveShopPanel");
  registry.Register<PopupStates>("PopupStates");
  registry.Register<StateComponent>("StateComponent");
  // FoodStateComponent and StateFoodComponent are two different types with a key each; take care
  // not to swap them.
  registry.Register<FoodStateComponent>("FoodStateComponent");
  registry.Register<StateFoodComponent>("StateFoodComponent");
}

// The screens are made in the initialiser list, so the object exists before the body hands out its
// address.
BagRegistration::BagRegistration() : screens_(std::make_unique<BagScreens>()) {
  // The root-system table names WeaponSystem by the same kName, so the factory and the table entry
  // share one key.
  RootServices::Get().SetFactory<WeaponSystem>(WeaponSystem::kName);
  RegisterBagComponents(engine::ComponentRegistry::Instance());
  // The holders get raw pointers and ownership stays with screens_. The template argument chooses
  // the interface, and the pointer converts to that base.
  BattleServices::Get().Register<IBagScreens>(screens_.get());
  DataServices::Get().Register<IBagSnapshotSource>(screens_.get());
  BagServices::Get().Register<IRunBagScreen>(screens_.get());
}

BagRegistration::~BagRegistration() {
  // Withdrawn in reverse order of registration. This has to happen in the destructor's body:
  // screens_ is destroyed right after it, and a holder still keeping the pointer would then point
  // at a dead object.
  BagServices::Get().Withdraw<IRunBagScreen>(screens_.get());
  DataServices::Get().Withdraw<IBagSnapshotSource>(screens_.get());
  BattleServices::Get().Withdraw<IBagScreens>(screens_.get());
}

}  // namespace Quorvane
