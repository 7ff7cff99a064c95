#include "battle/BattleRegistration.h"

#include <memory>

#include "battle/ContentsOpenSystem.h"
#include "battle/EnemyInGameBullet.h"
#include "battle/FoodSystem.h"
#include "battle/GameSpeedSystem.h"
#include "battle/InGameBase.h"
#include "battle/InGameBaseStage.h"
#include "battle/InGameBattle.h"
#include "battle/InGameBullet.h"
#include "battle/InGameSystem.h"
#include "battle/InGameUnitSystem.h"
#include "battle/PopupWelcomeBack.h"
#include "battle/RootSystemOf.h"
#include "battle/StartBuffSystem.h"
#include "battle/StartWeaponSystem.h"
#include "battle/UnitCardSystem.h"
#include "battle/UnitSystem.h"
#include "core/RootServices.h"
#include "data/DataHooks.h"
#include "engine/objects/ComponentRegistry.h"

namespace Quorvane {

namespace {

void RegisterSystems(RootServices& services) {
  services.SetFactory("InGameUnitSystem", [] { return std::make_unique<InGameUnitSystem>(); });
  services.SetFactory("UnitSystem", [] { return std::make_unique<UnitSystem>(); });
  services.SetFactory("UnitCardSystem", [] { return std::make_unique<UnitCardSystem>(); });
  services.SetFactory(InGameSystem::kName, [] { return std::make_unique<InGameSystem>(); });
  services.SetFactory(GameSpeedSystem::kName, [] { return std::make_unique<GameSpeedSystem>(); });
  services.SetFactory(ContentsOpenSystem::kName, [] { return std::make_unique<ContentsOpenSystem>(); });
  services.SetFactory(FoodSystem::kName, [] { return std::make_unique<FoodSystem>(); });
  services.SetFactory(StartWeaponSystem::kName, [] { return std::make_unique<StartWeaponSystem>(); });
  services.SetFactory(StartBuffSystem::kName, [] { return std::make_unique<StartBuffSystem>(); });
}

void RegisterComponents(engine::ComponentRegistry& registry) {
  registry.Register<InGameBase>("InGameBase");
  registry.Register<InGameBaseStage>("InGameBaseStage");
  registry.Register<InGameBattle>("InGameBattle");
  registry.Register<InGameBullet>("InGameBullet");
  registry.Register<EnemyInGameBullet>("EnemyInGameBullet");
  registry.Register<PopupWelcomeBack>("PopupWelcomeBack");
}

void RegisterHooks(RootHooks& hooks) {
  hooks.changeMode = [](int gameType, std::function<void()> loaded) {
    if (InGameSystem* host = InGameSystem::Instance())
      host->ChangeMode(static_cast<GameType>(gameType), std::move(loaded));
  };
  hooks.nextGameStage = [](bool init, bool nextStage) {
    if (InGameSystem* host = InGameSystem::Instance()) host->NextGameStage(init, nextStage);
  };
  hooks.inGameRegistered = [] {
    const InGameSystem* host = InGameSystem::Instance();
    return host != nullptr && host->GetInGame<InGameBase>() != nullptr;
  };

  DataHooks& data = DataHooks::Get();
  data.resetGameSpeedValues = [] {
    if (GameSpeedSystem* speed = RootSystemOf<GameSpeedSystem>()) {
      speed->InitGameSpeedValue.SetValue(1.0f);
      speed->CurGameSpeedValue.SetValue(1.0f);
    }
  };
  data.stopGameSpeedBoost = [] {
    if (GameSpeedSystem* speed = RootSystemOf<GameSpeedSystem>()) speed->IsGameSpeed.SetValue(false);
  };
}

}  // namespace

void RegisterBattle() {
  RootServices& services = RootServices::Get();
  RegisterSystems(services);
  RegisterComponents(engine::ComponentRegistry::Instance());
  RegisterHooks(services.hooks);
}

}  // namespace Quorvane
