/*
 * Picks at most one package offer for a run's end. Choose copies the table rows, drops those ruled
 * out by ad removal or a purchase, then tries two sale rules, the remaining rows in order, and
 * last the shop's fallback. A sale choice beats every table row, and the high-price rule overrides
 * the ad-removal one. Player data and shop rules are only read here: the offer names its counter,
 * and PopupFor turns its product id into a popup.
 */
#include "progression/PackageOfferChoice.h"

#include <algorithm>

#include "core/Config.h"
#include "data/Rows.h"
#include "data/UserDataSystem.h"
#include "data/tables/ShopProductPopupData.h"
#include "progression/IShopOffers.h"

namespace Quorvane {

namespace {

using Popup = IAfterRunPopups::PackagePopup;

bool Bought(const UserDataSystem& store, const std::string& id) {
  return std::find(store.BuyInappIds.begin(), store.BuyInappIds.end(), id) != store.BuyInappIds.end();
}

// A count of 0 means never shown, which both sale rules in Choose require, so each sale stops
// being offered once its counter has been raised.
int32_t ShownCount(const UserDataSystem& store, const std::string& id) {
  return store.GetRecordCount(Config::RecordCountKeys::StagePackageShow, id);
}

// Removes by text, since a std::string is compared with each literal. The rows that stay keep
// their order, which Choose needs because the first due row wins.
void Drop(std::vector<std::string>& rows, std::initializer_list<const char*> ids) {
  rows.erase(std::remove_if(rows.begin(), rows.end(),
                            [&](const std::string& row) {
                              return std::any_of(ids.begin(), ids.end(), [&](const char* id) { return row == id; });
                            }),
             rows.end());
}

}  // namespace

std::optional<PackageOffer> PackageOfferChoice::Choose(const std::vector<std::string>& tableRows,
                                                       const UserDataSystem& store, bool ownsAdRemoval,
                                                       const IShopOffers& shop) {
  std::vector<std::string> rows = tableRows;
  if (ownsAdRemoval) Drop(rows, {product::kInterNoAds, product::kNoAds, product::kNoAdsCurrency, product::kNoAdsSale});
  const bool highBought = Bought(store, product::kHighPriceSale) || Bought(store, product::kHighPriceWeapon);
  // Either purchase drops both rows. After buying only the sale product, the weapon row goes too,
  // which the Bought test in the loop below would not achieve.
  if (highBought) Drop(rows, {product::kHighPriceSale, product::kHighPriceWeapon});

  std::optional<PackageOffer> choice;
  // GetSalePackage echoes the product when no sale runs, so the comparison with the sale id holds
  // only during the sale. The counter tested must be the one the offer names, kNoAdsSale, or
  // showing the popup would not stop the next offer.
  if (!ownsAdRemoval && shop.GetSalePackage(product::kNoAds) == product::kNoAdsSale &&
      ShownCount(store, product::kNoAdsSale) == 0) {
    choice = PackageOffer{product::kNoAds, product::kNoAdsSale};
  }
  const bool bothHighBought = Bought(store, product::kHighPriceWeapon) && Bought(store, product::kHighPriceSale);
  if (!bothHighBought && shop.GetSalePackage(product::kHighPriceWeapon) == product::kHighPriceSale &&
      ShownCount(store, product::kHighPriceWeapon) == 0) {
    // Replaces an ad-removal candidate found above. That candidate's counter is then not named by
    // the returned offer, so it stays at 0 and can be chosen at a later run end.
    choice = PackageOffer{product::kHighPriceWeapon, product::kHighPriceWeapon};
  }
  if (choice) return choice;

  for (const std::string& id : rows) {
    // Bought first: a row the player cannot be shown is not asked about.
    if (Bought(store, id)) continue;
    // Table order is the priority: with two rows due, the earlier one is returned and the later
    // one is not asked about.
    if (shop.IsPackageMainShow(id)) return PackageOffer{id, id};
  }
  std::string fallback = shop.GetReturnMainScreenPackage();
  if (fallback.empty()) return std::nullopt;
  return PackageOffer{std::move(fallback), {}};
}

// The sale ids and kNoAdsCurrency have no popup. Sale offers from Choose therefore carry the
// regular product's id, such as kNoAds with the counter kNoAdsSale, and still find one.
std::optional<Popup> PackageOfferChoice::PopupFor(const std::string& id) {
  if (id == product::kNoAds) return Popup::PremiumNoAds;
  if (id == product::kHighPriceWeapon) return Popup::PackageWeaponLegend;
  if (id == product::kLowPriceWeapon) return Popup::PackageWeaponEpic;
  if (id == product::kInterNoAds) return Popup::PackageInterNoAds;
  if (id == product::kStarter) return Popup::PackageBottleCapX2;
  if (id == product::kPro) return Popup::PackageBottleCapX3;
  return std::nullopt;
}

std::vector<std::string> PackageOfferChoice::TableRows() {
  std::vector<std::string> rows;
  for (const ShopProductPopupData& row : Rows::ShopProductPopups()) rows.push_back(row.product_id);
  return rows;
}

}  // namespace Quorvane
