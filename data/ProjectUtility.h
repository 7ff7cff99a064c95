#pragma once
// The game's shared functions: the weighted draws and weapon rolls that decide what the player is offered,
// the storage names of persisted counters, duration and grouped-number texts, the analytics shortcuts for
// paid-out ads and gem spending, vibration and two percent calculations. Static only; every call reads the
// design tables and the active player-data container at the moment it runs, and every draw goes through
// the engine's shared random source, so a seeded run repeats exactly.
//
// It lives in the data library (not beside the framework utilities in core) because the weapon rolls
// read the player's owned weapons, the run's wave and luck and the weapon tables' row types.
//
// A draw that finds nothing to draw (an empty list, weights that are all 0, no candidate weapon) answers
// "nothing" from the Try... forms; the plain forms give the fallback the game has always used there, and
// the weapon rolls answer nothing with a warning, so no caller ever indexes an empty list.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Config.h"
#include "data/RandomGrade.h"
#include "engine/bigint/BigInteger.h"
#include "engine/math/Vector.h"

namespace engine {
struct Sprite;
}

namespace Quorvane {

class IUserDataMode;
class Tables;
class UserDataSystem;

class ProjectUtility final {
 public:
  // Rewarded-ad placements and what gems were spent on, as sent in analytics.
  enum class AdRewardType : int32_t {
    None = -1,
    MileStone = 1,
    StageClearReward = 2,
    AdGem = 3,
    WeaponAdd = 4,
    SupplyWeaponSelect = 5,
    AdBag = 6,
    Revival = 7,
    StartAdBuff = 8,
  };
  enum class AdSkipType : int32_t { Ads = 0, Ticket = 1, NoAds = 2 };
  enum class LogCostCashType : int32_t {
    CardOpen = 0,
    CardActiveSlot = 1,
    LabBuyMineral = 2,
    UnitCardOpen = 3,
    FoodReRoll = 4,
    WeaponReRoll = 5,
    StartWeaponBuy = 6,
  };

  static inline const std::string SAVE_STAGE_CLEAR_TIME_KEY = "save_stage_clear_time";
  static inline std::string str_seconds;
  static inline std::string str_minute;
  static inline std::string str_hour;
  static inline std::string str_day;

  // Reads the four unit words of duration texts from the Localize table.
  static void Init();

  // ---- weighted draws ----
  // The entry drawn with chance proportional to its weight (sums are 64-bit); nothing for an empty list
  // or when every weight is 0. An entry of weight 0 is never drawn.
  static std::optional<size_t> TryWeightedIndex(std::span<const int32_t> weights);
  static std::optional<size_t> TryWeightedIndex(std::span<const RandomGrade> entries);
  // 0-based index; 0 when nothing is drawn.
  static int32_t GetWeightedRandomIndex(std::span<const int32_t> weights);
  // 1-based position; 1 when nothing is drawn.
  static int32_t WeightedRandom(std::span<const int32_t> weights);
  // The drawn entry's Grade; 1 when nothing is drawn.
  static int32_t WeightedRandomGrade(std::span<const RandomGrade> entries);
  // True when percent is at least a draw in [0, 100): 0 succeeds one time in a hundred, 99 always.
  static bool IsKnockBack(int32_t percent);

  // ---- weapon rolls over the active container (the forms with a mode are the same over a given one) ----
  // The grade of a drop or a reroll piece: weights by WeaponGradeInfo row, grade 1 its base weight only,
  // the others base + wave x wave weight + luck term x luck weight. A draw equal to a running sum stops at
  // that row, so the first row gets one outcome more than its weight and the last one fewer. 1 for an
  // empty table.
  static int32_t GetWepaonGachaGrade();
  static int32_t GetWepaonGachaGrade(const IUserDataMode& mode);
  // A level-1 candidate of a rolled grade (grade 2 when the rolled one has none). False, with a warning,
  // when there is no candidate at all; idx and level are then left as they were.
  static bool GetGachaWeaponIdx(int32_t& idx, int32_t& level);
  static bool GetGachaWeaponIdx(const IUserDataMode& mode, int32_t& idx, int32_t& level);
  // A supply or ad weapon: a grade by position in WeaponGradeInfo (wave counted from 1), then any
  // candidate row of that grade, so a weapon's chance follows its number of level rows.
  static std::optional<int32_t> GetRandWeaponData();
  static std::optional<int32_t> GetRandWeaponData(const IUserDataMode& mode);
  // The ad-gated supply weapon: a grade above 1 by SupplyAdsRatio, then as GetRandWeaponData.
  static std::optional<int32_t> GetAdRandSuppliWeaponData();
  static std::optional<int32_t> GetAdRandSuppliWeaponData(const IUserDataMode& mode);
  // The luck term of the grade weights: the run's luck truncated, then divided by 10 toward zero.
  static int32_t LuckTerm(double luckValue);

