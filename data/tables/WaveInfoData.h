#pragma once
// One wave: how many enemies come and how they are drawn.

#include <cstdint>
#include <vector>

#include "core/TableColumns.h"

namespace Quorvane {

struct WaveInfoData {
  int32_t wave = 0;                  // the wave number (not read)
  std::vector<int32_t> unit_appear;  // spawn weights over the positions of the stage's unit_index
  int32_t unit_count = 0;            // enemies the wave spawns

  void Bind(TableColumns& c) {
    // Up to the crowd the battle is measured with (the stress benchmark's waves of up to 2000 enemies).
    c("wave", wave, Range(1, 1000))("unit_appear", unit_appear, Range(0, 1000));
    c("unit_count", unit_count, Range(1, 2000));
  }
};

}  // namespace Quorvane
