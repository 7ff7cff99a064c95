/*
 * Rolls weapons and weighted picks, builds texts, starts reward flights and sends analytics. A
 * weapon roll turns table weights plus the run's wave and luck into a grade, gathers the player's
 * candidate rows and picks one evenly. The overloads without a mode fetch the active container and
 * pass it to the overload that does the work. Between calls only the four unit words and a
 * logged-once flag are kept here; the rest is read from the store and the tables on each call.
 */
#include "data/ProjectUtility.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "core/Config.h"
#include "core/CoreRows.h"
#include "core/GameRoot.h"
#include "core/Localize.h"
#include "core/LocalizeExtention.h"
#include "core/RewardFly.h"
#include "core/RootAnalytics.h"
#include "core/RootServices.h"
#include "data/IUserDataMode.h"
#include "data/Rows.h"
#include "data/UserDataSystem.h"
#include "data/tables/FoodInfoData.h"
#include "data/tables/SupplyAdsRatioData.h"
#include "data/tables/WeaponGradeInfoData.h"
#include "data/tables/WeaponInfoData.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "platform/NativeDevice.h"

namespace Quorvane {

namespace {

// A draw in [0, total) for a 64-bit total; the shared source's 32-bit path whenever the total fits.
int64_t DrawBelow(int64_t total) {
  // A total of 0 or less answers 0 without taking a number from the shared random source.
  if (total <= 0) return 0;
  if (total <= std::numeric_limits<int32_t>::max()) return engine::Random::Range(0, static_cast<int>(total));
  return engine::Random::Range64(0, total);
}

// Walks the running sum until it passes the draw. Weights {2, 0, 3} total 5: draws 0 and 1 give
// index 0, draws 2 to 4 give index 2. The strict < is what keeps a weight of 0 from being drawn,
// because such an entry does not move the sum.
template <class Weight>
std::optional<size_t> DrawWeighted(std::span<const Weight> entries, int64_t (*weightOf)(const Weight&)) {
  int64_t total = 0;
  // Negative weights count as 0. The second loop must clamp the same way, or its sum would no
  // longer end at total.
  for (const Weight& e : entries) total += std::max<int64_t>(0, weightOf(e));
  if (total <= 0) return std::nullopt;
  const int64_t draw = DrawBelow(total);
  int64_t sum = 0;
  for (size_t i = 0; i < entries.size(); ++i) {
    sum += std::max<int64_t>(0, weightOf(entries[i]));
    if (draw < sum) return i;
  }
  // Not reached in practice: the last sum equals total and the draw is below it.
  return std::nullopt;
}

int32_t RunWave(const IUserDataMode& mode) { return mode.StageData().WaveIdxProperty.Value(); }

bool IsCandidate(const IUserDataMode& mode, int32_t weaponIdx) {
  // The equipped start weapon counts even when the owned list does not hold it.
  if (mode.PlayerStartWeaponData().EquipWeaponIdx == weaponIdx) return true;
  const std::vector<int32_t>& owned = mode.WeaponDatas();
  return std::find(owned.begin(), owned.end(), weaponIdx) != owned.end();
}

// Candidate WeaponInfo rows of a grade in table order; level 0 takes every level.
std::vector<const WeaponInfoData*> Candidates(const IUserDataMode& mode, int32_t grade, int32_t level) {
  // Holds one entry per matching row, not per weapon: with level 0, a weapon with three level rows
  // of this grade appears three times and is three times as likely in PickUniform. The entries are
  // addresses of the rows, not copies.
  std::vector<const WeaponInfoData*> out;
  for (const WeaponInfoData& row : Rows::Weapons()) {
    if (row.grade != grade || (level != 0 && row.level != level)) continue;
    if (IsCandidate(mode, row.weapon_idx)) out.push_back(&row);
  }
  return out;
}

const WeaponInfoData* PickUniform(const std::vector<const WeaponInfoData*>& rows) {
  // Must come before the draw, since an empty list has no valid index, not even 0.
  if (rows.empty()) return nullptr;
  return rows[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(rows.size())))];
}

