/*
 * Checks the loaded design tables against each other and collects the faults as a list of
 * problems. CheckTables puts the problems noted during loading first and then adds those of
 * TableChecker::Run, which reports missing or empty tables before it goes through the tables one
 * by one. The checks read the table pointers taken in the constructor and add to the list kept by
 * the base class, which is emptied at the start of a run and handed over at its end. A null table
 * makes a check return early or skip the comparisons that need it, so one missing table does not
 * raise a fault for each id that points into it.
 */
#include "data/TableChecker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <set>

#include "core/Config.h"
#include "core/Define.h"
#include "core/Localize.h"
#include "core/Tables.h"
#include "data/BuffFormulas.h"
#include "data/tables/BagSlotInfo.h"
#include "data/tables/CardGradeInfo.h"
#include "data/tables/CardInfo.h"
#include "data/tables/EnemyInfo.h"
#include "data/tables/FoodInfo.h"
#include "data/tables/PlayerCharInfo.h"
#include "data/tables/StageInfo.h"
#include "data/tables/StartAdsInfo.h"
#include "data/tables/SupplyAdsRatio.h"
#include "data/tables/TrainingInfo.h"
#include "data/tables/WaveInfo.h"
#include "data/tables/WeaponGradeInfo.h"
#include "data/tables/WeaponInfo.h"

