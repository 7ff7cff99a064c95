#pragma once
// One store package. reward_type, reward_idx and reward_value are parallel lists: the contents.

#include <cstdint>
#include <string>
#include <vector>

#include "core/TableColumns.h"

namespace Quorvane {

struct ShopProductData {
  int32_t idx = 0;                    // the product number, sent with a purchase
  int32_t order = 0;                  // not read
  std::string name;                   // text key of the package name
  std::string desc;                   // text key of the package description
  std::string product_id;             // store product id; owned when the store lists it as bought
  int32_t package_buff = 0;           // not read
  int32_t buff_value = 0;             // lasting buff while owned (added to the stage result's material multiplier)
  std::vector<int32_t> reward_type;   // reward types of the contents
  std::vector<int32_t> reward_idx;    // reward ids, same order
  std::vector<int32_t> reward_value;  // reward amounts, same order
  int32_t sale = 0;                   // discount shown, percent; no badge when 0 or less
  int32_t double_sale = 0;            // discount shown while the sale replacement is offered

  void Bind(TableColumns& c) {
    c("idx", idx, AtLeast(1))("order", order)("name", name)("desc", desc)("product_id", product_id);
    c("package_buff", package_buff)("buff_value", buff_value, Range(0, 1000))("reward_type", reward_type, Range(1, 10));
    c("reward_idx", reward_idx, Range(0, 100))("reward_value", reward_value, Range(0, 10000000));
    c("sale", sale, Range(0, 100))("double_sale", double_sale, Range(0, 100));
  }
};

}  // namespace Quorvane
