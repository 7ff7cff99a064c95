/*
 * Keeps one process-wide registry and supplies the neutral answers used until real implementations
 * are registered.
 */
#include "progression/ProgressionServices.h"

#include <memory>
#include <string>

#include "progression/AfterRunPopupsStandIn.h"

namespace Quorvane {

namespace {

class NoOffers final : public IShopOffers {
 public:
  // Echoing the id means "no sale": it never equals the sale id that PackageOfferChoice compares
  // it with.
  std::string GetSalePackage(const std::string& productId) const override { return productId; }
  bool IsPackageMainShow(const std::string&) const override { return false; }
  std::string GetReturnMainScreenPackage() const override { return {}; }
};

}  // namespace

ProgressionServices& ProgressionServices::Get() {
  static ProgressionServices services;
  return services;
}

ProgressionServices::ProgressionServices() { Reset(); }

// The constructor also comes through here, so first use and a later reset end in the same state.
void ProgressionServices::Reset() {
  WithdrawAll();
  SetNeutral<IShopOffers>(std::make_unique<NoOffers>());
  SetNeutral<IAfterRunPopups>(std::make_unique<AfterRunPopupsStandIn>());
}

}  // namespace Quorvane
