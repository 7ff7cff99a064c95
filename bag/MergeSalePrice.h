#pragma once
// What a weapon piece sells for. The coin-gain buff (17) of the training room and of the equipped skill
// cards, each times 100, make a percent b; the price is the row's price times the whole part of b,
// divided by 100 (both truncating), or the row's price when b is 0 or less. A sale by hand asks for the
// buffs as multipliers (1 each when not owned, so it pays twice the table price); the night-end sale
// asks for them as additions (0 when not owned, so it pays the table price) and then doubles the amount
// with the run's money start buff.

#include <cstdint>

#include "engine/bigint/BigInteger.h"

namespace Quorvane {

struct WeaponInfoData;

class MergeSalePrice final {
 public:
  static engine::BigInteger HandSale(const WeaponInfoData& row);
  static engine::BigInteger NightEndSale(const WeaponInfoData& row);
  // price x trunc(percent) / 100 when percent > 0, else price.
  static engine::BigInteger Apply(int32_t price, double percent);
};

}  // namespace Quorvane
