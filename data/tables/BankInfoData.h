#pragma once
// One gem-bank level: how many gems it stores and the product that pays them out.

#include <cstdint>
#include <string>

#include "core/TableColumns.h"

namespace Quorvane {

struct BankInfoData {
  int32_t bank_level = 0;  // the level
  int32_t gem_max = 0;     // most gems the bank stores at this level
  std::string product_id;  // store product that pays out the stored gems
  int32_t idx = 0;         // not read

  void Bind(TableColumns& c) {
    c("bank_level", bank_level, AtLeast(1))("gem_max", gem_max, Range(0, 10000000))("product_id", product_id);
    c("idx", idx);
  }
};

}  // namespace Quorvane
