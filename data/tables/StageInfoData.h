#pragma once
// One stage: its enemies, waves, bosses and look.

#include <cstdint>
#include <string>
#include <vector>

#include "core/TableColumns.h"

namespace Quorvane {

struct StageInfoData {
  int32_t stage = 0;                // the stage number
  std::vector<int32_t> unit_index;  // enemy ids the waves pick from, by position (WaveInfo::unit_appear)
  std::string name;                 // text key of the stage name
  std::string stage_weather;        // template address of the weather object
  int32_t stage_deco = 0;           // colour variant of the day look (BgColor_Deco_0{n}, BgColor_Ground_0{n})
  int32_t wave_count = 0;           // number of waves, also the last wave number; 10 or fewer is a short stage
  int32_t boss_idx = -1;            // enemy id of the last wave's boss; -1 for none
  int32_t boss_middle_idx = 0;      // enemy id of the middle boss of wave boss_appear_wave; 0 or less for none
  std::string nation;               // skeleton skin of the scenery and the result screen
  std::string background;           // sprite of the stage browser's background

  void Bind(TableColumns& c) {
    c("stage", stage, Range(1, 9999))("unit_index", unit_index, AtLeast(1))("name", name);
    c("stage_weather", stage_weather, Template())("stage_deco", stage_deco, Range(1, 9));
    c("wave_count", wave_count, Range(1, 100))("boss_idx", boss_idx, AtLeast(-1));
    c("boss_middle_idx", boss_middle_idx, AtLeast(0))("nation", nation);
    c("background", background, Sprite("Atlas_UI_Bg"));
  }
};

}  // namespace Quorvane
