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
    c("product_id", product_id)("stage", stage)("wave", wave)("count_fail", count_fail)("sale_idx", sale_idx);
  }
};

}  // namespace Quorvane
