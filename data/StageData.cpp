/*
 * Moves a run between its states: InGameDataClear wipes it, FirstBattleInit sets up a new one, and
 * UpgradeUnit raises units found by id. The cells reset are this object's, while the snapshot, the
 * board and the stage progress are reached through the owner's active mode. Without an owner those
 * parts are skipped.
 */
#include "data/StageData.h"

#include "core/Config.h"
#include "core/GameRoot.h"
#include "data/DataServices.h"
#include "data/IUserDataMode.h"
#include "data/Rows.h"
#include "data/UserDataSystem.h"
#include "data/tables/StageInfoData.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "engine/time/Time.h"

namespace Quorvane {

namespace {
// Normal and event stages keep separate times; no root counts as a normal stage.
Config::RecordKeys PlayTimeKey() {
  const GameRoot* root = GameRoot::GetInstance();
  return root != nullptr && root->CurGameType == GameType::Event ? Config::RecordKeys::EventStagePlayTime
                                                                 : Config::RecordKeys::StagePlayTime;
}
}  // namespace

int32_t StageData::StagePlayTime() const { return owner_ != nullptr ? owner_->GetRecordValue(PlayTimeKey()) : -1; }

void StageData::SetStagePlayTime(int32_t seconds) {
  if (owner_ != nullptr) owner_->SetRecordValue(PlayTimeKey(), seconds);
}

void StageData::SetStageIdx(int32_t idx) {
  const std::span<const StageInfoData> stages = Rows::Stages();
  if (stages.empty()) {
    engine::Log::Warning("StageData: no StageInfo rows are loaded; stage {} is not taken, the newest stays {}", idx,
                         StageIdx);
    return;
  }
  // The last row's number, not the largest: the list must be in ascending order.
  const int32_t last = stages.back().stage;
  // With stages 1 to 50, both 0 and 51 fail the range; the lookup also refuses a gap inside it.
  if (idx < 1 || idx > last || Rows::Stage(idx) == nullptr) {
    engine::Log::Warning("StageData: stage {} does not exist (stages 1 to {}); the newest stays {}", idx, last,
                         StageIdx);
    return;
  }
  // The active container's record may be another object than this one.
  StageData& target = owner_ != nullptr ? owner_->ActiveMode().StageData() : *this;
  target.StageIdx = idx;
}

void StageData::InGameDataClear() {
  IUserDataMode* mode = owner_ != nullptr ? &owner_->ActiveMode() : nullptr;
  IGameSpeed& gameSpeed = DataServices::Get().Service<IGameSpeed>();
  InGameUnitList.clear();
  InGameBoneRewardProperty.SetValue(0);
  StartWaveStageIdx = 1;
  AdsShowCount = 0;
  PlayerUnitUpgradeList.clear();
  UnitCountProperty.SetValue(1);
  // A cleared run stands at wave 1, not at the 0 of a fresh object.
  WaveIdxProperty.SetValue(1);
  WaveDeathCountProerty.SetValue(0);
  if (mode != nullptr) mode->InGameData().InGameDataClear();
  gameSpeed.ResetSpeedValues();
  if (mode != nullptr) mode->BagData().EquipWeaponList.Clear();
  IsNightProperty.SetValue(false);
  gameSpeed.StopBoost();
  if (mode != nullptr) mode->SetGameSpeedEndTime(engine::DateTime{});
  // The game speed was just set back to 1, and the engine runs at the game speed.
  if (engine::Engine::CurrentOrNull() != nullptr) engine::Time::SetTimeScale(1.0f);
}

void StageData::FirstBattleInit(int32_t unitCount) {
  PlayerUnitUpgradeList.clear();
  UnitCountProperty.SetValue(unitCount);
  if (owner_ != nullptr) owner_->SyncHUDCurrency(-1);
  WaveIdxProperty.SetValue(1);
}

// Skips null entries. The list keeps ownership, so the pointer dies when the list is cleared.
PlayerUnitData* StageData::FindUnitUpgradeData(int32_t unitidx) const {
  for (const auto& unit : PlayerUnitUpgradeList) {
    if (unit && unit->UnitIdx == unitidx) return unit.get();
  }
  return nullptr;
}

void StageData::UpgradeUnit(int32_t type, int32_t unitidx) {
  if (PlayerUnitData* unit = FindUnitUpgradeData(unitidx)) unit->LevelUpUnit(type);
}

}  // namespace Quorvane
