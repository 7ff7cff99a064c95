/*
 * Keeps one shared hook set, built on first use, behind the buff queries.
 */
#include "data/DataHooks.h"

namespace Quorvane {

DataHooks& DataHooks::Get() {
  static DataHooks hooks;
  return hooks;
}

double DataHooks::CardBuff(int32_t buffId, bool multi) {
  const DataHooks& hooks = Get();
  // The neutral answers: 1 changes no product, 0 no sum.
  return hooks.cardBuff ? hooks.cardBuff(buffId, multi) : (multi ? 1.0 : 0.0);
}

double DataHooks::TrainingValue(int32_t upgradeId, bool multi) {
  const DataHooks& hooks = Get();
  return hooks.trainingValue ? hooks.trainingValue(upgradeId, multi) : (multi ? 1.0 : 0.0);
}

}  // namespace Quorvane
