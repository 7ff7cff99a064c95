#pragma once
// A sale offered in place of a popup's product, from a stage on or once another product is owned.

#include <cstdint>
#include <string>
#include <vector>

#include "core/TableColumns.h"

namespace Quorvane {

struct ShopProductSaleData {
  int32_t idx = 0;                       // not read
  int32_t stage = 0;                     // newest stage from which the sale replaces the offer; 0: only by purchase
  int32_t wave = 0;                      // not read
  std::vector<std::string> buy_product;  // store product ids; owning any of them also brings the sale
  std::string product_id;                // the sale's store product id

  void Bind(TableColumns& c) {
    c("idx", idx)("stage", stage, Range(0, 9999))("wave", wave)("buy_product", buy_product)("product_id", product_id);
  }
};

}  // namespace Quorvane