// roll is only the caller's name for the warning. Passing level 0 lets every level row of the
// grade take part.
std::optional<int32_t> PickOfGrade(const IUserDataMode& mode, int32_t grade, const char* roll) {
  if (const WeaponInfoData* row = PickUniform(Candidates(mode, grade, 0))) return row->weapon_idx;
  engine::Log::Warning("ProjectUtility::{}: no owned or equipped weapon of grade {}; nothing is offered", roll, grade);
  return std::nullopt;
}

// The active container, or null outside a booted game.
const IUserDataMode* ActiveMode() {
  UserDataSystem* store = ProjectUtility::Store();
  return store != nullptr ? &store->ActiveMode() : nullptr;
}

// Supplies the "stage" value of the analytics events, which are sent with 0 when there is no
// store.
int32_t StageIdxOrZero() {
  const IUserDataMode* mode = ActiveMode();
  return mode != nullptr ? mode->StageData().StageIdx : 0;
}

bool RewardNoAdsOwned() { return RootServices::Get().Service<IShopService>().RewardNoAds(); }

}  // namespace

// ---- store ----

UserDataSystem* ProjectUtility::Store() {
  const GameRoot* root = GameRoot::GetInstance();
  UserDataSystem* store = root != nullptr ? root->Get<UserDataSystem>() : nullptr;
  // One flag for the whole process, shared by all callers. It silences only the log; the store is
  // still looked up on every call.
  static bool reported = false;
  if (store == nullptr && !reported) {
    reported = true;
    engine::Log::Warning("ProjectUtility: there is no player-data store yet; rolls answer nothing");
  }
  return store;
}

void ProjectUtility::Init() {
  const Localize* texts = CoreRows::Texts();
  str_seconds = LocalizeExtention::GetString(texts, "str_time_second");
  str_minute = LocalizeExtention::GetString(texts, "str_time_minute");
  str_hour = LocalizeExtention::GetString(texts, "str_time_hour");
  str_day = LocalizeExtention::GetString(texts, "str_time_day");
}

// ---- weighted draws ----

std::optional<size_t> ProjectUtility::TryWeightedIndex(std::span<const int32_t> weights) {
  return DrawWeighted<int32_t>(weights, [](const int32_t& w) { return static_cast<int64_t>(w); });
}

std::optional<size_t> ProjectUtility::TryWeightedIndex(std::span<const RandomGrade> entries) {
  return DrawWeighted<RandomGrade>(entries, [](const RandomGrade& e) { return static_cast<int64_t>(e.Ratio); });
}

// The fallback 0 looks the same as drawing the first entry, and for an empty list it is not a
// valid index. Callers that must tell these apart use TryWeightedIndex.
int32_t ProjectUtility::GetWeightedRandomIndex(std::span<const int32_t> weights) {
  return static_cast<int32_t>(TryWeightedIndex(weights).value_or(0));
}

int32_t ProjectUtility::WeightedRandom(std::span<const int32_t> weights) {
  const std::optional<size_t> drawn = TryWeightedIndex(weights);
  return drawn ? static_cast<int32_t>(*drawn) + 1 : 1;
}

int32_t ProjectUtility::WeightedRandomGrade(std::span<const RandomGrade> entries) {
  const std::optional<size_t> drawn = TryWeightedIndex(entries);
  return drawn ? entries[*drawn].Grade : 1;
}

// With 30, the draws 0 to 30 succeed, 31 in a hundred. A negative percent never succeeds.
bool ProjectUtility::IsKnockBack(int32_t percent) { return percent >= engine::Random::Range(0, 100); }

// ---- weapon rolls ----

int32_t ProjectUtility::LuckTerm(double luckValue) {
  // NaN and infinities count as no luck. The clamp after this keeps the cast defined, as
  // converting a double outside the int32 range is undefined behaviour. 37.9 becomes 37 and then
  // 3; -15.7 becomes -15 and then -1.
  if (!std::isfinite(luckValue)) return 0;
  const double clamped = std::clamp(luckValue, static_cast<double>(std::numeric_limits<int32_t>::min()),
                                    static_cast<double>(std::numeric_limits<int32_t>::max()));
  return static_cast<int32_t>(clamped) / 10;
}

int32_t ProjectUtility::GetWepaonGachaGrade() {
  const IUserDataMode* mode = ActiveMode();
  return mode != nullptr ? GetWepaonGachaGrade(*mode) : 1;
}

