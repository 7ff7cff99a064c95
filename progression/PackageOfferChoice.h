#pragma once
// The one package offer a run end may show, chosen from the ShopProductPopup rows (in table order), the
// player's purchases and ad removal, the running sales and the rows' thresholds.
//
// An offer counts as shown only when its popup opens: the choice names the StagePackageShow counter to
// raise, and the after-run queue raises it when it opens the popup. A sale candidate replaced by a later
// rule, a row whose product is bought, and an offer whose product has no popup are never counted.

#include <optional>
#include <string>
#include <vector>

#include "progression/IAfterRunPopups.h"

namespace Quorvane {

class IShopOffers;
class UserDataSystem;

namespace product {
inline constexpr const char* kNoAds = "dunecrawl_100_noads";
inline constexpr const char* kInterNoAds = "dunecrawl_101_noads";
inline constexpr const char* kNoAdsSale = "dunecrawl_102_noadssail";
inline constexpr const char* kNoAdsCurrency = "dunecrawl_1003_noadscurrency";
inline constexpr const char* kStarter = "dunecrawl_1000_starter";
inline constexpr const char* kPro = "dunecrawl_1001_pro";
inline constexpr const char* kLowPriceWeapon = "dunecrawl_1002_lowpriceweapon";
inline constexpr const char* kHighPriceWeapon = "dunecrawl_1004_highpriceweapon";
inline constexpr const char* kHighPriceSale = "dunecrawl_1005_highpricesail";
}  // namespace product

struct PackageOffer {
  std::string productId;
  std::string shownCounter;  // the StagePackageShow sub-key raised when the popup opens; "" raises none
};

class PackageOfferChoice final {
 public:
  // rows: the product ids of the ShopProductPopup rows in table order.
  static std::optional<PackageOffer> Choose(const std::vector<std::string>& rows, const UserDataSystem& store,
                                            bool ownsAdRemoval, const IShopOffers& shop);
  // The popup of an offered product; none for a product without one.
  static std::optional<IAfterRunPopups::PackagePopup> PopupFor(const std::string& productId);
  // The shipped ShopProductPopup rows' product ids, in table order; none without the tables.
  static std::vector<std::string> TableRows();
};

}  // namespace Quorvane
