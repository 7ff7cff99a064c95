/*
 * Answers the boot's reads and writes of player data by forwarding each one to the UserDataSystem
 * of the game root. The store is looked up again on every call rather than kept, so calls start to
 * reach it once the root offers it. While there is none, reads give a new player's values and
 * writes do nothing.
 */
#include "data/BootPlayerData.h"

#include "core/Config.h"
#include "core/GameRoot.h"
#include "data/UserDataSystem.h"
#include "engine/log/Log.h"

namespace Quorvane {

UserDataSystem* BootPlayerData::Store() {
  const GameRoot* root = GameRoot::GetInstance();
  UserDataSystem* store = root != nullptr ? root->Get<UserDataSystem>(UserDataSystem::kName) : nullptr;
  // reported_ limits the error to the first failed lookup; later ones fall back silently.
  if (store == nullptr && !reported_) {
    reported_ = true;
    engine::Log::Error("BootPlayerData: the game root has no {}; the boot sees a new player and nothing is kept",
                       UserDataSystem::kName);
  }
  return store;
}

void BootPlayerData::Load() {
  if (UserDataSystem* s = Store()) s->Load();
}

int BootPlayerData::GetRecordCount(const std::string& key) {
  UserDataSystem* s = Store();
  return s != nullptr ? s->GetRecordCount(std::string_view(key)) : 0;
}

void BootPlayerData::AddRecordCount(const std::string& key, int amount) {
  if (UserDataSystem* s = Store()) s->AddRecordCount(std::string_view(key), amount);
}

int BootPlayerData::StageIdx() {
  UserDataSystem* s = Store();
  // ActiveMode() is asked at each call, so the stage belongs to the mode active at that moment.
  return s != nullptr ? s->ActiveMode().StageData().StageIdx : 1;
}

void BootPlayerData::SetStageIdx(int stage) {
  if (UserDataSystem* s = Store()) s->ActiveMode().StageData().SetStageIdx(stage);
}

int64_t BootPlayerData::UUID() {
  UserDataSystem* s = Store();
  return s != nullptr ? s->UUID : 0;
}

void BootPlayerData::SetUUID(int64_t id) {
  if (UserDataSystem* s = Store()) s->UUID = id;
}

int BootPlayerData::Language() {
  UserDataSystem* s = Store();
  return static_cast<int>(s != nullptr ? s->Language : Config::Language::ko);
}

void BootPlayerData::SetLanguage(int language) {
  UserDataSystem* s = Store();
  if (s == nullptr) return;
  // Checked before the cast, which would accept any int and store a value that names no language.
  if (language < 0 || language >= Config::kLanguageCount) {
    engine::Log::Warning("BootPlayerData: language {} is not one of the game's; {} is kept", language,
                         Config::NameOf(s->Language));
    return;
  }
  s->Language = static_cast<Config::Language>(language);
}

bool BootPlayerData::SlowGraphic() {
  UserDataSystem* s = Store();
  return s != nullptr && s->SlowGraphic;
}

bool BootPlayerData::BgmOn() {
  UserDataSystem* s = Store();
  // Without a store sound counts as on, the opposite of SlowGraphic, hence the "== nullptr ||"
  // form.
  return s == nullptr || s->Bgm;
}

bool BootPlayerData::EffectOn() {
  UserDataSystem* s = Store();
  return s == nullptr || s->Effect;
}

int BootPlayerData::LastMode() {
  UserDataSystem* s = Store();
  return static_cast<int>(s != nullptr ? s->LastMode : GameType::Main);
}

void BootPlayerData::Save(bool immediate) {
  if (UserDataSystem* s = Store()) s->Save(immediate);
}

}  // namespace Quorvane
