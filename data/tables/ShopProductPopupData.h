#pragma once
// The progress and failures after which an offer popup may be shown, and its sale replacement.

#include <cstdint>
#include <string>

#include "core/TableColumns.h"

namespace Quorvane {

struct ShopProductPopupData {
  std::string product_id;  // store product id of the offer
  int32_t stage = 0;       // newest stage from which it may be shown
  int32_t wave = 0;        // best wave needed
  int32_t count_fail = 0;  // failed runs needed
  int32_t sale_idx = 0;    // ShopProductSale row that can replace the offer; none when 0 or less

  void Bind(TableColumns& c) {
    c("product_id", product_id)("stage", stage, Range(1, 9999))("wave", wave, Range(0, 100));
    c("count_fail", count_fail, Range(0, 1000))("sale_idx", sale_idx, AtLeast(0));
  }
};

}  // namespace Quorvane
