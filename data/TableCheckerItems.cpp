// The checks of the weapon, card, training-room, food and buff tables.

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <set>

#include "core/Config.h"
#include "core/Define.h"
#include "core/Localize.h"
#include "data/FoodBuff.h"
#include "data/TableChecker.h"
#include "data/tables/CardGradeInfo.h"
#include "data/tables/CardInfo.h"
#include "data/tables/FoodInfo.h"
#include "data/tables/StartAdsInfo.h"
#include "data/tables/SupplyAdsRatio.h"
#include "data/tables/TrainingInfo.h"
#include "data/tables/WeaponGradeInfo.h"
#include "data/tables/WeaponInfo.h"

namespace Quorvane {

namespace {
// Held as int64_t, but its one use compares it with a double in CheckTraining; 2147483647 converts
// to double exactly, so the limit stays sharp.
constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();

// Config::WeaponStatusType and Config::WeaponItemType values.
constexpr std::array<int32_t, 17> kEffects = {1, 2, 3, 4, 5, 6, 7, 8, 9, 101, 102, 201, 202, 203, 301, 302, 303};
// The size is spelled out, so it must change with the list: one value too many does not compile,
// while one too few pads the array with 0 and makes 0 an accepted shape. The same holds for the
// other sized lists here.
constexpr std::array<int32_t, 11> kShapes = {1, 21, 22, 31, 33, 34, 35, 36, 43, 44, 45};
constexpr std::array<int32_t, 6> kTargets = {1, 2, 3, 4, 5, 11};
// Must stay one of kTargets, or a weapon aimed at the player would be reported as having an
// unknown target.
constexpr int32_t kTargetPlayer = 11;
constexpr int32_t kMarkerHop = 3;  // the move type of projectiles that only mark an effect on the player
// Effects that fire a projectile at an enemy (and so end a weapon's pass), and those that act on the
// player and end the pass only by launching a marker.
constexpr std::array<int32_t, 6> kProjectileEffects = {1, 4, 5, 6, 7, 8};
constexpr std::array<int32_t, 5> kPlayerEffects = {2, 3, 9, 201, 202};
// These need an enemy target and count as acting, yet they do not end a pass, so a weapon that has
// only these is reported.
constexpr std::array<int32_t, 2> kChanceEffects = {301, 302};
// The weapons the game hands out without a roll: the equipped start weapon of a new player and the three
// pieces of the first battle's tray.
constexpr std::array<int32_t, 3> kGivenWeapons = {1, 2, 17};

using Buff = Config::WorkShopIdx;
constexpr auto kFirstBuff = static_cast<int32_t>(Buff::AttackPower);
constexpr auto kLastBuff = static_cast<int32_t>(Buff::InGameSpeedUp);
// The same id as kLastBuff: the speed upgrade is the top of the accepted id range and also the one
// row CheckTraining exempts from its price checks.
constexpr auto kSpeedUpgrade = static_cast<int32_t>(Buff::InGameSpeedUp);
// Buff ids the battle asks the skill cards and the training room for (9, 10 and 21 are never asked).
constexpr std::array<Buff, 20> kAskedBuffs = {Buff::AttackPower,
                                              Buff::AttackSpeed,
                                              Buff::CriticalHitChance,
                                              Buff::CriticalHitDamage,
                                              Buff::AttackRange,
                                              Buff::DistanceProportionalDamage,
                                              Buff::ExplosionRadius,
                                              Buff::KnockbackChance,
                                              Buff::HealthRegeneration,
                                              Buff::MaximumHealth,
                                              Buff::AbsoluteDefense,
                                              Buff::ReflectDamage,
                                              Buff::LifeSteal,
                                              Buff::ShieldGain,
                                              Buff::CoinGain,
                                              Buff::CoinsGainedPerWave,
                                              Buff::UpgradeMaterialChance,
                                              Buff::CurrencyGainedPerWave,
                                              Buff::Luck,
                                              Buff::InGameSpeedUp};
constexpr std::array<int32_t, 11> kFoods = FoodBuff::All;

// Linear search, which is enough for lists this short; it works on any container of int32_t with
// begin and end.
template <class T>
bool Contains(const T& list, int32_t value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}
std::string Key(int32_t key) { return std::to_string(key); }
// Names a row whose key has two parts: weapon 17 at level 1 becomes "(17, 1)".
std::string PairKey(int32_t a, int32_t b) { return "(" + std::to_string(a) + ", " + std::to_string(b) + ")"; }
}  // namespace

// Checks each row on its own through CheckWeaponRow and gathers along the way what only the whole
// table can show: the levels each weapon has and whether basic weapons exist. A table that is not
// loaded is skipped without a problem being added here.
void TableChecker::CheckWeapons() {
  if (weapons_ == nullptr) return;
  std::map<int32_t, std::set<int32_t>> levels;  // weapon id -> its levels
  bool anyBasic = false, basicOfGrade2 = false;
  for (const WeaponInfoData& w : weapons_->DataList()) {
    levels[w.weapon_idx].insert(w.level);
    // Only level 1 rows count, so a basic weapon that has just a level 2 row still leaves both
    // flags false.
    if (w.normal_type == 1 && w.level == 1) {
      anyBasic = true;
      basicOfGrade2 = basicOfGrade2 || w.grade == 2;
    }
    CheckWeaponRow(PairKey(w.weapon_idx, w.level), w);
  }
  // Finds gaps only for weapons with at least one row. A weapon with levels 1 and 3 gets one
  // error, for level 2; levels above 3 are not reported.
  for (const auto& [id, have] : levels) {
    for (int32_t level = 1; level <= 3; ++level) {
      if (have.count(level) == 0) Error("WeaponInfo", Key(id), "level", "weapon {} has no level {} row", id, level);
    }
  }
  if (!anyBasic) Error("WeaponInfo", "", "normal_type", "no basic weapon (normal_type 1): a new player owns none");
  // With no basic weapon at all this flag is false too, so both errors appear together.
  if (!basicOfGrade2) {
    Error("WeaponInfo", "", "normal_type",
          "no basic weapon of grade 2 at level 1: a drop rolled above the owned grades finds no weapon");
  }
  // The level loop above cannot notice a given weapon that has no row whatsoever, as its id never
  // enters the map. One that has other levels but lacks level 1 is reported by both.
  for (int32_t id : kGivenWeapons) {
    if (weapons_->GetData({id, 1}) == nullptr) {
      Error("WeaponInfo", PairKey(id, 1), "", "weapon {} is given to every new player but has no level 1 row", id);
    }
  }
}

// Checks the plain columns first, then walks the effect list to learn how a pass ends, and uses
// that to decide which firing columns matter. Problems are collected rather than stopping the
// check, so one row can yield several.
void TableChecker::CheckWeaponRow(const std::string& row, const WeaponInfoData& w) {
  if (w.grade < 1 || w.grade > 3) {
    // A grade outside 1 to 3 is reported once here; the else keeps the lookup from reporting it a
    // second time.
    Error("WeaponInfo", row, "grade", "{} is not a grade 1 to 3", w.grade);
  } else if (weaponGrades_ != nullptr && weaponGrades_->GetData(w.grade) == nullptr) {
    Error("WeaponInfo", row, "grade", "grade {} has no WeaponGradeInfo row", w.grade);
  }
  if (!Contains(kShapes, w.weapon_type))
    Error("WeaponInfo", row, "weapon_type", "{} is not a piece shape", w.weapon_type);
  if (!Contains(kTargets, w.target)) Error("WeaponInfo", row, "target", "{} is not a target kind", w.target);
  if (w.offset.size() != 2) Error("WeaponInfo", row, "offset", "{} values where x;y are expected", w.offset.size());
  // Needed beside the size comparison below, which an empty type list with an empty value list
  // would pass.
  if (w.type.empty()) Error("WeaponInfo", row, "type", "no effect");
  if (w.type.size() != w.value.size()) {
    Error("WeaponInfo", row, "value", "{} values for {} effects; each effect needs its value", w.value.size(),
          w.type.size());
  }
  // Walk the effects the way the weapon fires: a pass ends at the first projectile, stun or marker; an
  // acting effect with nothing after it that ends the pass repeats every frame.
  bool fires = false, acts = false, projectile = false, poison = false, slow = false;
  const bool atPlayer = w.target == kTargetPlayer;
  for (int32_t t : w.type) {
    if (!Contains(kEffects, t)) {
      Error("WeaponInfo", row, "type", "{} is not a weapon effect", t);
      // An unknown effect sets no flag and the walk goes on, so it neither hides nor causes the
      // endless-pass error.
      continue;
    }
    // Tested before the branches below, because those leave the loop on a projectile or a stun.
    if (Contains(kProjectileEffects, t) || t == 203 || Contains(kChanceEffects, t)) {
      if (atPlayer) Error("WeaponInfo", row, "target", "effect {} needs an enemy target, not the player (11)", t);
    }
    // The first projectile decides poison and slow, since the walk stops here. For effects 5, 6
    // only slow is set and special_value is checked as a slow.
    if (Contains(kProjectileEffects, t)) {
      projectile = true;
      poison = poison || t == 6 || t == 8;
      slow = slow || t == 5;
      fires = true;
      break;
    }
    if (t == 203) {
      fires = true;
      break;
    }
    // Aimed at an enemy, such an effect acts and the pass continues: 2 then 1 ends at the
    // projectile, while 2 alone never ends. Aimed at 11, 2 alone ends by its marker.
    if (Contains(kPlayerEffects, t)) {
      acts = true;
      if (atPlayer) {
        fires = true;
        break;
      }
    }
    // Known effects that match no branch, such as 101 or 303, set neither flag; a weapon with only
    // those is passive and passes the test below.
    if (Contains(kChanceEffects, t)) acts = true;
  }
  if (acts && !fires) {
    Error("WeaponInfo", row, "type",
          "no effect ends the weapon's pass (a projectile, a stun, or a player effect aimed at 11), so it acts "
          "again every frame");
  }
  // The texts are checked before the passive return, so pieces that never fire have theirs checked
  // as well. An empty key is an error on each row, a missing one a warning only at its first use.
  Text("WeaponInfo", row, "name", w.name);
  Text("WeaponInfo", row, "desc", w.desc);
  Text("WeaponInfo", row, "type_desc", w.type_desc);
  Text("WeaponInfo", row, "type_desc_2", w.type_desc_2);
  if (!fires) return;  // a passive piece: it only lies on the board
  if (w.cooltime <= 0) Error("WeaponInfo", row, "cooltime", "{}: the weapon would fire every frame", w.cooltime);
  // A player weapon with move type 3 falls through to the range test and passes it; with any other
  // type it gets this error alone.
  if (atPlayer && w.atk_type != kMarkerHop) {
    Error("WeaponInfo", row, "atk_type", "{}: a weapon aimed at the player launches a marker, move type 3", w.atk_type);
  } else if (w.atk_type < 1 || w.atk_type > 4) {
    Error("WeaponInfo", row, "atk_type", "{} is not a projectile move type 1 to 4", w.atk_type);
  }
  // Only projectiles need a speed here; a weapon that ends its pass by a stun or a marker may
  // leave it at 0.
  if (projectile && w.projectiel_spd <= 0) {
    Error("WeaponInfo", row, "projectiel_spd", "{}: the projectile never arrives", w.projectiel_spd);
  }
  // The value is in hundredths of a percent: 2500 is a slow of 25%, and 10000, a full 100%, is
  // still accepted.
  if (slow && (w.special_value < 0 || w.special_value > 10000)) {
    Error("WeaponInfo", row, "special_value", "{}: a slow of {}% is not 0 to 100", w.special_value,
          w.special_value / 100);
  }
  // Integer division by 100 gives the whole seconds: 250 lasts 2, while 99 lasts 0 and is
  // reported.
  if (poison && w.special_value < 100) {
    Error("WeaponInfo", row, "special_value", "{}: the poison lasts {} whole seconds", w.special_value,
          w.special_value / 100);
  }
}

void TableChecker::CheckWeaponGrades() {
  if (weaponGrades_ == nullptr) return;
  const auto& rows = weaponGrades_->DataList();
  for (size_t i = 0; i < rows.size(); ++i) {
    const WeaponGradeInfoData& g = rows[i];
    const std::string row = Key(g.grade);
    // Order matters as well as content: with grades 1, 3, 2 the second row reports "row 2 holds
    // grade 3" and the third is reported too.
    if (g.grade != static_cast<int32_t>(i) + 1) {
      Error("WeaponGradeInfo", row, "grade", "row {} holds grade {}; the rolls take the row's position as the grade",
            i + 1, g.grade);
    }
  }
}

void TableChecker::CheckSupplyRatios() {
  if (supplyRatios_ == nullptr) return;
  bool anyAbove1 = false;
  for (const SupplyAdsRatioData& r : supplyRatios_->DataList()) {
    const std::string row = Key(r.idx);
    if (weaponGrades_ != nullptr && weaponGrades_->GetData(r.grade) == nullptr) {
      Error("SupplyAdsRatio", row, "grade", "grade {} has no WeaponGradeInfo row", r.grade);
    }
    // One row is enough, but it needs both a grade above 1 and a positive ratio. An empty table
    // leaves this false and gets the warning.
    anyAbove1 = anyAbove1 || (r.grade > 1 && r.ratio > 0);
  }
  if (!anyAbove1) {
    Warning("SupplyAdsRatio", "", "ratio", "no grade above 1 has a weight: the ad supply always offers grade 1");
  }
}

void TableChecker::CheckFoods() {
  if (foods_ == nullptr) return;
  for (const FoodInfoData& f : foods_->DataList()) {
    const std::string row = Key(f.idx);
    if (!Contains(kFoods, f.idx)) Error("FoodInfo", row, "idx", "{} is not a food the run knows", f.idx);
    if (f.grade != 1 && f.grade != 2)
      Error("FoodInfo", row, "grade", "{}: the wave shop offers grades 1 and 2", f.grade);
    Text("FoodInfo", row, "name", f.name);
    Text("FoodInfo", row, "description", f.description);
    Text("FoodInfo", row, "desc_state", f.desc_state);
  }
}

// Checks in both directions: each row must carry a valid id, and each id in kAskedBuffs must have
// a row.
void TableChecker::CheckCards() {
  if (cards_ == nullptr) return;
  for (const CardInfoData& c : cards_->DataList()) {
    const std::string row = Key(c.card_idx);
    if (c.card_idx < kFirstBuff || c.card_idx > kLastBuff) {
      Error("CardInfo", row, "card_idx", "{} is not a buff id {} to {}", c.card_idx, kFirstBuff, kLastBuff);
    }
    if (cardGrades_ != nullptr && cardGrades_->GetData(c.grade) == nullptr) {
      Error("CardInfo", row, "grade", "grade {} has no CardGradeInfo row", c.grade);
    }
    if (c.increase_desc != "str_card_info_percent" && c.increase_desc != "str_card_info_add") {
      Error("CardInfo", row, "increase_desc", "'{}' is neither str_card_info_percent nor str_card_info_add",
            c.increase_desc);
    } else {
      // Only an accepted key is looked up in Localize, so a wrong one gives one problem instead of
      // two.
      Text("CardInfo", row, "increase_desc", c.increase_desc);
    }
    Text("CardInfo", row, "name", c.name);
    Text("CardInfo", row, "desc", c.desc);
    Text("CardInfo", row, "desc_buff", c.desc_buff);
  }
  for (Buff buff : kAskedBuffs) {
    const auto id = static_cast<int32_t>(buff);
    if (cards_->GetData(id) == nullptr) Error("CardInfo", Key(id), "", "buff {} is asked for but has no card", id);
  }
}

void TableChecker::CheckCardGrades() {
  if (cardGrades_ == nullptr) return;
  // The fallback 0 switches off the level comparison below when card_max_level is missing, while
  // the shape of the lists is still checked.
  const int32_t topLevel = DefineValue("card_max_level", 0);
  for (const CardGradeInfoData& g : cardGrades_->DataList()) {
    const std::string row = Key(g.grade);
    // Any value of 0 or less closes the list, not just -1.
    const auto end = std::find_if(g.card_exp.begin(), g.card_exp.end(), [](int32_t v) { return v <= 0; });
    if (end == g.card_exp.end()) {
      Error("CardGradeInfo", row, "card_exp", "the list has no closing entry (-1) after its {} thresholds",
            g.card_exp.size());
      // Must leave the row here: the steps below use the closing entry's position, and end + 1
      // would step past the list.
      continue;
    }
    if (end + 1 != g.card_exp.end()) {
      Warning("CardGradeInfo", row, "card_exp", "{} entries after the closing one are never read",
              g.card_exp.end() - end - 1);
    }
    // Each threshold leads to one more level, starting from level 1: for 10, 20, -1 the closing
    // entry is at index 2, so cards reach level 3. A list with only -1 stops at level 1.
    const auto levels = static_cast<int32_t>(end - g.card_exp.begin()) + 1;
    if (topLevel > 0 && levels < topLevel) {
      Warning("CardGradeInfo", row, "card_exp", "cards of this grade stop at level {}, below card_max_level {}", levels,
              topLevel);
    }
  }
}

void TableChecker::CheckTraining() {
  if (training_ == nullptr) return;
  for (const TrainingInfoData& t : training_->DataList()) {
    const std::string row = Key(t.upgrade_idx);
    if (t.upgrade_idx < kFirstBuff || t.upgrade_idx > kLastBuff) {
      Error("TrainingInfo", row, "upgrade_idx", "{} is not an upgrade id {} to {}", t.upgrade_idx, kFirstBuff,
            kLastBuff);
    }
    if (t.desc_type != "percent" && t.desc_type != "add") {
      Error("TrainingInfo", row, "desc_type", "'{}' is neither percent nor add", t.desc_type);
    }
    // The speed upgrade is priced from Define; every other one by its three price columns.
    if (t.upgrade_idx != kSpeedUpgrade) {
      // At exactly 10 the factor is 0 and the price with it, so 11 is the lowest accepted value.
      if (t.increase_cost <= 10) {
        Error("TrainingInfo", row, "increase_cost",
              "{}: the price grows with increase_cost - 10, which must be above 0", t.increase_cost);
      }
      // Computed in double from the first factor on, so the product cannot wrap before it is
      // compared. With max_level 999, base_cost 10, decrease_cost 5 and increase_cost 60 it is
      // 1000 * 1000 * 10 * 5 * 50 = 2500000000, above 2147483647, and is reported.
      const double top = static_cast<double>(t.max_level) + 1;
      const double price = top * top * t.base_cost * t.decrease_cost * (static_cast<double>(t.increase_cost) - 10);
      // The absolute value also catches a large negative product, which a negative cost column can
      // give.
      if (std::abs(price) > kInt32Max) {
        Error("TrainingInfo", row, "base_cost", "the price product {:.0f} at level {} passes the 32-bit limit", price,
              t.max_level);
      }
      if (t.base_cost <= 0 || t.decrease_cost <= 0) {
        Error("TrainingInfo", row, "base_cost", "base_cost {} and decrease_cost {} must be above 0", t.base_cost,
              t.decrease_cost);
      }
    }
    Text("TrainingInfo", row, "name", t.name);
  }
  // Uses the same id list as the cards, so an id added to kAskedBuffs needs a row in both tables.
  for (Buff buff : kAskedBuffs) {
    const auto id = static_cast<int32_t>(buff);
    if (training_->GetData(id) == nullptr) {
      Error("TrainingInfo", Key(id), "", "upgrade {} is asked for but has no row", id);
    }
  }
}

void TableChecker::CheckStartBuffs() {
  if (startBuffs_ == nullptr) return;
  for (const StartAdsInfoData& b : startBuffs_->DataList()) {
    const std::string row = Key(b.idx);
    if (b.idx < 1 || b.idx > 4) Error("StartAdsInfo", row, "idx", "{} is not a start buff 1 to 4", b.idx);
    // Buffs 1 and 2 are percentages with both ends allowed. The others only have to be 0 or more:
    // 250 passes for buff 3 but not for buff 2, and a negative value on buff 1 or 2 is reported
    // once, by this branch.
    if ((b.idx == 1 || b.idx == 2) && (b.value < 0 || b.value > 100)) {
      Error("StartAdsInfo", row, "value", "{}: a decrease of the enemies' {} must be 0 to 100 percent", b.value,
            b.idx == 1 ? "speed" : "health");
    } else if (b.value < 0) {
      Error("StartAdsInfo", row, "value", "{} is negative", b.value);
    }
    Text("StartAdsInfo", row, "name", b.name);
  }
}

}  // namespace Quorvane
