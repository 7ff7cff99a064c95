/*
 * Forwards each switch read and write to the UserDataSystem that Store() finds. The lookup runs
 * again on every call, so a store that appears later is picked up.
 */
#include "data/PlayerOptionsData.h"

#include "core/GameRoot.h"
#include "data/UserDataSystem.h"
#include "engine/log/Log.h"

namespace Quorvane {

UserDataSystem* PlayerOptionsData::Store() {
  const GameRoot* root = GameRoot::GetInstance();
  UserDataSystem* store = root != nullptr ? root->Get<UserDataSystem>() : nullptr;
  // The flag belongs to this object, so another instance would log again.
  if (store == nullptr && !reported_) {
    reported_ = true;
    engine::Log::Error("PlayerOptionsData: the game root has no {}; the switches are not kept", UserDataSystem::kName);
  }
  return store;
}

bool PlayerOptionsData::Vib() {
  UserDataSystem* s = Store();
  // A null store short-circuits to true, so s is not dereferenced.
  return s == nullptr || s->Vib;
}

void PlayerOptionsData::SetVib(bool on) {
  // Only RequestSave() asks the store to save.
  if (UserDataSystem* s = Store()) s->Vib = on;
}

bool PlayerOptionsData::Effect() {
  UserDataSystem* s = Store();
  return s == nullptr || s->Effect;
}

void PlayerOptionsData::SetEffect(bool on) {
  if (UserDataSystem* s = Store()) s->Effect = on;
}

bool PlayerOptionsData::Bgm() {
  UserDataSystem* s = Store();
  return s == nullptr || s->Bgm;
}

void PlayerOptionsData::SetBgm(bool on) {
  if (UserDataSystem* s = Store()) s->Bgm = on;
}

void PlayerOptionsData::RequestSave() {
  if (UserDataSystem* s = Store()) s->Save(false);
}

}  // namespace Quorvane
