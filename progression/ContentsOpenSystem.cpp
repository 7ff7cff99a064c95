#include "progression/ContentsOpenSystem.h"

#include "core/Tables.h"
#include "data/IUserDataMode.h"
#include "data/tables/ContentsOpen.h"

namespace Quorvane {

bool ContentsOpenSystem::ContentsOpenCheck(int32_t opentype) const {
  if (opentype < static_cast<int32_t>(ContentsOpenType::WorkShop) ||
      opentype > static_cast<int32_t>(ContentsOpenType::InterNoAdsShopOpen)) {
    return false;
  }
  const Tables* tables = Tables::Instance();
  const ContentsOpen* gates = tables != nullptr ? tables->GetTable<ContentsOpen>() : nullptr;
  const ContentsOpenData* row = gates != nullptr ? gates->GetData(opentype) : nullptr;
  const IUserDataMode* mode = row != nullptr ? player_.Mode() : nullptr;
  if (mode == nullptr) return false;
  const StageData& progress = mode->StageData();
  if (row->stage < progress.StageIdx) return true;
  return row->stage == progress.StageIdx && progress.HighScoreWave >= row->wave;
}

}  // namespace Quorvane