  // ---- names and texts ----
  // The storage name of a counter: its member name, and for StagePackageShow and FirstClearBoss "_" and arg.
  static std::string GetRecordCountText(Config::RecordCountKeys key, std::string_view arg = {});
  static std::string GetRecordValueText(Config::RecordKeys key);
  // At most two units of days, hours, minutes and seconds ("1d 1h", "1h 0s", "0s"); empty for negatives.
  static std::string GetTimeStringFormattingShort(int32_t seconds);
  // Digits in groups of three with ',' ("1,200,000"), "-" before a negative value, "0" for zero.
  static std::string GetThousandCommaText(const engine::BigInteger& value);
  // The game pays no offline reward: always 0.
  static engine::BigInteger CalcOfflineReward(int32_t difftime, int32_t basevalue, int32_t stageidx);
  // A food's picture from the common atlas; null for other types and missing rows.
  static const engine::Sprite* GetRewardIconImg(Config::RewardType type, int32_t idx);

  // ---- reward flights ----
  // Grants a reward (unless reward is false) and flies its icon to its counter, which catches up when the
  // icon lands. endPos zero asks the root for the landing point of the screen that is open; isCenterStart
  // starts from the middle of the battle view. OnEnd always runs once: at the end of the flight, or at once
  // when there is no battle view to fly in (the reward is granted all the same).
  static void PlayGoodsEffect(engine::Vec3 startPos, int32_t rewardType, int32_t rewardIdx, int32_t rewardGrade,
                              const engine::BigInteger& value, bool isCenterStart = true,
                              std::function<void()> OnEnd = nullptr, float delay = 0, std::string viewText = {},
                              bool ispopup = false, bool reward = true, bool underOrder = false,
                              engine::Vec3 endPos = {}, bool iscurrencytext = true);
  // One fly effect; PlayGoodsEffect's second half.
  static void GoodsGetEffect(engine::Vec3 worldStartPos, engine::Vec3 worldMiddlePos, engine::Vec3 worldEndPos,
                             int32_t goodsType, int32_t goodsIdx, int32_t goodsGrade,
                             const engine::BigInteger& goodsCnt, std::function<void()> OnEnd = nullptr, float delay = 0,
                             std::string viewText = {}, bool isreward = true, bool underOrder = false,
                             std::string ani = "Show", bool iscurrencytext = true);

  // ---- analytics, device, percents ----
  // "m_ads_reward" for a rewarded ad that paid out, unless the rewarded-ad removal is owned.
  static void ConsumeAdlog(AdRewardType adType, AdSkipType adsType);
  // "m_use_gem" right after gems were taken.
  static void ConsumeCashLog(int32_t consumeCash, LogCostCashType idx);
  static std::string AdRewardTypeName(AdRewardType type);
  // One vibration when the player's vibration option is on.
  static void Vibrate();
  // percent x value / 100 in double and in single precision.
  static double CalcPercentGetValue(double value, float percent) {
    return static_cast<double>(percent) * value / 100.0;
  }
  static float PercentCalc(float value, float percent) { return value * percent / 100.0f; }

  // The root's player-data store, or null (logged once) outside a booted game.
  static UserDataSystem* Store();
  // The store's active container, or null (logged once, as Store) outside a booted game.
  static IUserDataMode* ActiveMode();
};

}  // namespace Quorvane
