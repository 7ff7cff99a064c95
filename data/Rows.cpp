/*
 * Answers row lookups through two templates: Find takes a table class and a key, and All takes a
 * table class and gives its whole list. Both go through Loaded, which asks the Tables singleton on
 * every call, so no table pointer is cached here. The public functions only pick the table class
 * and, where needed, build the key. A new table therefore needs its include here, its row type
 * declared in the header and one such pair of functions.
 */
#include "data/Rows.h"

#include "core/Tables.h"
#include "data/tables/BagSlotInfo.h"
#include "data/tables/BankInfo.h"
#include "data/tables/CardGradeInfo.h"
#include "data/tables/CardInfo.h"
#include "data/tables/ContentsOpen.h"
#include "data/tables/EnemyInfo.h"
#include "data/tables/FoodInfo.h"
#include "data/tables/JourneyInfo.h"
#include "data/tables/JourneyRewardInfo.h"
#include "data/tables/LocalPush.h"
#include "data/tables/PlayerCharInfo.h"
#include "data/tables/PlayerUnitInfo.h"
#include "data/tables/ShopCurrency.h"
#include "data/tables/ShopProduct.h"
#include "data/tables/ShopProductPopup.h"
#include "data/tables/ShopProductSale.h"
#include "data/tables/SlotInfo.h"
#include "data/tables/StageInfo.h"
#include "data/tables/StartAdsInfo.h"
#include "data/tables/SupplyAdsRatio.h"
#include "data/tables/TrainingInfo.h"
#include "data/tables/UnitCard.h"
#include "data/tables/UnitPromotion.h"
#include "data/tables/WaveInfo.h"
#include "data/tables/WeaponGradeInfo.h"
#include "data/tables/WeaponInfo.h"
#include "data/tables/WeaponPass.h"
#include "data/tables/WeaponStarterInfo.h"

