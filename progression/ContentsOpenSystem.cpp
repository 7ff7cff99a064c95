/*
 * Compares the player's stage and best wave with the gate's row, stage first.
 */
#include "progression/ContentsOpenSystem.h"

#include "data/IUserDataMode.h"
#include "data/Rows.h"
#include "data/tables/ContentsOpenData.h"

namespace Quorvane {

bool ContentsOpenSystem::ContentsOpenCheck(int32_t opentype) const {
  if (opentype < static_cast<int32_t>(ContentsOpenType::WorkShop) ||
      opentype > static_cast<int32_t>(ContentsOpenType::InterNoAdsShopOpen)) {
    return false;
  }
  const ContentsOpenData* row = Rows::ContentsOpen(opentype);
  const IUserDataMode* mode = row != nullptr ? player_.Mode() : nullptr;
  if (mode == nullptr) return false;
  const StageData& progress = mode->StageData();
  // For a row of stage 3, wave 10: stage 4 is open at any wave, stage 3 needs wave 10, and stage 2
  // stays closed.
  if (row->stage < progress.StageIdx) return true;
  return row->stage == progress.StageIdx && progress.HighScoreWave >= row->wave;
}

}  // namespace Quorvane
