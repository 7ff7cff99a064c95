#pragma once
// The resume snapshot of an unfinished run, saved so that a restarted game can offer to continue it: the
// run's stage and wave, the pieces on the board, the foods bought, the rerolls and revivals taken, the
// tiles opened by ads and the chosen start buff. The snapshot's wave is the wave that has just begun.

#include <cstdint>
#include <vector>

namespace Quorvane {

class UserDataSystem;

struct InGameWeaponData {
  int32_t WeaponIdx = 0;
  int32_t EquipOrder = 0;  // the anchor tile's order
  int32_t WeaponLevel = 0;
};

struct InGameFoodData {
  int32_t FoodIdx = 0;
  int32_t FoodLevel = 0;
};

class InGameData final {
 public:
  // owner is the store whose active container the snapshot reads.
  explicit InGameData(UserDataSystem* owner = nullptr) : owner_(owner) {}

  // Forgets the run; CurInGameSpeedCount (the speed setting) is kept.
  void InGameDataClear();
  // Takes the snapshot from the active container's run state, the bag screen's placed pieces (none while
  // the bag screen is not loaded, and then ReRollCount is kept) and the foods bought.
  void InGameSaveData();

  int32_t StartStageIdx = 0;
  int32_t StartWaveIdx = 0;
  bool IsStart = false;  // an unfinished run exists
  std::vector<InGameWeaponData> InGameWeaponList;
  std::vector<InGameFoodData> InGameFoodList;
  bool IsNightCheck = false;
  int32_t ReRollCount = 0;
  int32_t CurInGameSpeedCount = 0;            // the bag screen's game-speed setting
  int32_t RevivalCount = 0;                   // a revival is offered only while it is 0
  std::vector<int32_t> InGameAdBagCountList;  // tiles opened by ads in the run
  int32_t StartBuffIdx = 0;                   // StartAdsInfo id; 0: none

 private:
  UserDataSystem* owner_;
};

}  // namespace Quorvane
