/*
 * Turns a table row and a level into a buff that grows linearly with the level; level 1 gives the
 * base alone.
 */
#include "data/BuffFormulas.h"

#include "data/tables/CardInfoData.h"
#include "data/tables/TrainingInfoData.h"

namespace Quorvane {

namespace {
// level - 1 in 64 bits first, so a damaged level of INT32_MIN cannot overflow.
float LevelsAbove1(int32_t level) { return static_cast<float>(static_cast<int64_t>(level) - 1); }
}  // namespace

double CardBuffAt(const CardInfoData& row, int32_t level) {
  const double base = static_cast<double>(row.base_multiple) / 100.0;
  const float step = static_cast<float>(row.value_1) / 100.0f;
  // base_multiple 150, value_1 10 and level 3 give 1.5 + 0.1 * 2, about 1.7.
  return base + static_cast<double>(step * LevelsAbove1(level));
}

double TrainingBuffAt(const TrainingInfoData& row, int32_t level) {
  const float base = static_cast<float>(row.base_value) / 1000.0f;
  const float step = static_cast<float>(row.add_value) / 1000.0f;
  // base_value 1000, add_value 50, level 3: about 1.1.
  const float value = base + LevelsAbove1(level) * step;
  return static_cast<double>(value);
}

}  // namespace Quorvane
