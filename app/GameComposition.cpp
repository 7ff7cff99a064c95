/*
 * Puts together the registrations and the root-system table of one preset and takes them back at
 * the end. The constructor lists the registered names before and after the libraries are made and
 * keeps the difference, which the destructor withdraws. The table comes from one ordered list
 * filtered by preset, so a smaller preset keeps the relative order of the whole game.
 */
#include "app/GameComposition.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "bag/BagRegistration.h"
#include "bag/WeaponSystem.h"
#include "battle/BattleRegistration.h"
#include "battle/FoodSystem.h"
#include "battle/GameSpeedSystem.h"
#include "battle/InGameSystem.h"
#include "battle/InGameUnitSystem.h"
#include "battle/UnitSystem.h"
#include "core/CoreComponents.h"
#include "core/EffectSystem.h"
#include "core/PlainScreen.h"
#include "core/RootServices.h"
#include "core/SceneSystem.h"
#include "core/UISystem.h"
#include "data/DataRegistration.h"
#include "data/UserDataSystem.h"
#include "engine/objects/ComponentRegistry.h"
#include "lobby/LobbyRegistration.h"
#include "progression/CardSystem.h"
#include "progression/ContentsOpenSystem.h"
#include "progression/ProgressionRegistration.h"
#include "progression/StartBuffSystem.h"
#include "progression/StartWeaponSystem.h"
#include "progression/UnitCardSystem.h"
#include "progression/WeaponBookSystem.h"
#include "progression/WorkshopSystem.h"
#include "services/ServicesRegistration.h"
#include "services/ShopSystem.h"

namespace Quorvane {

namespace {

using Entry = RootSystemEntry;

// The first preset that has an entry's library.
struct Slot {
  // Presets are compared by enum order, so the entry belongs to this preset and each later one. A
  // new preset must take its right place in the enum.
  GamePreset from;
  Entry entry;
};

// The root's creation order. The boot initialises the shop first, then the skill cards and the battle's
// holders; the player data and the weapons work every frame, the shop every second, and the game speed
// after the tick.
const std::vector<Slot>& WholeGameSlots() {
  using P = GamePreset;
  // The position in the list is the creation order, and the Initialize numbers are a separate
  // order: ShopSystem stands sixth but has number 1, CardSystem stands tenth with number 2. A
  // smaller preset leaves gaps in the numbers; UpToProgression keeps 2, 4, 7 and 10.
  static const std::vector<Slot> slots = {
      {P::UpToProgression, Entry::Of<UISystem>("UISystem")},
      {P::UpToProgression, Entry::Of<UserDataSystem>(UserDataSystem::kName).EveryFrame()},
      {P::UpToBattle, Entry::Of<InGameSystem>(InGameSystem::kName)},
      {P::UpToProgression, Entry::Of<EffectSystem>(EffectSystem::kName)},
      {P::UpToProgression, Entry::Of<SceneSystem>("SceneSystem")},
      {P::WholeGame, Entry::Of<ShopSystem>(ShopSystem::kName).Initialize(1).OneSecond(1)},
      {P::UpToBattle, Entry::Of<InGameUnitSystem>("InGameUnitSystem").Initialize(5)},
      {P::UpToProgression, Entry::Of<WorkshopSystem>(WorkshopSystem::kName).Initialize(4)},
      {P::UpToBattle, Entry::Of<UnitSystem>("UnitSystem").Initialize(3)},
      {P::UpToProgression, Entry::Of<CardSystem>(CardSystem::kName).Initialize(2)},
      {P::UpToBattle, Entry::Of<GameSpeedSystem>(GameSpeedSystem::kName).Initialize(6).AfterTheTick()},
      {P::UpToProgression, Entry::Of<ContentsOpenSystem>(ContentsOpenSystem::kName)},
      {P::UpToProgression, Entry::Of<UnitCardSystem>("UnitCardSystem").Initialize(7)},
      {P::UpToBag, Entry::Of<WeaponSystem>(WeaponSystem::kName).Initialize(8).EveryFrame()},
      {P::UpToBattle, Entry::Of<FoodSystem>(FoodSystem::kName).Initialize(9)},
      {P::UpToProgression, Entry::Of<WeaponBookSystem>(WeaponBookSystem::kName)},
      {P::UpToProgression, Entry::Of<StartWeaponSystem>(StartWeaponSystem::kName).Initialize(10)},
      {P::UpToProgression, Entry::Of<StartBuffSystem>(StartBuffSystem::kName)},
  };
  return slots;
}

}  // namespace

// Without the bag, the battle's stand-ins open the bag's screens as plain screens.
void RegisterBagScreenStandIns(engine::ComponentRegistry& registry) {
  // The first name picks the screen type at compile time, as IndexOf is a template argument; the
  // second is the registry key. The two must agree.
  registry.Register<PlainScreen<ScreenCatalog::IndexOf("PopupInGameMergeInventory")>>("PopupInGameMergeInventory");
  registry.Register<PlainScreen<ScreenCatalog::IndexOf("PopupTutorialInGameMerge")>>("PopupTutorialInGameMerge");
  registry.Register<PlainScreen<ScreenCatalog::IndexOf("PopupWaveShop")>>("PopupWaveShop");
}

// Made in this order, ended in reverse: each library's end withdraws what it registered.
struct GameComposition::Libraries {
  explicit Libraries(GamePreset preset) {
    RegisterCoreComponents(engine::ComponentRegistry::Instance());
    // The comparisons add up: UpToBag makes battle, progression, bag and data, but no lobby or
    // services.
    if (preset >= GamePreset::UpToBattle) battle.emplace();
    progression.emplace();
    // Tested for equality, because from UpToBag on the bag library registers its real screens
    // under these same three names.
    if (preset == GamePreset::UpToBattle) RegisterBagScreenStandIns(engine::ComponentRegistry::Instance());
    if (preset >= GamePreset::UpToBag) bag.emplace();
    if (preset == GamePreset::WholeGame) {
      lobby.emplace();
      services.emplace();
    }
    data.emplace();
  }
  // Each reset runs the library's destructor, and on an optional that was never filled it does
  // nothing. A library added to the constructor needs its line here at the mirrored place.
  ~Libraries() {
    data.reset();
    services.reset();
    lobby.reset();
    bag.reset();
    progression.reset();
    battle.reset();
  }

