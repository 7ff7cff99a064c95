/*
 * Binds the lobby and shop table classes to their string names in the TableTypes object the caller
 * passes in, and keeps no state of its own. Stage, wave and weapon tables such as StageInfo are
 * not registered here.
 */
#include "data/tables/LobbyShopTables.h"

#include "core/TableTypes.h"
#include "data/tables/BankInfo.h"
#include "data/tables/ContentsOpen.h"
#include "data/tables/JourneyInfo.h"
#include "data/tables/JourneyRewardInfo.h"
#include "data/tables/LocalPush.h"
#include "data/tables/PlayerUnitInfo.h"
#include "data/tables/ShopCurrency.h"
#include "data/tables/ShopProduct.h"
#include "data/tables/ShopProductPopup.h"
#include "data/tables/ShopProductSale.h"
#include "data/tables/SlotInfo.h"
#include "data/tables/UnitCard.h"
#include "data/tables/UnitPromotion.h"
#include "data/tables/WeaponPass.h"
#include "data/tables/WeaponStarterInfo.h"

namespace Quorvane {

// The template argument is the table class, not its row struct; the string is separate text, so
// renaming a class leaves the registered name unchanged.
void RegisterLobbyShopTables(TableTypes& types) {
  types.Register<BankInfo>("BankInfo");
  types.Register<ContentsOpen>("ContentsOpen");
  types.Register<JourneyInfo>("JourneyInfo");
  types.Register<JourneyRewardInfo>("JourneyRewardInfo");
  types.Register<LocalPush>("LocalPush");
  types.Register<PlayerUnitInfo>("PlayerUnitInfo");
  types.Register<ShopCurrency>("ShopCurrency");
  types.Register<ShopProduct>("ShopProduct");
  types.Register<ShopProductPopup>("ShopProductPopup");
  types.Register<ShopProductSale>("ShopProductSale");
  types.Register<SlotInfo>("SlotInfo");
  // Inside this namespace the unqualified name finds the table class, which hides the global
  // owned-card record of the same name.
  types.Register<UnitCard>("UnitCard");
  types.Register<UnitPromotion>("UnitPromotion");
  types.Register<WeaponPass>("WeaponPass");
  types.Register<WeaponStarterInfo>("WeaponStarterInfo");
}

}  // namespace Quorvane
