/*
 * Answers each currency or buff question from the store or the run-buff service at the moment it
 * is asked, keeping no values of its own. Without a store the cell getters give null, the amounts
 * give zero and the package multiplier gives 1, so callers must check the pointers but can use the
 * numbers directly.
 */
#include "data/HudCurrencyData.h"

#include <algorithm>

#include "data/DataServices.h"
#include "data/IRunBuffs.h"
#include "data/Rows.h"
#include "data/UserDataSystem.h"
#include "data/tables/ShopProductData.h"

namespace Quorvane {

// The pointer leads into the store's own cell, so it must not outlive the store.
engine::ReactiveProperty<int32_t>* HudCurrencyData::HUDCash() {
  UserDataSystem* s = Store();
  return s != nullptr ? &s->HUDCash : nullptr;
}

engine::ReactiveProperty<int32_t>* HudCurrencyData::HUDPiggyBankCash() {
  UserDataSystem* s = Store();
  return s != nullptr ? &s->HUDPiggyBankCash : nullptr;
}

engine::ReactiveProperty<engine::BigInteger>* HudCurrencyData::HUDMoney() {
  UserDataSystem* s = Store();
  return s != nullptr ? &s->HUDMoney : nullptr;
}

engine::ReactiveProperty<engine::BigInteger>* HudCurrencyData::HUDMineral() {
  UserDataSystem* s = Store();
  return s != nullptr ? &s->HUDMineral : nullptr;
}

engine::ReactiveProperty<engine::BigInteger>* HudCurrencyData::HUDCandy() {
  UserDataSystem* s = Store();
  return s != nullptr ? &s->HUDCandy : nullptr;
}

void HudCurrencyData::SyncHUDCurrency(int currencyID) {
  if (UserDataSystem* s = Store()) s->SyncHUDCurrency(currencyID);
}

// Real amounts come from the active mode's container and are returned by value, unlike the HUD
// mirrors, which are cells of the store itself.
engine::BigInteger HudCurrencyData::Money() {
  UserDataSystem* s = Store();
  return s != nullptr ? s->ActiveMode().Money().Value() : engine::BigInteger(0);
}

engine::BigInteger HudCurrencyData::Material() {
  UserDataSystem* s = Store();
  return s != nullptr ? s->ActiveMode().Material().Value() : engine::BigInteger(0);
}

int32_t HudCurrencyData::Candy() {
  UserDataSystem* s = Store();
  return s != nullptr ? s->ActiveMode().Candy().Value() : 0;
}

// The cell belongs to the container that is active now; a caller that keeps the pointer stays with
// that container.
engine::ReactiveProperty<int32_t>* HudCurrencyData::InGameBoneReward() {
  UserDataSystem* s = Store();
  return s != nullptr ? &s->ActiveMode().StageData().InGameBoneRewardProperty : nullptr;
}

// Asking with multi set makes a card that is not equipped answer 1, which leaves a product
// unchanged.
double HudCurrencyData::CardBuff(int buffId) { return DataServices::Get().Service<IRunBuffs>().CardBuff(buffId, true); }

double HudCurrencyData::TrainingValue(int upgradeId) {
  return DataServices::Get().Service<IRunBuffs>().TrainingValue(upgradeId, true);
}

double HudCurrencyData::PackageBuff(Config::PackageType package) {
  UserDataSystem* s = Store();
  // The enum's value serves directly as the ShopProduct key, so the two must stay in step.
  const ShopProductData* row = Rows::ShopProduct(static_cast<int32_t>(package));
  if (s == nullptr || row == nullptr) return 1;
  // Ownership is decided by the product id string, not by the package number.
  const bool owned = std::find(s->BuyInappIds.begin(), s->BuyInappIds.end(), row->product_id) != s->BuyInappIds.end();
  return owned ? row->buff_value : 1;
}

}  // namespace Quorvane
