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
    c("idx", idx, AtLeast(1))("name", name)("product_id", product_id)("cost_gem", cost_gem, Range(0, 1000000));
    c("reward_type", reward_type, Range(1, 10))("reward_idx", reward_idx, Range(0, 100));
    c("reward_value", reward_value, Range(0, 10000000))("additional", additional, Range(0, 1))("icon", icon);
  }
};

}  // namespace Quorvane
