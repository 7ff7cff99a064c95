#pragma once
// One row of the Define table: a named integer tuning constant. Fractions are stored scaled (hundredths,
// tenths) and divided where they are read.

#include <cstdint>
#include <string>

#include "core/TableColumns.h"

namespace Quorvane {

struct DefineData {
  std::string index;
  int32_t value = 0;

  void Bind(TableColumns& c) { c("index", index)("value", value); }
};

}  // namespace Quorvane