int32_t ProjectUtility::GetWepaonGachaGrade(const IUserDataMode& mode) {
  const std::span<const WeaponGradeInfoData> grades = Rows::WeaponGrades();
  if (grades.empty()) return 1;
  const int64_t wave = RunWave(mode);
  const int64_t luck = LuckTerm(mode.InGamePlayerData().LuckValue);
  std::vector<int64_t> weights;
  int64_t total = 0;
  for (const WeaponGradeInfoData& row : grades) {
    int64_t w = row.base_value;
    // Grade 1 keeps its base weight, so its share shrinks as the other weights grow. With bases
    // 100 and 10, a wave weight of 2, wave 5 and no luck, the weights are 100 and 20; of the 120
    // draws, 0 to 100 give the first row and 101 to 119 the second.
    if (row.grade != 1) w += wave * row.wave_value + luck * row.luck_value;
    weights.push_back(w);
    total += w;
  }
  const int64_t draw = DrawBelow(total);
  // The running sum is single precision and compared with >=: the first row wins a draw equal to its
  // weight, so it gets one outcome more than its weight (even at weight 0).
  float sum = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    sum += static_cast<float>(weights[i]);
    if (sum >= static_cast<float>(draw)) return grades[i].grade;
  }
  return 1;
}

bool ProjectUtility::GetGachaWeaponIdx(int32_t& idx, int32_t& level) {
  const IUserDataMode* mode = ActiveMode();
  return mode != nullptr && GetGachaWeaponIdx(*mode, idx, level);
}

bool ProjectUtility::GetGachaWeaponIdx(const IUserDataMode& mode, int32_t& idx, int32_t& level) {
  const int32_t grade = GetWepaonGachaGrade(mode);
  std::vector<const WeaponInfoData*> rows = Candidates(mode, grade, 1);
  // A grade without a level-1 candidate falls back to grade 2, not to the nearest grade.
  if (rows.empty()) rows = Candidates(mode, 2, 1);
  const WeaponInfoData* row = PickUniform(rows);
  if (row == nullptr) {
    engine::Log::Warning("ProjectUtility::GetGachaWeaponIdx: no owned level-1 weapon of grade {} or 2; nothing drops",
                         grade);
    return false;
  }
  // The outputs are written only once a row is certain, so a false result leaves the caller's
  // values alone.
  idx = row->weapon_idx;
  level = row->level;
  return true;
}

std::optional<int32_t> ProjectUtility::GetRandWeaponData() {
  const IUserDataMode* mode = ActiveMode();
  return mode != nullptr ? GetRandWeaponData(*mode) : std::nullopt;
}

std::optional<int32_t> ProjectUtility::GetRandWeaponData(const IUserDataMode& mode) {
  std::vector<int32_t> weights;
  // Wave 1 adds nothing here, while GetWepaonGachaGrade already counts it once. Grade 1 also gets
  // the wave and luck terms in this roll.
  const int64_t wave = RunWave(mode) - 1;
  const int64_t luck = LuckTerm(mode.InGamePlayerData().LuckValue);
  for (const WeaponGradeInfoData& row : Rows::WeaponGrades()) {
    const int64_t w = row.base_value + wave * row.wave_value + luck * row.luck_value;
    // The sum is 64-bit and the weights are int32, so it is clamped before narrowing. Base 10 with
    // a wave weight of -3 at wave 5 gives 10 - 12 = -2, stored as 0 and thus never drawn.
    weights.push_back(static_cast<int32_t>(std::clamp<int64_t>(w, 0, std::numeric_limits<int32_t>::max())));
  }
  // The rows are ordered by grade, so the drawn position is the grade.
  return PickOfGrade(mode, WeightedRandom(weights), "GetRandWeaponData");
}

std::optional<int32_t> ProjectUtility::GetAdRandSuppliWeaponData() {
  const IUserDataMode* mode = ActiveMode();
  return mode != nullptr ? GetAdRandSuppliWeaponData(*mode) : std::nullopt;
}

std::optional<int32_t> ProjectUtility::GetAdRandSuppliWeaponData(const IUserDataMode& mode) {
  std::vector<RandomGrade> entries;
  for (const SupplyAdsRatioData& row : Rows::SupplyAdsRatios()) {
    // Grade 1 rows are left out of the draw. If no entry has a positive ratio, WeightedRandomGrade
    // answers 1 and the pick is made among grade 1 weapons.
    if (row.grade > 1) entries.emplace_back(row.ratio, row.grade);
  }
  return PickOfGrade(mode, WeightedRandomGrade(entries), "GetAdRandSuppliWeaponData");
}

