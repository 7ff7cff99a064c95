#pragma once
// Typed access to the rows of the game's design tables, the one way game code reads a table row. Each table
// has two functions: its row by key, null when the key has no row or the table is not loaded (a table whose
// file could not be read, or a test that loads only some tables), and its rows in authored order, empty when
// the table is not loaded. The rows stay valid for as long as the Tables asset that loaded them, so keep the
// pointer for a frame, not across a reload. The header names the row types only: include the row's
// data/tables/*Data.h where its columns are read.
//
// A key that repeats an earlier row's is found as the first such row, and its later rows are only in the
// authored list (see core/Table.h). The table checker (TableChecker, LobbyShopCheck), which judges whole
// tables and their files, still reads the tables themselves through Tables.
//
// UnitCardData here is the unit-card level row (Quorvane::UnitCardData); the owned unit-card record of the
// same short name lives in the global namespace, so code that includes this header writes it ::UnitCardData.

#include <cstdint>
#include <span>
#include <string_view>

namespace Quorvane {

struct StageInfoData;
struct WaveInfoData;
struct EnemyInfoData;
struct WeaponInfoData;
struct WeaponGradeInfoData;
struct PlayerCharInfoData;
struct FoodInfoData;
struct CardInfoData;
struct CardGradeInfoData;
struct TrainingInfoData;
struct StartAdsInfoData;
struct SupplyAdsRatioData;
struct BagSlotInfoData;
struct BankInfoData;
struct ContentsOpenData;
struct JourneyInfoData;
struct JourneyRewardInfoData;
struct LocalPushData;
struct PlayerUnitInfoData;
struct ShopCurrencyData;
struct ShopProductData;
struct ShopProductPopupData;
struct ShopProductSaleData;
struct SlotInfoData;
struct UnitCardData;
struct UnitPromotionData;
struct WeaponPassData;
struct WeaponStarterInfoData;

class Rows final {
 public:
  static const StageInfoData* Stage(int32_t stage);
  static std::span<const StageInfoData> Stages();
  static const WaveInfoData* Wave(int32_t wave);
  static std::span<const WaveInfoData> Waves();
  static const EnemyInfoData* Enemy(int32_t enemyIdx);
  static std::span<const EnemyInfoData> Enemies();
  static const WeaponInfoData* Weapon(int32_t weaponIdx, int32_t level);
  static std::span<const WeaponInfoData> Weapons();
  static const WeaponGradeInfoData* WeaponGrade(int32_t grade);
  static std::span<const WeaponGradeInfoData> WeaponGrades();
  static const PlayerCharInfoData* PlayerChar(int32_t charIdx);
  static std::span<const PlayerCharInfoData> PlayerChars();
  static const FoodInfoData* Food(int32_t foodIdx);
  static std::span<const FoodInfoData> Foods();
  static const CardInfoData* Card(int32_t cardIdx);
  static std::span<const CardInfoData> Cards();
  static const CardGradeInfoData* CardGrade(int32_t grade);
  static std::span<const CardGradeInfoData> CardGrades();
  static const TrainingInfoData* Training(int32_t upgradeIdx);
  static std::span<const TrainingInfoData> Trainings();
  static const StartAdsInfoData* StartAd(int32_t idx);
  static std::span<const StartAdsInfoData> StartAds();
  static const SupplyAdsRatioData* SupplyAdsRatio(int32_t idx);
  static std::span<const SupplyAdsRatioData> SupplyAdsRatios();
  static const BagSlotInfoData* BagSlot(int32_t tiles);
  static std::span<const BagSlotInfoData> BagSlots();
  static const BankInfoData* Bank(int32_t level);
  static std::span<const BankInfoData> Banks();
  static const ContentsOpenData* ContentsOpen(int32_t gate);
  static std::span<const ContentsOpenData> ContentsOpens();
  static const JourneyInfoData* Journey(int32_t idx);
  static std::span<const JourneyInfoData> Journeys();
  static const JourneyRewardInfoData* JourneyReward(int32_t rewardType, int32_t rewardIdx);
  static std::span<const JourneyRewardInfoData> JourneyRewards();
  static const LocalPushData* LocalPush(int32_t idx);
  static std::span<const LocalPushData> LocalPushes();
  static const PlayerUnitInfoData* PlayerUnit(int32_t unitIdx);
  static std::span<const PlayerUnitInfoData> PlayerUnits();
  static const ShopCurrencyData* ShopCurrency(int32_t idx);
  static std::span<const ShopCurrencyData> ShopCurrencies();
  static const ShopProductData* ShopProduct(int32_t idx);
  static std::span<const ShopProductData> ShopProducts();
  static const ShopProductPopupData* ShopProductPopup(std::string_view productId);
  static std::span<const ShopProductPopupData> ShopProductPopups();
  static const ShopProductSaleData* ShopProductSale(int32_t idx);
  static std::span<const ShopProductSaleData> ShopProductSales();
  static const SlotInfoData* Slot(int32_t slotIdx);
  static std::span<const SlotInfoData> Slots();
  static const UnitCardData* UnitCard(int32_t level);
  static std::span<const UnitCardData> UnitCards();
  static const UnitPromotionData* UnitPromotion(int32_t unitIdx, int32_t level);
  static std::span<const UnitPromotionData> UnitPromotions();
  static const WeaponPassData* WeaponPass(int32_t idx);
  static std::span<const WeaponPassData> WeaponPasses();
  static const WeaponStarterInfoData* WeaponStarter(int32_t weaponIdx);
  static std::span<const WeaponStarterInfoData> WeaponStarters();
};

}  // namespace Quorvane
