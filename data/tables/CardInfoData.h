#pragma once
// One skill card.

#include <cstdint>
#include <string>

#include "core/TableColumns.h"

namespace Quorvane {

struct CardInfoData {
  int32_t card_idx = 0;       // the card id, also its buff id
  std::string name;           // text key of the name
  int32_t grade = 0;          // card grade (CardGradeInfo)
  int32_t base_multiple = 0;  // buff at level 1, hundredths
  int32_t base_add = 0;       // shown increase of the card's value
  int32_t value_1 = 0;        // buff added per level, hundredths
  std::string icon;           // sprite of the card
  std::string desc;           // text key of the description
  std::string increase_desc;  // str_card_info_percent or str_card_info_add
  std::string desc_buff;      // text key of the buff text

  void Bind(TableColumns& c) {
    c("card_idx", card_idx, Range(1, 23))("name", name)("grade", grade, Range(1, 100));
    c("base_multiple", base_multiple, Range(0, 10000))("base_add", base_add, Range(0, 10000));
    c("value_1", value_1, Range(0, 10000))("icon", icon)("desc", desc)("increase_desc", increase_desc);
    c("desc_buff", desc_buff);
  }
};

}  // namespace Quorvane
