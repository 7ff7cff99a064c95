#pragma once
// One weapon offered in the start-weapon shop and its price.

#include <cstdint>

#include "core/TableColumns.h"

namespace Quorvane {

struct WeaponStarterInfoData {
  int32_t weapon_idx = 0;  // the weapon id offered
  int32_t level = 0;       // not read
  int32_t price_type = 0;  // currency of the price: 2 gems, 3 material, 4 candy
  int32_t price = 0;       // the price

  void Bind(TableColumns& c) {
    c("weapon_idx", weapon_idx, AtLeast(1))("level", level)("price_type", price_type, Range(2, 4));
    c("price", price, Range(0, 10000000));
  }
};

}  // namespace Quorvane
