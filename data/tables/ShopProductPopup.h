#pragma once
// When an offer popup is shown, by the offer's store product id.

#include <cstdint>
#include <string>

#include "core/Table.h"
#include "data/tables/ShopProductPopupData.h"

namespace Quorvane {

class ShopProductPopup final : public Table<ShopProductPopupData, std::string> {
 public:
  ShopProductPopup() : Table("product_id") {}
};

}  // namespace Quorvane