// ---- names and texts ----

std::string ProjectUtility::GetRecordCountText(Config::RecordCountKeys key, std::string_view arg) {
  std::string text = Config::NameOf(key);
  // Only these two counters use arg; for other keys it is ignored. An empty arg is logged, and the
  // name then ends in "_".
  if (key == Config::RecordCountKeys::StagePackageShow || key == Config::RecordCountKeys::FirstClearBoss) {
    if (arg.empty()) engine::Log::Warning("ProjectUtility: counter {} needs its stage or product argument", text);
    text += '_';
    text += arg;
  }
  return text;
}

std::string ProjectUtility::GetRecordValueText(Config::RecordKeys key) { return Config::NameOf(key); }

std::string ProjectUtility::GetTimeStringFormattingShort(int32_t seconds) {
  if (seconds < 0) return {};
  Init();  // a language change shows at the next call
  const int32_t days = seconds / 86400;
  const int32_t hours = seconds / 3600 % 24;
  const int32_t minutes = seconds / 60 % 60;
  const int32_t secs = seconds % 60;
  std::string text;
  int written = 0;
  auto write = [&](int32_t value, const std::string& unit) {
    if (!text.empty()) text += ' ';
    text += std::to_string(value) + unit;
    ++written;
  };
  if (days > 0) write(days, str_day);
  if (hours > 0) write(hours, str_hour);
  // Minutes and seconds are written only while fewer than two units stand; days and hours need no
  // such test, being the first two. 90061 seconds stops at 1 day and 1 hour, 86700 gives 1 day and
  // 5 minutes, and 3600 gives 1 hour and 0 seconds because zero minutes are skipped.
  if (written < 2 && minutes > 0) write(minutes, str_minute);
  if (written < 2) write(secs, str_seconds);
  return text;
}

