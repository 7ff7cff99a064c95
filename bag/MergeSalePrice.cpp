/*
 * Turns a weapon row's table price into the amount a sale pays. Both sales merge the coin-gain
 * buffs of two progression systems into one percent and scale the price with it in big integers,
 * so a large product cannot overflow. The night-end sale applies the start buff to the already
 * scaled price.
 */
#include "bag/MergeSalePrice.h"

#include <cmath>

#include "core/Config.h"
#include "core/GameRoot.h"
#include "core/RootSystemOf.h"
#include "data/tables/WeaponInfoData.h"
#include "progression/CardSystem.h"
#include "progression/StartBuffSystem.h"
#include "progression/WorkshopSystem.h"

namespace Quorvane {

namespace {

constexpr auto kCoinGain = static_cast<int32_t>(Config::WorkShopIdx::CoinGain);

// The coin-gain percent of the training room and the equipped cards, as multipliers or additions.
double CoinGainPercent(bool multi) {
  const GameRoot* root = GameRoot::GetInstance();
  const WorkshopSystem* room = root != nullptr ? root->Get<WorkshopSystem>() : nullptr;
  const CardSystem* cards = root != nullptr ? root->Get<CardSystem>() : nullptr;
  const double neutral = multi ? 1.0 : 0.0;
  const double training = room != nullptr ? room->GetBuffValue(kCoinGain, multi) : neutral;
  const double card = cards != nullptr ? cards->GetCardbuff(kCoinGain, multi, true) : neutral;
  return training * 100.0 + card * 100.0;
}

}  // namespace

engine::BigInteger MergeSalePrice::Apply(int32_t price, double percent) {
  // The negated test also sends NaN to the plain price. Price 33 at 150.7 percent gives 33 x 150 /
  // 100 = 49.
  if (!(percent > 0)) return price;
  // A percent past the 64-bit range comes only from a broken table; it is held there.
  const double whole = std::trunc(std::fmin(percent, 9.0e18));
  return engine::BigInteger(price) * engine::BigInteger(static_cast<int64_t>(whole)) / 100;
}

engine::BigInteger MergeSalePrice::HandSale(const WeaponInfoData& row) {
  return Apply(row.price, CoinGainPercent(true));
}

engine::BigInteger MergeSalePrice::NightEndSale(const WeaponInfoData& row) {
  const engine::BigInteger price = Apply(row.price, CoinGainPercent(false));
  const StartBuffSystem* startBuffs = RootSystemOf<StartBuffSystem>();
  const int32_t m = startBuffs != nullptr ? startBuffs->CurStartGetBuff(StartBuffSystem::StartBuffType::MoneyX2) : 0;
  // A factor below 2 leaves the price alone; an absent system gives 0, which must not wipe the
  // amount out.
  return m >= 2 ? price * m : price;
}

}  // namespace Quorvane
