/*
 * Connects the battle to the root and the data layer: factories for its systems, names for its
 * components, and two small service objects. The services look their system up at each call, so
 * they can be registered before any system exists and simply do nothing until then.
 * BattleRegistration owns both services while the registries get bare pointers, so it has to live
 * as long as they may be called. Its destructor withdraws the two services; the factories and
 * component names are left registered.
 */
#include "battle/BattleRegistration.h"

#include <memory>
#include <utility>

#include "battle/ArangeHealEnemy.h"
#include "battle/BattleViewComponents.h"
#include "battle/DustUnitEnemy.h"
#include "battle/EnemyInGameBullet.h"
#include "battle/FoodSystem.h"
#include "battle/GameSpeedSystem.h"
#include "battle/InGameBase.h"
#include "battle/InGameBaseStage.h"
#include "battle/InGameBattle.h"
#include "battle/InGameBullet.h"
#include "battle/InGamePlayer.h"
#include "battle/InGameSkillLightning.h"
#include "battle/InGameSkillMeteor.h"
#include "battle/InGameSkillRhino.h"
#include "battle/InGameSupplies.h"
#include "battle/InGameSystem.h"
#include "battle/InGameUnitSystem.h"
#include "battle/LongDistanceEnemy.h"
#include "battle/PanAndZoom.h"
#include "battle/PopupWelcomeBack.h"
#include "battle/UnitSystem.h"
#include "core/RootServices.h"
#include "core/RootSystemOf.h"
#include "data/DataServices.h"
#include "engine/objects/ComponentRegistry.h"

namespace Quorvane {

namespace {

// The root's calls into the battle host; without a host (no root yet) nothing happens.
class InGameHostService final : public IInGameHost {
 public:
  void NextGameStage(bool init, bool nextStage) override {
    if (InGameSystem* host = RootSystemOf<InGameSystem>()) host->NextGameStage(init, nextStage);
  }
  void ChangeMode(GameType type, std::function<void()> loaded) override {
    // Without a host the loaded callback is dropped, not called, so a caller cannot count on it as
    // a sign of completion.
    if (InGameSystem* host = RootSystemOf<InGameSystem>()) host->ChangeMode(type, std::move(loaded));
  }
  bool HasCurInGame() override {
    const InGameSystem* host = RootSystemOf<InGameSystem>();
    // True needs both a host and a mode registered with it; a host between modes gives false.
    return host != nullptr && host->CurInGame;
  }
  // The battle camera's touch flag, on the registered mode's camera rig.
  void ClearBattleTouch() override {
    const InGameSystem* host = RootSystemOf<InGameSystem>();
    const InGameMode* mode = host != nullptr ? host->CurInGame.Get() : nullptr;
    // Host, mode and camera may each be missing, and the flag is cleared only when the whole chain
    // is there.
    if (PanAndZoom* camera = mode != nullptr ? mode->ingameCamera.Get() : nullptr) camera->isTouching = false;
  }
};

// The run-state reset of the player data sets the game speed back.
class GameSpeedService final : public IGameSpeed {
 public:
  void ResetSpeedValues() override {
    if (GameSpeedSystem* speed = RootSystemOf<GameSpeedSystem>()) {
      // The initial value is set before the current one, so anything that reacts to the second
      // call already finds the first at 1.
      speed->InitGameSpeedValue.SetValue(1.0f);
      speed->CurGameSpeedValue.SetValue(1.0f);
    }
  }
  void StopBoost() override {
    // Clears only the boost flag; the two speed values are left to ResetSpeedValues.
    if (GameSpeedSystem* speed = RootSystemOf<GameSpeedSystem>()) speed->IsGameSpeed.SetValue(false);
  }
};

// A factory only describes how to make a system: nothing is built here, and each call returns a
// new object that belongs to whoever asked for it.
void RegisterSystems(RootServices& services) {
  services.SetFactory("InGameUnitSystem", [] { return std::make_unique<InGameUnitSystem>(); });
  services.SetFactory("UnitSystem", [] { return std::make_unique<UnitSystem>(); });
  services.SetFactory(InGameSystem::kName, [] { return std::make_unique<InGameSystem>(); });
  services.SetFactory(GameSpeedSystem::kName, [] { return std::make_unique<GameSpeedSystem>(); });
  services.SetFactory(FoodSystem::kName, [] { return std::make_unique<FoodSystem>(); });
}

// The string is the name a component is looked up by, so it must stay the same when a class is
// renamed. A new enemy type needs its own line here beside EnemyUnitBase, which is registered as a
// component in its own right.
void RegisterComponents(engine::ComponentRegistry& registry) {
  registry.Register<InGameBase>("InGameBase");
  registry.Register<InGameBaseStage>("InGameBaseStage");
  registry.Register<InGameBattle>("InGameBattle");
  registry.Register<InGameBullet>("InGameBullet");
  registry.Register<EnemyInGameBullet>("EnemyInGameBullet");
  registry.Register<InGameSupplies>("InGameSupplies");
  registry.Register<EnemyUnitBase>("EnemyUnitBase");
  registry.Register<LongDistanceEnemy>("LongDistanceEnemy");
  registry.Register<ArangeHealEnemy>("ArangeHealEnemy");
  registry.Register<DustUnitEnemy>("DustUnitEnemy");
  registry.Register<InGamePlayer>("InGamePlayer");
  registry.Register<InGameSkillLightning>("InGameSkillLightning");
  registry.Register<InGameSkillRhino>("InGameSkillRhino");
  registry.Register<InGameSkillMeteor>("InGameSkillMeteor");
  registry.Register<PopupWelcomeBack>("PopupWelcomeBack");
  RegisterBattleViewComponents(registry);
}

}  // namespace

// Both services are made in the initialiser list, so the pointers handed out in the body already
// refer to finished objects.
BattleRegistration::BattleRegistration()
    : host_(std::make_unique<InGameHostService>()), gameSpeed_(std::make_unique<GameSpeedService>()) {
  RootServices& services = RootServices::Get();
  RegisterSystems(services);
  RegisterComponents(engine::ComponentRegistry::Instance());
  // get() passes a bare pointer and ownership stays with host_; the same holds for gameSpeed_
  // below.
  services.Register<IInGameHost>(host_.get());
  DataServices::Get().Register<IGameSpeed>(gameSpeed_.get());
}

BattleRegistration::~BattleRegistration() {
  // The destructor's body runs before the members are destroyed, so both services still exist
  // while they are withdrawn, in the reverse order of their registration.
  DataServices::Get().Withdraw<IGameSpeed>(gameSpeed_.get());
  RootServices::Get().Withdraw<IInGameHost>(host_.get());
}

}  // namespace Quorvane
