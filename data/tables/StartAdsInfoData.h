#pragma once
// One start buff.

#include <cstdint>
#include <string>

#include "core/TableColumns.h"

namespace Quorvane {

struct StartAdsInfoData {
  int32_t idx = 0;    // the start-buff id
  int32_t value = 0;  // the buff's value
  std::string name;   // text key of the name
  std::string icon;   // sprite of the buff

  void Bind(TableColumns& c) { c("idx", idx, Range(1, 4))("value", value, Range(0, 1000))("name", name)("icon", icon); }
};

}  // namespace Quorvane
