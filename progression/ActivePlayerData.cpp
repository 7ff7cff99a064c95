/*
 * Asks the game root for the store on each call and gives the same null whether the root or the
 * store is absent.
 */
#include "progression/ActivePlayerData.h"

#include "core/GameRoot.h"
#include "data/UserDataSystem.h"
#include "engine/log/Log.h"

namespace Quorvane {

UserDataSystem* ActivePlayerData::Store() const {
  const GameRoot* root = GameRoot::GetInstance();
  UserDataSystem* store = root != nullptr ? root->Get<UserDataSystem>() : nullptr;
  // reported_ is never reset, so a store that comes and goes again is not reported a second time.
  if (store == nullptr && !reported_) {
    reported_ = true;
    engine::Log::Error(
        "{}: there is no player-data store (no game root or no {}); the player's records read as "
        "a new player's and nothing is changed",
        owner_, UserDataSystem::kName);
  }
  return store;
}

IUserDataMode* ActivePlayerData::Mode() const {
  UserDataSystem* store = Store();
  return store != nullptr ? &store->ActiveMode() : nullptr;
}

}  // namespace Quorvane