namespace Quorvane {

namespace {
// Held as 64 bits because it is compared with 64-bit sums and with doubles.
constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();
constexpr int32_t kDefaultBagCount = 9;  // the board a player without the extra-tile card gets
// The kinds that CheckEnemies accepts. A new kind must be added here, or its rows are reported as
// errors.
constexpr std::array<int32_t, 6> kEnemyTypes = {1, 4, 5, 6, 11, 12};

std::string Key(int32_t key) { return std::to_string(key); }

template <class T>
bool Contains(const T& list, int32_t value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}
}  // namespace

// Leaves out the row and column parts when they are empty, and marks only warnings; an error has
// no prefix. A warning reads like "warning: StageInfo row 3 column boss_idx: ...".
std::string TableProblem::ToString() const {
  std::string where = table;
  if (!row.empty()) where += " row " + row;
  if (!column.empty()) where += " column " + column;
  return fmt::format("{}{}: {}", severity == Severity::Warning ? "warning: " : "", where, message);
}

std::vector<TableProblem> CheckTables(const Tables& tables) {
  // The values outside their columns' declared rules come first, as the load reported them.
  std::vector<TableProblem> problems;
  for (const TableValueProblem& p : tables.valueProblems()) {
    problems.push_back({TableProblem::Severity::Error, p.table, p.row, p.column, p.message});
  }
  // Run returns its list by value, so the loop does not depend on the temporary checker, which is
  // gone before the first pass.
  for (auto& p : TableChecker(tables).Run()) problems.push_back(std::move(p));
  return problems;
}

// Takes each table once; a table that is not loaded stays null, and the checks test for that. The
// base class gets Localize for the checks of text keys. The tables must outlive the checker, since
// only pointers are held.
TableChecker::TableChecker(const Tables& tables)
    : TableProblemList(tables.GetTable<Localize>()),
      define_(tables.GetTable<Define>()),
      stages_(tables.GetTable<StageInfo>()),
      waves_(tables.GetTable<WaveInfo>()),
      enemies_(tables.GetTable<EnemyInfo>()),
      weapons_(tables.GetTable<WeaponInfo>()),
      weaponGrades_(tables.GetTable<WeaponGradeInfo>()),
      chars_(tables.GetTable<PlayerCharInfo>()),
      foods_(tables.GetTable<FoodInfo>()),
      cards_(tables.GetTable<CardInfo>()),
      cardGrades_(tables.GetTable<CardGradeInfo>()),
      training_(tables.GetTable<TrainingInfo>()),
      startBuffs_(tables.GetTable<StartAdsInfo>()),
      supplyRatios_(tables.GetTable<SupplyAdsRatio>()),
      bagSlots_(tables.GetTable<BagSlotInfo>()) {}

std::vector<TableProblem> TableChecker::Run() {
  Clear();
  // A table that could not be read (or lacked its key column) is missing; one with only a header has no rows.
  auto rows = [](const auto* table) { return table != nullptr ? static_cast<long>(table->DataList().size()) : -1L; };
  // The count keeps two cases apart: -1 for a table that is not there and 0 for one without rows.
  const std::pair<const char*, long> loaded[] = {{"Define", rows(define_)},
                                                 {"Localize", rows(localize())},
                                                 {"StageInfo", rows(stages_)},
                                                 {"WaveInfo", rows(waves_)},
                                                 {"EnemyInfo", rows(enemies_)},
                                                 {"WeaponInfo", rows(weapons_)},
                                                 {"WeaponGradeInfo", rows(weaponGrades_)},
                                                 {"PlayerCharInfo", rows(chars_)},
                                                 {"FoodInfo", rows(foods_)},
                                                 {"CardInfo", rows(cards_)},
                                                 {"CardGradeInfo", rows(cardGrades_)},
                                                 {"TrainingInfo", rows(training_)},
                                                 {"StartAdsInfo", rows(startBuffs_)},
                                                 {"SupplyAdsRatio", rows(supplyRatios_)},
                                                 {"BagSlotInfo", rows(bagSlots_)}};
  for (const auto& [name, count] : loaded) {
    if (count < 0) Error(name, "", "", "the table is not loaded (see the load errors above)");
    if (count == 0) Error(name, "", "", "the table has no rows (see the load errors above)");
  }
  // The required keys and the order of the Define values can only be judged when the table is
  // there; its absence was reported by the loop above.
  if (define_ != nullptr) {
    if (auto missing = Define::CheckRequiredKeys(define_)) Error("Define", "", "", "{}", *missing);
    for (const auto& [key, problem] : define_->KeyOrderProblems())
      Error("Define", std::string(key), "value", "{}", problem);
  }
  CheckStages();
  CheckWaves();
  CheckEnemies();
  CheckEnemyProducts();
  CheckWeapons();
  CheckWeaponGrades();
  CheckPlayerChars();
  CheckFoods();
  CheckCards();
  CheckCardGrades();
  CheckTraining();
  CheckStartBuffs();
  CheckSupplyRatios();
  CheckBagSlots();
  return Take();
}

// Runs the stage checks alone. The enemy and wave tables are still used where loaded, but their
// absence is not reported here as it is in Run.
std::vector<TableProblem> TableChecker::RunStages() {
  Clear();
  CheckStages();
  return Take();
}

// Gives the fallback both when Define is missing and when the key has no row, so a check can go on
// with a harmless number.
int32_t TableChecker::DefineValue(std::string_view key, int32_t fallback) const {
  if (define_ == nullptr) return fallback;
  const DefineData* row = define_->GetData(key);
  return row != nullptr ? row->value : fallback;
}

// The growth of enemy stats by wave, in percent: 100 plus the Fibonacci number at (wave + 7) / 2,
// rounded down. Wave 1 gives index 4, Fib(4) = 3 and so 103; wave 10 gives index 8, Fib(8) = 21
// and so 121. The wave is widened before 7 is added, so the sum cannot overflow, and an index
// below 0 counts as 0.
int64_t TableChecker::WaveFactor(int32_t wave) {
  const int64_t n = std::max<int64_t>(0, (static_cast<int64_t>(wave) + 7) / 2);
  int64_t a = 0, b = 1;  // Fib(0), Fib(1)
  // Past Fib(50) every product the check makes is out of 32-bit range anyway.
  for (int64_t i = 0; i < std::min<int64_t>(n, 50); ++i) {
    const int64_t next = a + b;
    a = b;
    b = next;
  }
  return 100 + a;
}

// ---- stages, waves, enemies ----

void TableChecker::CheckStages() {
  if (stages_ == nullptr) return;
  const auto& rows = stages_->DataList();
  if (rows.empty()) return;
  // With the fallback 0 the middle boss counts as reached in a stage of 0 or more waves, so a
  // missing Define row brings no warning below.
  const int32_t middleBossWave = DefineValue("boss_appear_wave", 0);
  for (size_t i = 0; i < rows.size(); ++i) {
    const StageInfoData& s = rows[i];
    const std::string row = Key(s.stage);
    // The row at index 2 must hold stage 3. Other code relies on this: SetStageIdx takes the last
    // row's number as the upper limit.
    if (s.stage != static_cast<int32_t>(i) + 1) {
      Error("StageInfo", row, "stage",
            "row {} holds stage {}; stages must run 1, 2, 3... in order, the last row being the newest stage", i + 1,
            s.stage);
    }
    if (s.unit_index.empty()) Error("StageInfo", row, "unit_index", "no enemies to spawn");
    std::set<int32_t> named;
    for (int32_t id : s.unit_index) {
      if (!named.insert(id).second) continue;  // a repeated id is one fault
      if (enemies_ != nullptr && enemies_->GetData(id) == nullptr) {
        Error("StageInfo", row, "unit_index", "enemy {} has no EnemyInfo row", id);
      }
    }
    // Only -1 means no boss. The value 0 and other negative ones are errors, and they are tested
    // first so that they are not also reported as unknown enemies. A wrong type is just a warning,
    // because the enemy itself exists.
    if (s.boss_idx != -1) {
      const EnemyInfoData* boss = enemies_ != nullptr ? enemies_->GetData(s.boss_idx) : nullptr;
      if (s.boss_idx <= 0) {
        Error("StageInfo", row, "boss_idx", "{} is neither an enemy id nor -1 (no boss)", s.boss_idx);
      } else if (enemies_ != nullptr && boss == nullptr) {
        Error("StageInfo", row, "boss_idx", "enemy {} has no EnemyInfo row", s.boss_idx);
      } else if (boss != nullptr && boss->type != 4) {
        Warning("StageInfo", row, "boss_idx", "enemy {} is of type {}, not a boss (4): it gets no boss bar", s.boss_idx,
                boss->type);
      }
    }
    // Unlike boss_idx, a value of 0 or below simply means that there is no middle boss, and
    // nothing is reported for it.
    if (s.boss_middle_idx > 0) {
      const EnemyInfoData* middle = enemies_ != nullptr ? enemies_->GetData(s.boss_middle_idx) : nullptr;
      if (enemies_ != nullptr && middle == nullptr) {
        Error("StageInfo", row, "boss_middle_idx", "enemy {} has no EnemyInfo row", s.boss_middle_idx);
      } else if (middle != nullptr && middle->type != 11) {
        Warning("StageInfo", row, "boss_middle_idx", "enemy {} is of type {}, not a middle boss (11)",
                s.boss_middle_idx, middle->type);
      }
      // A middle boss on the very last wave is still reached: wave 10 fits a stage of 10 waves,
      // wave 11 does not.
      if (middleBossWave > s.wave_count) {
        Warning("StageInfo", row, "boss_middle_idx",
                "the middle boss comes on wave {}, which this stage of {} waves "
                "never reaches",
                middleBossWave, s.wave_count);
      }
    }
    if (s.stage_weather.empty()) Error("StageInfo", row, "stage_weather", "no weather template");
    Text("StageInfo", row, "name", s.name);
    // The rest of the loop body needs WaveInfo, so checks that do not need it belong above this
    // line.
    if (waves_ == nullptr) continue;
    for (int32_t w = 1; w <= s.wave_count; ++w) {
      const WaveInfoData* wave = waves_->GetData(w);
      if (wave == nullptr) {
        Error("StageInfo", row, "wave_count", "wave {} has no WaveInfo row; it would bring no enemy", w);
        break;  // the later waves are most likely missing too: one message is enough
      }
      // The weights in unit_appear match the stage's enemies by position. With three enemies
      // listed the search starts at index 3, the fourth weight, and a weight above 0 there would
      // draw an enemy the stage does not have. Surplus weights of 0 are accepted, so a wave row
      // can serve stages with shorter lists.
      for (size_t k = s.unit_index.size(); k < wave->unit_appear.size(); ++k) {
        if (wave->unit_appear[k] > 0) {
          Error("StageInfo", row, "unit_index",
                "wave {} draws position {} of the enemy list (WaveInfo unit_appear), but the stage lists only {}", w,
                k + 1, s.unit_index.size());
          // Leaves only the loop over the weights; the next waves of the stage are still checked.
          break;
        }
      }
    }
  }
}

void TableChecker::CheckWaves() {
  if (waves_ == nullptr) return;
  for (const WaveInfoData& w : waves_->DataList()) {
    const std::string row = Key(w.wave);
    if (w.unit_count < 2) {
      Error("WaveInfo", row, "unit_count", "{} enemies; a wave of fewer than 2 keeps spawning past its end",
            w.unit_count);
    }
    // The drop chance divides by the enemies beyond the drops; a wave without any has no sound chance.
    if (const int32_t drops = DefineValue("wave_item_count", 0); w.unit_count <= drops) {
      // Equal numbers fail too: with 5 drops a wave needs at least 6 enemies.
      Error("WaveInfo", row, "unit_count",
            "{} enemies, not more than the {} weapon drops of a wave (Define wave_item_count)", w.unit_count, drops);
    }
    // Summed in 64 bits, so that adding the weights cannot itself overflow. Negative weights are
    // reported but count as 0, or they could hide a sum of the others that is too large.
    int64_t total = 0;
    for (int32_t weight : w.unit_appear) {
      if (weight < 0) Error("WaveInfo", row, "unit_appear", "weight {} is negative", weight);
      total += std::max(weight, 0);
    }
    if (total > kInt32Max) Error("WaveInfo", row, "unit_appear", "the weights add up past the 32-bit limit");
  }
}

void TableChecker::CheckEnemies() {
  if (enemies_ == nullptr) return;
  for (const EnemyInfoData& e : enemies_->DataList()) {
    const std::string row = Key(e.enemy_idx);
    // An unknown kind does not end the checks of the row; its name is still looked at.
    if (!Contains(kEnemyTypes, e.type)) {
      Error("EnemyInfo", row, "type",
            "{} is not a kind the battle knows (1, 4 boss, 5 thrower, 6 burrower, "
            "11 middle boss, 12 spared by the revival)",
            e.type);
    }
    Text("EnemyInfo", row, "name", e.name);
  }
}

// The battle multiplies the stat factors as 32-bit integers; they must stay within range for the highest
// stage a player can reach and the last wave the enemy can come in.
void TableChecker::CheckEnemyProducts() {
  if (stages_ == nullptr || enemies_ == nullptr || stages_->DataList().empty()) return;
  // Each enemy is tested at the newest stage, even if only an early stage names it, so the result
  // is an upper bound for the stage factor.
  const int64_t lastStage = stages_->DataList().back().stage;
  const int32_t middleBossWave = DefineValue("boss_appear_wave", 0);
  // A new entry starts at 0, so the max calls below also work for an enemy seen for the first
  // time. An enemy that no stage names gets no entry and is not tested.
  std::map<int32_t, int32_t> lastWave;  // enemy id -> the last wave it can come in
  for (const StageInfoData& s : stages_->DataList()) {
    for (int32_t id : s.unit_index) lastWave[id] = std::max(lastWave[id], s.wave_count);
    if (s.boss_idx > 0) lastWave[s.boss_idx] = std::max(lastWave[s.boss_idx], s.wave_count);
    // The middle boss counts with the wave it appears on, not with the stage's last wave, and only
    // where the stage gets that far.
    if (s.boss_middle_idx > 0 && middleBossWave <= s.wave_count) {
      lastWave[s.boss_middle_idx] = std::max(lastWave[s.boss_middle_idx], middleBossWave);
    }
  }
  for (const auto& [id, wave] : lastWave) {
    const EnemyInfoData* e = enemies_->GetData(id);
    // CheckStages has already reported an id without a row.
    if (e == nullptr) continue;
    // In double, so that the check itself cannot overflow; it is exact far past the 32-bit range.
    const double f = static_cast<double>(WaveFactor(wave));
    // For example, hp_value_stage 10 at stage 50 gives 10 * 50 + 100 = 600, and wave 10 gives the
    // factor 121. An hp_value of 20 makes 1,452,000, which fits; 40,000 makes 2,904,000,000, past
    // the limit of 2,147,483,647.
    const double hp = (static_cast<double>(e->hp_value_stage) * lastStage + 100) * f * e->hp_value;
    const double power =
        static_cast<double>(e->power_value) * f * (static_cast<double>(e->power_value_stage) * lastStage + 100);
    // The absolute value also catches a product that is too large on the negative side.
    if (std::abs(hp) > kInt32Max) {
      Error("EnemyInfo", Key(id), "hp_value", "at stage {} wave {} the health product {:.0f} passes the 32-bit limit",
            lastStage, wave, hp);
    }
    if (std::abs(power) > kInt32Max) {
      Error("EnemyInfo", Key(id), "power_value",
            "at stage {} wave {} the attack product {:.0f} passes the 32-bit limit", lastStage, wave, power);
    }
  }
}

void TableChecker::CheckPlayerChars() {
  if (chars_ == nullptr) return;
  // Only character 1 is required; other characters may be missing.
  if (chars_->GetData(1) == nullptr) Error("PlayerCharInfo", "1", "", "the player's character 1 has no row");
}

void TableChecker::CheckBagSlots() {
  if (bagSlots_ == nullptr) return;
  for (const BagSlotInfoData& b : bagSlots_->DataList()) {
    const std::string row = Key(b.bag_slot);
    if (b.openslotorder.empty()) Error("BagSlotInfo", row, "openslotorder", "no tile is open from the start");
    // Shared by both columns, so a tile that is open from the start and also listed in adopenslot
    // counts as listed twice, and is reported under adopenslot.
    std::set<int32_t> seen;
    for (const auto& [column, tiles] :
         {std::pair<const char*, const std::vector<int32_t>*>{"openslotorder", &b.openslotorder},
          {"adopenslot", &b.adopenslot}}) {
      for (int32_t tile : *tiles) {
        // The range comes first, so a tile off the board is reported as such and never enters the
        // set.
        if (tile < 1 || tile > b.bag_slot) {
          Error("BagSlotInfo", row, column, "tile {} is not one of the board's tiles 1 to {}", tile, b.bag_slot);
        } else if (!seen.insert(tile).second) {
          Error("BagSlotInfo", row, column, "tile {} is listed twice", tile);
        }
      }
    }
  }
  // The extra-tile card widens the board by the whole part of its buff, up to its top level; the buff is
  // the game's own formula, so a board the battle can reach is never missed through a rounding.
  const auto extraTileCard = static_cast<int32_t>(Config::WorkShopIdx::AddBagCount);
  int32_t widest = kDefaultBagCount;
  // Without the card table or the card's row the board stays at its default size, and only that
  // size is looked up below.
  if (const CardInfoData* card = cards_ != nullptr ? cards_->GetData(extraTileCard) : nullptr) {
    // A missing or too low card_max_level counts as level 1.
    const int32_t topLevel = std::max(DefineValue("card_max_level", 1), 1);
    // The clamp comes before the cast, because a double outside the int32_t range must not be
    // converted. The cast drops the fraction: a buff of 2.9 adds 2 tiles, which makes a board of
    // 11.
    widest += static_cast<int32_t>(std::clamp(CardBuffAt(*card, topLevel), 0.0, 1000.0));
  }
  constexpr int32_t kWidestLayout = 16;  // four rows of four tiles
  if (widest > kWidestLayout) {
    Error("CardInfo", Key(extraTileCard), "value_1",
          "the extra-tile card widens the board to {} tiles; the widest board has {}", widest, kWidestLayout);
    // Cut back after the error, so that the loop below asks for the sizes 9 to 16 at most and does
    // not report a missing row for each impossible size.
    widest = kWidestLayout;
  }
  // Each size on the way is needed, not just the widest, since the card grows level by level.
  for (int32_t size = kDefaultBagCount; size <= widest; ++size) {
    if (bagSlots_->GetData(size) == nullptr) {
      Error("BagSlotInfo", Key(size), "", "a board of {} tiles can occur (the extra-tile card) but has no row", size);
    }
  }
}

}  // namespace Quorvane
