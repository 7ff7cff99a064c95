#pragma once
// The store packages, by product number (the package types and others).

#include <cstdint>

#include "core/Table.h"
#include "data/tables/ShopProductData.h"

namespace Quorvane {

class ShopProduct final : public Table<ShopProductData, int32_t> {
 public:
  ShopProduct() : Table("idx") {}
};

}  // namespace Quorvane
