#pragma once
// The currency offers of the shop, by offer id.

#include <cstdint>

#include "core/Table.h"
#include "data/tables/ShopCurrencyData.h"

namespace Quorvane {

class ShopCurrency final : public Table<ShopCurrencyData, int32_t> {
 public:
  ShopCurrency() : Table("idx") {}
};

}  // namespace Quorvane
