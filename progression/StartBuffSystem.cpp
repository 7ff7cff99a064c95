#include "progression/StartBuffSystem.h"

#include "core/Tables.h"
#include "data/IUserDataMode.h"
#include "data/tables/StartAdsInfo.h"

namespace Quorvane {

int32_t StartBuffSystem::CurStartGetBuff(int32_t type) const {
  const IUserDataMode* mode = player_.Mode();
  if (mode == nullptr || mode->InGameData().StartBuffIdx != type) return 0;
  const Tables* tables = Tables::Instance();
  const StartAdsInfo* buffs = tables != nullptr ? tables->GetTable<StartAdsInfo>() : nullptr;
  const StartAdsInfoData* row = buffs != nullptr ? buffs->GetData(type) : nullptr;
  return row != nullptr ? row->value : 0;
}

}  // namespace Quorvane
