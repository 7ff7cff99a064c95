/*
 * Small lookups that spare lobby code from dealing with each system itself. Nothing is cached
 * here: a call resolves its system anew. Store and Screens pass a null on to the caller, while the
 * questions built on them turn it into a plain answer such as stage 1 or a closed gate.
 */
#include "lobby/LobbyAccess.h"

#include <algorithm>
#include <vector>

#include "core/CoreRows.h"
#include "core/Localize.h"
#include "core/LocalizeExtention.h"
#include "core/RootServices.h"
#include "core/RootSystemOf.h"
#include "core/UISystem.h"
#include "data/IUserDataMode.h"
#include "data/UserDataSystem.h"
#include "engine/objects/GameObject.h"

namespace Quorvane::lobby {

UserDataSystem* Store() { return RootSystemOf<UserDataSystem>(); }

UISystem* Screens() { return RootSystemOf<UISystem>(); }

int32_t NewestStage() {
  UserDataSystem* store = Store();
  return store != nullptr ? store->ActiveMode().StageData().StageIdx : 1;
}

bool GateOpen(ContentsOpenSystem::ContentsOpenType gate) {
  const ContentsOpenSystem* gates = RootSystemOf<ContentsOpenSystem>();
  return gates != nullptr && gates->ContentsOpenCheck(gate);
}

bool TutorialStarted(const std::string& key) {
  const UserDataSystem* store = Store();
  return store != nullptr && store->IsClearTuto(key);
}

bool Owns(std::string_view productId) {
  const UserDataSystem* store = Store();
  if (store == nullptr) return false;
  // A linear search for an exact match of the id.
  return std::find(store->BuyInappIds.begin(), store->BuyInappIds.end(), productId) != store->BuyInappIds.end();
}

engine::Preferences* Prefs() { return RootServices::Get().preferences; }

std::string LocalizedFormat(std::string_view key, const std::string& arg0, const std::string& arg1) {
  const Localize* texts = CoreRows::Texts();
  // Both arguments are passed even when arg1 is left at its empty default.
  const std::vector<std::string> args{arg0, arg1};
  return LocalizeExtention::Format(LocalizeExtention::GetString(texts, key), args, key);
}

void SetShown(engine::GameObject* object, bool shown) {
  // SetActive is called only on a real change, so repeating a request has no effect.
  if (object != nullptr && object->activeSelf() != shown) object->SetActive(shown);
}

}  // namespace Quorvane::lobby
