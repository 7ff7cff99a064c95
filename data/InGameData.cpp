/*
 * Copies the live run into plain records that can be saved, and wipes them when the run is
 * forgotten. Taking a snapshot overwrites stage, wave, pieces and foods, but leaves the revival
 * count, the ad-opened tiles and the start buff as they stand.
 */
#include "data/InGameData.h"

#include "data/DataServices.h"
#include "data/IUserDataMode.h"
#include "data/UserDataSystem.h"
#include "engine/log/Log.h"

namespace Quorvane {

void InGameData::InGameDataClear() {
  StartBuffIdx = 0;
  RevivalCount = 0;
  ReRollCount = 0;
  StartStageIdx = 0;
  StartWaveIdx = 0;
  IsNightCheck = false;
  IsStart = false;
  InGameWeaponList.clear();
  InGameFoodList.clear();
  InGameAdBagCountList.clear();
}

void InGameData::InGameSaveData() {
  // Returns before anything is cleared, so an earlier snapshot survives.
  if (owner_ == nullptr) {
    engine::Log::Error("InGameData: a snapshot without a player-data store to read the run from; nothing taken");
    return;
  }
  IUserDataMode& mode = owner_->ActiveMode();
  InGameWeaponList.clear();
  InGameFoodList.clear();
  IsStart = true;
  StartWaveIdx = mode.StageData().WaveIdxProperty.Value();
  StartStageIdx = mode.StageData().StartWaveStageIdx;
  // Without a loaded bag screen the piece list stays empty, since it was cleared above.
  if (auto snapshot = DataServices::Get().Service<IBagSnapshotSource>().Snapshot()) {
    for (const IBagSnapshotSource::BagPiece& piece : snapshot->pieces) {
      InGameWeaponList.push_back({piece.weaponIdx, piece.equipOrder, piece.weaponLevel});
    }
    ReRollCount = snapshot->rerollCount;
  }
  InGameFoodList.clear();
  for (const auto& food : mode.FoodDataGroup().FoodDataList) {
    // The level is copied as a number, so later purchases do not alter the snapshot.
    if (food) InGameFoodList.push_back({food->FoodIdx, food->FoodLevel()});
  }
  IsNightCheck = false;
}

}  // namespace Quorvane
