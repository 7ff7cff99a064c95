/*
 * Forwards the root's reads and writes to the UserDataSystem held by GameRoot. Each method fetches
 * the store anew through Store(), so no pointer is kept that could outlive it. Writes are dropped
 * without a store, while reads fall back to a fixed value.
 */
#include "data/RootPlayerData.h"

#include "core/Config.h"
#include "core/GameRoot.h"
#include "data/UserDataSystem.h"
#include "engine/log/Log.h"

namespace Quorvane {

// Looks the store up through the root on each call, so a store that appears later is picked up
// without any reset.
UserDataSystem* RootPlayerData::Store() {
  const GameRoot* root = GameRoot::GetInstance();
  UserDataSystem* store = root != nullptr ? root->Get<UserDataSystem>() : nullptr;
  if (store == nullptr && !reported_) {
    // Set before logging and never cleared, so later calls stay silent for the life of this
    // object.
    reported_ = true;
    engine::Log::Error("RootPlayerData: the game root has no {}; the boot sees a new player and nothing is kept",
                       UserDataSystem::kName);
  }
  return store;
}

void RootPlayerData::Load() {
  if (UserDataSystem* s = Store()) s->Load();
}

int RootPlayerData::GetRecordCount(const std::string& key) {
  UserDataSystem* s = Store();
  return s != nullptr ? s->GetRecordCount(std::string_view(key)) : 0;
}

void RootPlayerData::AddRecordCount(const std::string& key, int amount) {
  if (UserDataSystem* s = Store()) s->AddRecordCount(std::string_view(key), amount);
}

int RootPlayerData::StageIdx() {
  UserDataSystem* s = Store();
  // Stage progress belongs to the active play mode, so the answer can change after ChangeDataMode.
  return s != nullptr ? s->ActiveMode().StageData().StageIdx : 1;
}

void RootPlayerData::SetStageIdx(int stage) {
  if (UserDataSystem* s = Store()) s->ActiveMode().StageData().SetStageIdx(stage);
}

int64_t RootPlayerData::UUID() {
  UserDataSystem* s = Store();
  return s != nullptr ? s->UUID : 0;
}

void RootPlayerData::SetUUID(int64_t id) {
  if (UserDataSystem* s = Store()) s->UUID = id;
}

int RootPlayerData::Language() {
  UserDataSystem* s = Store();
  return static_cast<int>(s != nullptr ? s->Language : Config::Language::ko);
}

void RootPlayerData::SetLanguage(int language) {
  UserDataSystem* s = Store();
  if (s == nullptr) return;
  // Checked before the cast below, because the enum would take any number. Valid values run from 0
  // to kLanguageCount - 1.
  if (language < 0 || language >= Config::kLanguageCount) {
    engine::Log::Warning("RootPlayerData: language {} is not one of the game's; {} is kept", language,
                         Config::NameOf(s->Language));
    return;
  }
  s->Language = static_cast<Config::Language>(language);
}

bool RootPlayerData::SlowGraphic() {
  UserDataSystem* s = Store();
  return s != nullptr && s->SlowGraphic;
}

bool RootPlayerData::BgmOn() {
  UserDataSystem* s = Store();
  // Without a store sound counts as on, the opposite of SlowGraphic.
  return s == nullptr || s->Bgm;
}

bool RootPlayerData::EffectOn() {
  UserDataSystem* s = Store();
  return s == nullptr || s->Effect;
}

int RootPlayerData::LastMode() {
  UserDataSystem* s = Store();
  return static_cast<int>(s != nullptr ? s->LastMode : GameType::Main);
}

void RootPlayerData::Save(bool immediate) {
  if (UserDataSystem* s = Store()) s->Save(immediate);
}

std::string RootPlayerData::NextHeartBeatCount() {
  UserDataSystem* s = Store();
  if (s == nullptr) return "1";
  // The text is taken before the increment: a stored 5 returns "5" and leaves 6. Nothing is saved
  // here.
  std::string count = s->HeartBeatCount.ToString();
  s->HeartBeatCount += 1;
  return count;
}

int RootPlayerData::CurrentWave() {
  UserDataSystem* s = Store();
  // CurMode() can be null even when the store exists; the wave is then 0.
  return s != nullptr && s->CurMode() != nullptr ? s->CurMode()->StageData().WaveIdxProperty.Value() : 0;
}

void RootPlayerData::ChangeDataMode(int dataState) {
  if (UserDataSystem* s = Store()) s->ChangeDataMode(static_cast<DataState>(dataState));
}

}  // namespace Quorvane