std::string ProjectUtility::GetThousandCommaText(const engine::BigInteger& value) {
  std::string digits = value.ToString();
  const bool negative = !digits.empty() && digits[0] == '-';
  // The sign is taken off before grouping; left in, -123456 would count seven characters and come
  // out as "-,123,456".
  if (negative) digits.erase(0, 1);
  std::string out;
  const size_t n = digits.size();
  for (size_t i = 0; i < n; ++i) {
    // A comma goes in where the digits left are a multiple of three: for 1200000, before index 1
    // (six left) and index 4 (three left).
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return negative ? "-" + out : out;
}

engine::BigInteger ProjectUtility::CalcOfflineReward(int32_t, int32_t, int32_t) { return engine::BigInteger(0); }

const engine::Sprite* ProjectUtility::GetRewardIconImg(Config::RewardType type, int32_t idx) {
  if (type != Config::RewardType::Food) return nullptr;
  const FoodInfoData* row = Rows::Food(idx);
  Config* config = Config::Instance();
  // Without a Config instance there is no atlas to ask, so the answer is null as for a missing
  // row.
  if (row == nullptr || config == nullptr) return nullptr;
  return config->GetCommonImg(row->image);
}

// ---- reward flights ----

void ProjectUtility::PlayGoodsEffect(engine::Vec3 startPos, int32_t rewardType, int32_t rewardIdx, int32_t rewardGrade,
                                     const engine::BigInteger& value, bool isCenterStart, std::function<void()> OnEnd,
                                     float delay, std::string viewText, bool ispopup, bool reward, bool underOrder,
                                     engine::Vec3 endPos, bool iscurrencytext) {
  UserDataSystem* store = Store();
  const bool battleView = RootServices::Get().Service<IInGameHost>().HasCurInGame();
  // Tests the squared length, so an endPos shorter than 0.00001 counts as not given. The root is
  // asked only when there is a battle view to fly in.
  if (battleView && endPos.x * endPos.x + endPos.y * endPos.y + endPos.z * endPos.z < 1e-10f) {
    const GameRoot* root = GameRoot::GetInstance();
    if (root != nullptr) endPos = root->GetRewardEndPos(rewardType, rewardIdx, ispopup);
  }
  // The grant comes before the flight and before OnEnd, so it does not depend on the animation and
  // OnEnd runs after it. Without a store nothing is granted, yet the flight and OnEnd still go
  // ahead.
  if (reward && store != nullptr) store->SetReward(rewardType, rewardIdx, value, false);
  if (!battleView) {
    // Nothing to fly in (the battle scene is loading): the grant stands and the caller goes on.
    if (OnEnd) OnEnd();
    return;
  }
  // The battle camera's view covers the reference resolution; its middle in screen pixels.
  const engine::Vec3 start =
      isCenterStart ? engine::Vec3{engine::Camera::kReferenceWidth / 2, engine::Camera::kReferenceHeight / 2, 0}
                    : startPos;
  // The start doubles as the middle point. GoodsGetEffect grants nothing itself; it receives
  // reward only as a field of the request.
  GoodsGetEffect(start, start, endPos, rewardType, rewardIdx, rewardGrade, value, std::move(OnEnd), delay,
                 std::move(viewText), reward, underOrder, "Show", iscurrencytext);
}

void ProjectUtility::GoodsGetEffect(engine::Vec3 worldStartPos, engine::Vec3 worldMiddlePos, engine::Vec3 worldEndPos,
                                    int32_t goodsType, int32_t goodsIdx, int32_t goodsGrade,
                                    const engine::BigInteger& goodsCnt, std::function<void()> OnEnd, float delay,
                                    std::string viewText, bool isreward, bool underOrder, std::string ani,
                                    bool iscurrencytext) {
  RewardFlyRequest request;
  request.worldStartPos = worldStartPos;
  request.worldMiddlePos = worldMiddlePos;
  request.worldEndPos = worldEndPos;
  request.goodsType = goodsType;
  request.goodsIdx = goodsIdx;
  request.goodsGrade = goodsGrade;
  request.goodsCnt = goodsCnt;
  request.OnEnd = std::move(OnEnd);
  request.delay = delay;
  request.viewText = std::move(viewText);
  request.isreward = isreward;
  request.underOrder = underOrder;
  request.ani = std::move(ani);
  request.iscurrencytext = iscurrencytext;
  // Null for goods other than food, as GetRewardIconImg knows only that type; the request is sent
  // all the same.
  request.icon = GetRewardIconImg(static_cast<Config::RewardType>(goodsType), goodsIdx);
  RewardFly::Fly(std::move(request));
}

// ---- analytics, device ----

std::string ProjectUtility::AdRewardTypeName(AdRewardType type) {
  // These words are sent as the "idx" value of "m_ads_reward", so changing one changes what
  // analytics receives. A value outside the enum is sent as its number, for example 9 as "9".
  switch (type) {
    case AdRewardType::None:
      return "none";
    case AdRewardType::MileStone:
      return "milestone";
    case AdRewardType::StageClearReward:
      return "stageclearreward";
    case AdRewardType::AdGem:
      return "adgem";
    case AdRewardType::WeaponAdd:
      return "weaponadd";
    case AdRewardType::SupplyWeaponSelect:
      return "supplyweaponselect";
    case AdRewardType::AdBag:
      return "adbag";
    case AdRewardType::Revival:
      return "revival";
    case AdRewardType::StartAdBuff:
      return "startadbuff";
  }
  return std::to_string(static_cast<int32_t>(type));
}

void ProjectUtility::ConsumeAdlog(AdRewardType adType, AdSkipType) {
  // With the rewarded-ad removal owned, no event is sent. The skip type has no effect on the
  // event.
  if (RewardNoAdsOwned()) return;
  SendRootEvent("m_ads_reward", {QvParameter("stage", StageIdxOrZero()), QvParameter("idx", AdRewardTypeName(adType))});
}

void ProjectUtility::ConsumeCashLog(int32_t consumeCash, LogCostCashType idx) {
  SendRootEvent("m_use_gem", {QvParameter("stage", StageIdxOrZero()), QvParameter("usegem", consumeCash),
                              QvParameter("usetype", static_cast<int32_t>(idx))});
}

void ProjectUtility::Vibrate() {
  const UserDataSystem* store = Store();
  // Without a store there is no vibration, unlike PlayerOptionsData::Vib(), which answers true in
  // that case.
  if (store != nullptr && store->Vib) platform::NativeDevice::Vibrate();
}

}  // namespace Quorvane
