#pragma once
// Stage progress and the state of the current run, one per play-mode container. StageIdx is the newest
// unlocked stage and HighScoreWave the best wave started since it was unlocked; the observable cells are
// the run's state that the battle, the bag screen and the HUD watch.

#include <cstdint>
#include <memory>
#include <vector>

#include "data/PlayerUnitData.h"
#include "engine/reactive/ReactiveProperty.h"

namespace Quorvane {

class UserDataSystem;

class StageData final {
 public:
  // owner is the store whose active container and in-memory values the record works on.
  explicit StageData(UserDataSystem* owner = nullptr) : owner_(owner) {}
  StageData(const StageData&) = delete;
  StageData& operator=(const StageData&) = delete;

  int32_t StageIdx = 1;
  engine::ReactiveProperty<int32_t> UnitCountProperty{0};
  int32_t HighScoreWave = 1;
  int32_t StageUnitDeadReward = 0;  // not used
  engine::ReactiveProperty<bool> IsStartBattle{false};
  engine::ReactiveProperty<int32_t> InGameBoneRewardProperty{0};  // material collected in the run
  engine::ReactiveProperty<int32_t> WaveIdxProperty{0};
  std::vector<int32_t> InGameUnitList;
  int32_t StartWaveStageIdx = 1;  // the stage of the current run
  int32_t AdsShowCount = 0;
  std::vector<std::unique_ptr<PlayerUnitData>> PlayerUnitUpgradeList;
  engine::ReactiveProperty<int32_t> WaveDeathCountProerty{0};
  int32_t WaveStartUnitCount = 0;
  engine::ReactiveProperty<bool> IsNightProperty{false};
  int32_t BagSlotCount = 9;
  int32_t BossClearRewardGem = 0;
  std::vector<int32_t> BagAdSlotList;

  // The stage play time, an in-memory value of the store (the event one while the game type is Event);
  // -1 while unset.
  int32_t StagePlayTime() const;
  void SetStagePlayTime(int32_t seconds);

  // Makes idx the newest unlocked stage of the active container. Only stages that exist are taken: 1 up to
  // the stage of the last StageInfo row, with a row of their own; anything else is reported and ignored.
  void SetStageIdx(int32_t idx);
  // Resets the run state, here and in the active container (snapshot, board, game speed, time scale); the
  // stage progress (StageIdx, HighScoreWave) is kept.
  void InGameDataClear();
  // The start of a new run: no units yet, unitCount fielded, the money and gem mirrors synchronised, wave 1.
  void FirstBattleInit(int32_t unitCount);
  // The first unit of the run with that id, or null.
  PlayerUnitData* FindUnitUpgradeData(int32_t unitidx) const;
  // Raises upgrade type of that unit; nothing when the unit is not in the run.
  void UpgradeUnit(int32_t type, int32_t unitidx);

 private:
  UserDataSystem* owner_;
};

}  // namespace Quorvane
