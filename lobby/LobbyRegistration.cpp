/*
 * Publishes one LobbyScreens object under three service interfaces for as long as the
 * LobbyRegistration lives, and registers the lobby's component classes by name.
 */
#include "lobby/LobbyRegistration.h"

#include "battle/BattleServices.h"
#include "core/RootServices.h"
#include "data/DataServices.h"
#include "engine/objects/ComponentRegistry.h"
#include "lobby/HUDTotal.h"
#include "lobby/HudPositionChange.h"
#include "lobby/LobbyScreens.h"
#include "lobby/PageFade.h"
#include "lobby/PageLobbyBattle.h"
#include "lobby/TabSelectLook.h"

namespace Quorvane {

// Can be called on its own: it registers classes and publishes no service.
void RegisterLobbyComponents(engine::ComponentRegistry& registry) {
  registry.Register<HUDTotal>("HUDTotal");
  registry.Register<PageLobbyBattle>("PageLobbyBattle");
  registry.Register<PageFade>("PageFade");
  registry.Register<HudPositionChange>("HudPositionChange");
  registry.Register<TabSelectLook>("TabSelectLook");
}

LobbyRegistration::LobbyRegistration() : screens_(std::make_unique<LobbyScreens>()) {
  RegisterLobbyComponents(engine::ComponentRegistry::Instance());
  BattleServices::Get().Register<IBattleLobbyScreens>(screens_.get());
  DataServices::Get().Register<ILobbyScreens>(screens_.get());
  RootServices::Get().Register<IRewardTargets>(screens_.get());
}

// The body runs before screens_ is destroyed, so the services let go of the object while it still
// exists. Withdrawal goes in the reverse order of registration, with the same pointers.
LobbyRegistration::~LobbyRegistration() {
  RootServices::Get().Withdraw<IRewardTargets>(screens_.get());
  DataServices::Get().Withdraw<ILobbyScreens>(screens_.get());
  BattleServices::Get().Withdraw<IBattleLobbyScreens>(screens_.get());
}

}  // namespace Quorvane
