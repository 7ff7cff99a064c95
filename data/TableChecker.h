#pragma once
// The work behind CheckTables: one pass per table over the loaded rows, collecting problems. Kept apart
// from the public function so the per-table checks can live in more than one source file.

#include <fmt/format.h>

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/TableCheck.h"
#include "data/TableProblemList.h"

namespace Quorvane {

class Tables;
class Define;
class Localize;
class StageInfo;
class WaveInfo;
class EnemyInfo;
class WeaponInfo;
class WeaponGradeInfo;
class PlayerCharInfo;
class FoodInfo;
class CardInfo;
class CardGradeInfo;
class TrainingInfo;
class StartAdsInfo;
class SupplyAdsRatio;
class BagSlotInfo;
struct WeaponInfoData;

class TableChecker final : private TableProblemList {
 public:
  explicit TableChecker(const Tables& tables);

  std::vector<TableProblem> Run();
  // Only the checks of the stages against their waves and enemies: what would stall a stage (a wave
  // without a row, stages out of order, an enemy or boss without a row). The boot refuses these.
  std::vector<TableProblem> RunStages();

  // The battle's wave factor of the enemy stats: 100 + Fib(floor((wave + 7) / 2)).
  static int64_t WaveFactor(int32_t wave);

 private:
  // The Define value of key, or fallback when the table or the row is missing (Define's own check
  // reports that).
  int32_t DefineValue(std::string_view key, int32_t fallback) const;

  void CheckStages();
  void CheckWaves();
  void CheckEnemies();
  void CheckEnemyProducts();
  void CheckWeapons();
  void CheckWeaponRow(const std::string& row, const WeaponInfoData& w);
  void CheckWeaponGrades();
  void CheckPlayerChars();
  void CheckFoods();
  void CheckCards();
  void CheckCardGrades();
  void CheckTraining();
  void CheckStartBuffs();
  void CheckSupplyRatios();
  void CheckBagSlots();

  const Define* define_;
  const StageInfo* stages_;
  const WaveInfo* waves_;
  const EnemyInfo* enemies_;
  const WeaponInfo* weapons_;
  const WeaponGradeInfo* weaponGrades_;
  const PlayerCharInfo* chars_;
  const FoodInfo* foods_;
  const CardInfo* cards_;
  const CardGradeInfo* cardGrades_;
  const TrainingInfo* training_;
  const StartAdsInfo* startBuffs_;
  const SupplyAdsRatio* supplyRatios_;
  const BagSlotInfo* bagSlots_;
};

}  // namespace Quorvane