namespace Quorvane {

namespace {

// The loaded table of class T, or null.
template <class T>
const T* Loaded() {
  // A null singleton is answered like a table that is not loaded, so callers need one null test
  // and not two.
  const Tables* tables = Tables::Instance();
  return tables != nullptr ? tables->GetTable<T>() : nullptr;
}

// Key is deduced, so one body serves tables keyed by an int32_t, an IntPair or a string_view. The
// return type is deduced too: the nullptr branch takes on the row pointer type of GetData, and a
// table class paired with the wrong public function fails to compile.
template <class T, class Key>
auto Find(const Key& key) {
  const T* table = Loaded<T>();
  return table != nullptr ? table->GetData(key) : nullptr;
}

template <class T>
auto All() {
  // The decltype below only takes the type of the span and evaluates nothing, so a null table is
  // not dereferenced there. Both branches return that one type: a view of the table's own list,
  // without copying rows, or a default span of size 0.
  const T* table = Loaded<T>();
  using List = decltype(std::span(table->DataList()));
  return table != nullptr ? List(table->DataList()) : List();
}

}  // namespace

// The key is the stage number, not an index into Stages(): the table check wants stage n at index
// n - 1.
const StageInfoData* Rows::Stage(int32_t stage) { return Find<Quorvane::StageInfo>(stage); }
// The order matters to callers: StageData::SetStageIdx takes the last element as the newest stage
// that exists.
std::span<const StageInfoData> Rows::Stages() { return All<Quorvane::StageInfo>(); }

// Waves count from 1; the table check looks for a row for each wave up to a stage's wave_count.
const WaveInfoData* Rows::Wave(int32_t wave) { return Find<Quorvane::WaveInfo>(wave); }
std::span<const WaveInfoData> Rows::Waves() { return All<Quorvane::WaveInfo>(); }

// A stage holds -1 in boss_idx for no boss, so test for that before taking a null from here as a
// data fault.
const EnemyInfoData* Rows::Enemy(int32_t enemyIdx) { return Find<Quorvane::EnemyInfo>(enemyIdx); }
std::span<const EnemyInfoData> Rows::Enemies() { return All<Quorvane::EnemyInfo>(); }

// A row is one level of one weapon, so the key is the pair weaponIdx, level in that order. Both
// are int32_t, so swapped arguments still compile: (3, 2) is weapon 3 at level 2, (2, 3) is weapon
// 2 at level 3.
const WeaponInfoData* Rows::Weapon(int32_t weaponIdx, int32_t level) {
  return Find<Quorvane::WeaponInfo>(IntPair{weaponIdx, level});
}
std::span<const WeaponInfoData> Rows::Weapons() { return All<Quorvane::WeaponInfo>(); }

const WeaponGradeInfoData* Rows::WeaponGrade(int32_t grade) { return Find<Quorvane::WeaponGradeInfo>(grade); }
std::span<const WeaponGradeInfoData> Rows::WeaponGrades() { return All<Quorvane::WeaponGradeInfo>(); }

const PlayerCharInfoData* Rows::PlayerChar(int32_t charIdx) { return Find<Quorvane::PlayerCharInfo>(charIdx); }
std::span<const PlayerCharInfoData> Rows::PlayerChars() { return All<Quorvane::PlayerCharInfo>(); }

const FoodInfoData* Rows::Food(int32_t foodIdx) { return Find<Quorvane::FoodInfo>(foodIdx); }
std::span<const FoodInfoData> Rows::Foods() { return All<Quorvane::FoodInfo>(); }

const CardInfoData* Rows::Card(int32_t cardIdx) { return Find<Quorvane::CardInfo>(cardIdx); }
std::span<const CardInfoData> Rows::Cards() { return All<Quorvane::CardInfo>(); }

// Card grades have a table of their own, apart from WeaponGradeInfo, though both are looked up by
// a plain grade number.
const CardGradeInfoData* Rows::CardGrade(int32_t grade) { return Find<Quorvane::CardGradeInfo>(grade); }
std::span<const CardGradeInfoData> Rows::CardGrades() { return All<Quorvane::CardGradeInfo>(); }

const TrainingInfoData* Rows::Training(int32_t upgradeIdx) { return Find<Quorvane::TrainingInfo>(upgradeIdx); }
std::span<const TrainingInfoData> Rows::Trainings() { return All<Quorvane::TrainingInfo>(); }

const StartAdsInfoData* Rows::StartAd(int32_t idx) { return Find<Quorvane::StartAdsInfo>(idx); }
std::span<const StartAdsInfoData> Rows::StartAds() { return All<Quorvane::StartAdsInfo>(); }

// The Quorvane:: prefix is needed here: inside a member of Rows the bare name SupplyAdsRatio finds
// this function and not the table class. The same holds for the other tables that share their name
// with a function, such as ContentsOpen and UnitCard.
const SupplyAdsRatioData* Rows::SupplyAdsRatio(int32_t idx) { return Find<Quorvane::SupplyAdsRatio>(idx); }
std::span<const SupplyAdsRatioData> Rows::SupplyAdsRatios() { return All<Quorvane::SupplyAdsRatio>(); }

// The key is the size of the board, not the number of a tile on it: 9 finds the layout of the
// nine-tile board.
const BagSlotInfoData* Rows::BagSlot(int32_t tiles) { return Find<Quorvane::BagSlotInfo>(tiles); }
std::span<const BagSlotInfoData> Rows::BagSlots() { return All<Quorvane::BagSlotInfo>(); }

const BankInfoData* Rows::Bank(int32_t level) { return Find<Quorvane::BankInfo>(level); }
std::span<const BankInfoData> Rows::Banks() { return All<Quorvane::BankInfo>(); }

const ContentsOpenData* Rows::ContentsOpen(int32_t gate) { return Find<Quorvane::ContentsOpen>(gate); }
std::span<const ContentsOpenData> Rows::ContentsOpens() { return All<Quorvane::ContentsOpen>(); }

const JourneyInfoData* Rows::Journey(int32_t idx) { return Find<Quorvane::JourneyInfo>(idx); }
std::span<const JourneyInfoData> Rows::Journeys() { return All<Quorvane::JourneyInfo>(); }

// The reward index alone does not pick a row; the type comes first in the pair.
const JourneyRewardInfoData* Rows::JourneyReward(int32_t rewardType, int32_t rewardIdx) {
  return Find<Quorvane::JourneyRewardInfo>(IntPair{rewardType, rewardIdx});
}
std::span<const JourneyRewardInfoData> Rows::JourneyRewards() { return All<Quorvane::JourneyRewardInfo>(); }

const LocalPushData* Rows::LocalPush(int32_t idx) { return Find<Quorvane::LocalPush>(idx); }
std::span<const LocalPushData> Rows::LocalPushes() { return All<Quorvane::LocalPush>(); }

const PlayerUnitInfoData* Rows::PlayerUnit(int32_t unitIdx) { return Find<Quorvane::PlayerUnitInfo>(unitIdx); }
std::span<const PlayerUnitInfoData> Rows::PlayerUnits() { return All<Quorvane::PlayerUnitInfo>(); }

const ShopCurrencyData* Rows::ShopCurrency(int32_t idx) { return Find<Quorvane::ShopCurrency>(idx); }
std::span<const ShopCurrencyData> Rows::ShopCurrencies() { return All<Quorvane::ShopCurrency>(); }

const ShopProductData* Rows::ShopProduct(int32_t idx) { return Find<Quorvane::ShopProduct>(idx); }
std::span<const ShopProductData> Rows::ShopProducts() { return All<Quorvane::ShopProduct>(); }

// The one table here that is looked up by text; the other single keys are int32_t.
const ShopProductPopupData* Rows::ShopProductPopup(std::string_view productId) {
  return Find<Quorvane::ShopProductPopup>(productId);
}
std::span<const ShopProductPopupData> Rows::ShopProductPopups() { return All<Quorvane::ShopProductPopup>(); }

const ShopProductSaleData* Rows::ShopProductSale(int32_t idx) { return Find<Quorvane::ShopProductSale>(idx); }
std::span<const ShopProductSaleData> Rows::ShopProductSales() { return All<Quorvane::ShopProductSale>(); }

const SlotInfoData* Rows::Slot(int32_t slotIdx) { return Find<Quorvane::SlotInfo>(slotIdx); }
std::span<const SlotInfoData> Rows::Slots() { return All<Quorvane::SlotInfo>(); }

// Keyed by level alone, unlike UnitPromotion below, which needs the unit as well.
const UnitCardData* Rows::UnitCard(int32_t level) { return Find<Quorvane::UnitCard>(level); }
std::span<const UnitCardData> Rows::UnitCards() { return All<Quorvane::UnitCard>(); }

const UnitPromotionData* Rows::UnitPromotion(int32_t unitIdx, int32_t level) {
  return Find<Quorvane::UnitPromotion>(IntPair{unitIdx, level});
}
std::span<const UnitPromotionData> Rows::UnitPromotions() { return All<Quorvane::UnitPromotion>(); }

const WeaponPassData* Rows::WeaponPass(int32_t idx) { return Find<Quorvane::WeaponPass>(idx); }
std::span<const WeaponPassData> Rows::WeaponPasses() { return All<Quorvane::WeaponPass>(); }

// Takes no level, unlike Weapon, so a weapon has one row to be found here.
const WeaponStarterInfoData* Rows::WeaponStarter(int32_t weaponIdx) {
  return Find<Quorvane::WeaponStarterInfo>(weaponIdx);
}
std::span<const WeaponStarterInfoData> Rows::WeaponStarters() { return All<Quorvane::WeaponStarterInfo>(); }

}  // namespace Quorvane
