/*
 * Gives a start buff's table value only when the run snapshot holds that same type; a missing mode
 * or row reads 0.
 */
#include "progression/StartBuffSystem.h"

#include "data/IUserDataMode.h"
#include "data/Rows.h"
#include "data/tables/StartAdsInfoData.h"

namespace Quorvane {

int32_t StartBuffSystem::CurStartGetBuff(int32_t type) const {
  const IUserDataMode* mode = player_.Mode();
  if (mode == nullptr || mode->InGameData().StartBuffIdx != type) return 0;
  const StartAdsInfoData* row = Rows::StartAd(type);
  return row != nullptr ? row->value : 0;
}

}  // namespace Quorvane
