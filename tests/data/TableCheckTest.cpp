#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Tables.h"
#include "data/TableCheck.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "tests/data/DataTestSupport.h"
#include "tests/support/BrokenTable.h"

namespace Quorvane {
namespace {

using engine::LogCapture;
using engine::LogLevel;

using test::Replace;
using BrokenCase = test::BrokenTableCase;

std::vector<std::string> Errors(const std::vector<TableProblem>& problems) {
  return test::ProblemTexts(problems, TableProblem::Severity::Error);
}

TEST(TableCheck, TheShippedTablesLoadCleanAndHaveNoErrors) {
  test::TableFolder folder;
  folder.CopyShipped();
  engine::Engine engine{engine::EngineOptions{folder.root(), 0}};
  LogCapture log;
  folder.Load(engine);
  ASSERT_NE(Tables::Instance(), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 0u) << "a shipped table has a bad cell or a missing column";
  EXPECT_EQ(log.Count(LogLevel::Warning), 0u) << "a shipped table has a column no row type reads";
  const auto problems = CheckTables(*Tables::Instance());
  EXPECT_EQ(Errors(problems), std::vector<std::string>{});
}

class BrokenCopy : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenCopy, NamesTheTableRowAndColumnOfTheFault) {
  const BrokenCase& c = GetParam();
  test::TableFolder folder;
  folder.CopyShipped();
  c.breakIt(folder.Csv(c.table));
  engine::Engine engine{engine::EngineOptions{folder.root(), 0}};
  folder.Load(engine);
  ASSERT_NE(Tables::Instance(), nullptr);
  const auto errors = Errors(CheckTables(*Tables::Instance()));
  EXPECT_TRUE(test::HasProblemStartingWith(errors, c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    TableCheck, BrokenCopy,
    ::testing::Values(
        BrokenCase{"StageNamesAMissingEnemy", "StageInfo",
                   [](std::string& csv) { Replace(csv, "\n1,1;2;1;2;3,", "\n1,1;99;1;2;3,"); },
                   "StageInfo row 1 column unit_index: enemy 99 has no EnemyInfo row"},
        BrokenCase{"StageBossIsNotAnEnemy", "StageInfo",
                   [](std::string& csv) { Replace(csv, ",10,202,102,", ",10,299,102,"); },
                   "StageInfo row 5 column boss_idx: enemy 299 has no EnemyInfo row"},
        BrokenCase{"StageLongerThanTheWaveTable", "StageInfo",
                   [](std::string& csv) { Replace(csv, ",18,205,105,", ",2000000000,205,105,"); },
                   "StageInfo row 10 column wave_count: wave 21 has no WaveInfo row"},
        BrokenCase{"StagesOutOfOrder", "StageInfo", [](std::string& csv) { Replace(csv, "\n2,", "\n12,"); },
                   "StageInfo row 12 column stage: row 2 holds stage 12"},
        BrokenCase{"WaveDrawsPastTheStagesEnemyList", "WaveInfo",
                   [](std::string& csv) { Replace(csv, "\n1,10;0;0;0;0,4", "\n1,10;0;0;0;0;3,4"); },
                   "StageInfo row 1 column unit_index: wave 1 draws position 6"},
        BrokenCase{"WaveOfOneEnemy", "WaveInfo",
                   [](std::string& csv) { Replace(csv, "\n1,10;0;0;0;0,4", "\n1,10;0;0;0;0,1"); },
                   "WaveInfo row 1 column unit_count: 1 enemies"},
        BrokenCase{"WaveNoBiggerThanItsDrops", "WaveInfo",
                   [](std::string& csv) { Replace(csv, "\n1,10;0;0;0;0,4", "\n1,10;0;0;0;0,3"); },
                   "WaveInfo row 1 column unit_count: 3 enemies, not more than the 3 weapon drops"},
        BrokenCase{"EnemyHealthOverflows", "EnemyInfo",
                   [](std::string& csv) { Replace(csv, "\n205,4,1600,", "\n205,4,900000,"); },
                   "EnemyInfo row 205 column hp_value: at stage 10 wave 18 the health product"},
        BrokenCase{"EnemyThatNeverMoves", "EnemyInfo",
                   [](std::string& csv) { Replace(csv, "str_enemy_name_2,95,", "str_enemy_name_2,0,"); },
                   "EnemyInfo row 2 column move_speed: 0"},
        BrokenCase{"WeaponLosesALevel", "WeaponInfo",
                   [](std::string& csv) {
                     const size_t at = csv.find("\n5,3,");
                     ASSERT_NE(at, std::string::npos);
                     csv.erase(at, csv.find('\n', at + 1) - at);
                   },
                   "WeaponInfo row 5 column level: weapon 5 has no level 3 row"},
        BrokenCase{"WeaponEffectsAndValuesDiffer", "WeaponInfo",
                   [](std::string& csv) { Replace(csv, ",301;1,80;12,", ",301;1,80,"); },
                   "WeaponInfo row (14, 1) column value: 1 values for 2 effects"},
        BrokenCase{"HealAimedAtAnEnemyRepeatsEveryFrame", "WeaponInfo",
                   [](std::string& csv) { Replace(csv, "\n4,1,1,2,1,11,200,", "\n4,1,1,2,1,1,200,"); },
                   "WeaponInfo row (4, 1) column type: no effect ends the weapon's pass"},
        BrokenCase{"WeaponOfAnUnknownGrade", "WeaponInfo",
                   [](std::string& csv) { Replace(csv, "\n18,1,0,2,3,", "\n18,1,0,2,4,"); },
                   "WeaponInfo row (18, 1) column grade: 4 is not a grade 1 to 3"},
        BrokenCase{"GradesReadByPosition", "WeaponGradeInfo",
                   [](std::string& csv) { Replace(csv, "\n2,100,", "\n5,100,"); },
                   "WeaponGradeInfo row 5 column grade: row 2 holds grade 5"},
        BrokenCase{
            "CardThresholdsWithoutTheirEnd", "CardGradeInfo",
            [](std::string& csv) { Replace(csv, "\n1,70,2;3;4;5;6;8;10;12;15;-1", "\n1,70,2;3;4;5;6;8;10;12;15"); },
            "CardGradeInfo row 1 column card_exp: the list has no closing entry"},
        BrokenCase{"CardOfAMissingGrade", "CardInfo",
                   [](std::string& csv) { Replace(csv, "\n8,str_card_name_8,3,", "\n8,str_card_name_8,7,"); },
                   "CardInfo row 8 column grade: grade 7 has no CardGradeInfo row"},
        BrokenCase{"AskedBuffWithoutATrainingRow", "TrainingInfo",
                   [](std::string& csv) {
                     const size_t at = csv.find("\n13,");
                     ASSERT_NE(at, std::string::npos);
                     csv.erase(at, csv.find('\n', at + 1) - at);
                   },
                   "TrainingInfo row 13: upgrade 13 is asked for but has no row"},
        BrokenCase{"BoardSizeTheCardReaches", "BagSlotInfo",
                   [](std::string& csv) {
                     csv.erase(csv.find("\n12,"), std::string::npos);
                     csv += "\n";
                   },
                   "BagSlotInfo row 12: a board of 12 tiles can occur"},
        BrokenCase{"TileOffTheBoard", "BagSlotInfo",
                   [](std::string& csv) { Replace(csv, "\n9,1;2;3;4;5;6,7;8;9", "\n9,1;2;3;4;5;6,7;8;10"); },
                   "BagSlotInfo row 9 column adopenslot: tile 10 is not one of the board's tiles 1 to 9"},
        BrokenCase{"StartBuffAboveAWholeDecrease", "StartAdsInfo",
                   [](std::string& csv) { Replace(csv, "\n2,20,", "\n2,150,"); },
                   "StartAdsInfo row 2 column value: 150"},
        BrokenCase{"FoodOfAnUnknownKind", "FoodInfo", [](std::string& csv) { Replace(csv, "\n15,", "\n16,"); },
                   "FoodInfo row 16 column idx: 16 is not a food"},
        BrokenCase{"NoPlayerCharacter", "PlayerCharInfo",
                   [](std::string& csv) { Replace(csv, "\n1,100,", "\n2,100,"); },
                   "PlayerCharInfo row 1: the player's character 1 has no row"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// The boards the extra-tile card reaches at its top level (10) come from the whole part of the card's
// own buff, computed as the battle computes it. These two cards sit on either side of a whole number
// depending on the precision: the check must follow the battle's, or it either misses a board the
// player gets or demands one nobody can reach.
TEST(TableCheck, TheExtraTileCardsBoardsFollowTheBattlesArithmetic) {
  struct Case {
    const char* card;  // base_multiple, base_add and value_1 of card 23
    int boards;        // the widest board the battle gives: 9 plus the whole part of the buff
  };
  const Case cases[] = {
      {"30,25,30", 12},  // 0.3 + 0.3f * 9 = 3.0000000477 in the battle (2.9999999999999996 in double)
      {"12,25,32", 11},  // 0.12 + 0.32f * 9 = 2.999999876 in the battle (3 in double)
  };
  for (const Case& c : cases) {
    test::TableFolder folder;
    folder.CopyShipped();
    Replace(folder.Csv("CardInfo"), "\n23,str_card_name_23,3,100,25,25,",
            std::string("\n23,str_card_name_23,3,") + c.card + ",");
    std::string& boards = folder.Csv("BagSlotInfo");
    boards.erase(boards.find("\n12,"), std::string::npos);  // layouts for boards of 9 to 11 tiles only
    boards += "\n";
    engine::Engine engine{engine::EngineOptions{folder.root(), 0}};
    folder.Load(engine);
    ASSERT_NE(Tables::Instance(), nullptr);
    const auto errors = Errors(CheckTables(*Tables::Instance()));
    const bool missing12 = std::any_of(errors.begin(), errors.end(), [](const std::string& e) {
      return e.rfind("BagSlotInfo row 12: a board of 12 tiles can occur", 0) == 0;
    });
    EXPECT_EQ(missing12, c.boards >= 12) << "card 23 of " << c.card << " reaches a board of " << c.boards
                                         << " tiles; got " << ::testing::PrintToString(errors);
  }
}

TEST(TableCheck, ATableThatDidNotLoadIsReportedAndTheRestStillChecked) {
  test::TableFolder folder;
  folder.CopyShipped();
  Replace(folder.Csv("WaveInfo"), "wave,unit_appear,unit_count", "number,unit_appear,unit_count");  // no key column
  engine::Engine engine{engine::EngineOptions{folder.root(), 0}};
  folder.Load(engine);
  ASSERT_NE(Tables::Instance(), nullptr);
  const auto errors = Errors(CheckTables(*Tables::Instance()));
  EXPECT_NE(std::find(errors.begin(), errors.end(), "WaveInfo: the table is not loaded (see the load errors above)"),
            errors.end())
      << ::testing::PrintToString(errors);
}

TEST(TableCheck, MissingTextsAreWarningsNamedOncePerKey) {
  test::TableFolder folder;
  folder.CopyShipped();
  engine::Engine engine{engine::EngineOptions{folder.root(), 0}};
  folder.Load(engine);
  ASSERT_NE(Tables::Instance(), nullptr);
  int weaponName1 = 0;
  for (const auto& p : CheckTables(*Tables::Instance())) {
    if (p.message.find("'str_weapon_name_1'") != std::string::npos) {
      ++weaponName1;
      EXPECT_EQ(p.severity, TableProblem::Severity::Warning);
      EXPECT_EQ(p.ToString().rfind("warning: WeaponInfo row (1, 1) column name: text key", 0), 0u) << p.ToString();
    }
  }
  // The three levels of weapon 1 share the key; the warning names the first. None when the text exists.
  EXPECT_LE(weaponName1, 1);
}

}  // namespace
}  // namespace Quorvane
