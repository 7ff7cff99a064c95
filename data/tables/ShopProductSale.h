#pragma once
// The sale replacements of the offers, by sale id.

#include <cstdint>

#include "core/Table.h"
#include "data/tables/ShopProductSaleData.h"

namespace Quorvane {

class ShopProductSale final : public Table<ShopProductSaleData, int32_t> {
 public:
  ShopProductSale() : Table("idx") {}
};

}  // namespace Quorvane