  // The declaration order matches the order of making, so the members' own destruction would also
  // run from data back to battle.
  std::optional<BattleRegistration> battle;
  std::optional<ProgressionRegistration> progression;
  std::optional<BagRegistration> bag;
  std::optional<LobbyRegistration> lobby;
  std::optional<ServicesRegistration> services;
  std::optional<DataRegistration> data;
};

GameComposition::GameComposition(GamePreset preset) : preset_(preset) {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
  RootServices& services = RootServices::Get();
  // Both lists must be taken before the libraries exist, or the difference below would come out
  // empty.
  const std::vector<std::string> before = registry.Names();
  const std::vector<std::string> factoriesBefore = services.FactoryNames();
  libraries_ = std::make_unique<Libraries>(preset);
  const std::vector<std::string> after = registry.Names();
  const std::vector<std::string> factoriesAfter = services.FactoryNames();
  // set_difference needs both ranges sorted the same way, so Names and FactoryNames have to return
  // sorted lists. With A, C before and A, B, C after, only B is kept. A name that was there
  // already is not recorded, and the destructor leaves it alone.
  std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(componentNames_));
  std::set_difference(factoriesAfter.begin(), factoriesAfter.end(), factoriesBefore.begin(), factoriesBefore.end(),
                      std::back_inserter(factoryNames_));
  services.SetRootSystems(RootSystems(preset));
}

GameComposition::~GameComposition() {
  // The libraries end first, while the component types and factories recorded here are still
  // registered; the names are withdrawn after that.
  libraries_.reset();
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
  for (const std::string& name : componentNames_) registry.Withdraw(name);
  for (const std::string& name : factoryNames_) RootServices::Get().WithdrawFactory(name);
  RootServices::Get().SetRootSystems(CoreRootSystems());
}

RootSystemTable GameComposition::RootSystems(GamePreset preset) {
  RootSystemTable table;
  for (const Slot& slot : WholeGameSlots()) {
    // For UpToBattle this drops ShopSystem and WeaponSystem and keeps the other 16 of the 18
    // entries.
    if (static_cast<int>(slot.from) <= static_cast<int>(preset)) table.push_back(slot.entry);
  }
  return table;
}

}  // namespace Quorvane
