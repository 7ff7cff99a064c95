#pragma once
// One row of the Define table: a named integer tuning constant. Fractions are stored scaled (hundredths,
// tenths) and divided where they are read.

#include <cstdint>
#include <string>

#include "core/DefineKeys.h"
#include "core/TableColumns.h"

namespace Quorvane {

struct DefineData {
  std::string index;
  int32_t value = 0;

  // The value is held to its key's declared range (the key is read first).
  void Bind(TableColumns& c) {
    c("index", index);
    if (auto key = DefineKeys::Find(index)) {
      c("value", value, Range(key->min, key->max));
    } else {
      c("value", value);
    }
  }
};

}  // namespace Quorvane
