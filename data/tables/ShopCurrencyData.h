#pragma once
// One currency offer: paid in the store (product_id) or with gems (cost_gem).

#include <cstdint>
#include <string>

#include "core/TableColumns.h"

namespace Quorvane {

struct ShopCurrencyData {
  int32_t idx = 0;           // the offer id, sent with a purchase
  std::string name;          // not read
  std::string product_id;    // store product id of a paid offer
  int32_t cost_gem = 0;      // gem price of an offer bought with gems
  int32_t reward_type = 0;   // reward type granted
  int32_t reward_idx = 0;    // reward id granted
  int32_t reward_value = 0;  // reward amount; the training room's gem offer reads it as the time span of the material
  int32_t additional = 0;    // more than 0 shows the better-value marker
  std::string icon;          // not read

  void Bind(TableColumns& c) {
    c("idx", idx)("name", name)("product_id", product_id)("cost_gem", cost_gem)("reward_type", reward_type);
    c("reward_idx", reward_idx)("reward_value", reward_value)("additional", additional)("icon", icon);
  }
};

}  // namespace Quorvane
