/*
 * Loads copies of the shipped CSV tables into an engine and compares what CheckTables, the load
 * log and the boot's checks say about them. The usual path is to copy the tables into a folder,
 * edit the text folder.Csv hands out by reference, build an engine on the folder's root, load, and
 * read the result from Tables::Instance(). Edits come before the load, as the checks work on the
 * loaded tables and not on the text. The broken tables are data: a case pairs one small edit with
 * the start of the message it must cause, and two parameterised suites run these cases, one
 * against the checker alone and one against checker and boot.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Define.h"
#include "core/Tables.h"
#include "data/TableCheck.h"
#include "data/tables/EnemyInfo.h"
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

// Drops the warnings, so a text key without its text, which CheckTables reports as a warning,
// cannot fail the tests that look for errors.
std::vector<std::string> Errors(const std::vector<TableProblem>& problems) {
  return test::ProblemTexts(problems, TableProblem::Severity::Error);
}

// Two sources are asked, because they see different faults: bad cells and unknown columns are
// logged while loading, and rows that contradict each other are found by CheckTables afterwards.
TEST(TableCheck, TheShippedTablesLoadCleanAndHaveNoErrors) {
  test::TableFolder folder;
  folder.CopyShipped();
  engine::Engine engine{engine::EngineOptions{folder.root(), 0}};
  // The capture has to exist before the load, since the counts below are about messages logged
  // during it.
  LogCapture log;
  folder.Load(engine);
  // An ASSERT and not an EXPECT, because the next steps dereference the instance.
  ASSERT_NE(Tables::Instance(), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 0u) << "a shipped table has a bad cell or a missing column";
  EXPECT_EQ(log.Count(LogLevel::Warning), 0u) << "a shipped table has a column no row type reads";
  const auto problems = CheckTables(*Tables::Instance());
  // Comparing with an empty list instead of asking for empty() makes a failure print the problem
  // texts themselves.
  EXPECT_EQ(Errors(problems), std::vector<std::string>{});
}

// Parameterised on a case's name, the table to edit, the edit and the start of the expected error.
// The boot is not asked here; OutOfRule below does both.
class BrokenCopy : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenCopy, NamesTheTableRowAndColumnOfTheFault) {
  const BrokenCase& c = GetParam();
  test::TableFolder folder;
  folder.CopyShipped();
  // An ASSERT that fails inside an edit returns from that lambda alone. The test then goes on to
  // load the table as the edit left it, and the failure already recorded still fails the case.
  c.breakIt(folder.Csv(c.table));
  engine::Engine engine{engine::EngineOptions{folder.root(), 0}};
  folder.Load(engine);
  ASSERT_NE(Tables::Instance(), nullptr);
  const auto errors = Errors(CheckTables(*Tables::Instance()));
  // The match is on the start of a text, so a case can stop where the rest of the message does not
  // matter. Other errors caused by the same edit do not disturb it.
  EXPECT_TRUE(test::HasProblemStartingWith(errors, c.expected));
}

// The search texts quote shipped rows, so a change to those rows has to be repeated here. A
// leading "\n" ties a text to the first cell of a row. The error may name another table than the
// edited one: wave 1's list "10;0;0;0;0" gets a sixth entry, but stage 1's "1;2;1;2;3" has five
// enemies, so StageInfo row 1 is reported for position 6. A wave_count of 2000000000 is reported
// at wave 21, the first wave without a row.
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
                     // Finds the newline in front of the row for weapon 5, level 3. Both key cells
                     // are in the search text because the weapon has a row per level.
                     const size_t at = csv.find("\n5,3,");
                     // Without this check a missing row would pass npos to erase, which throws
                     // std::out_of_range instead of giving a readable failure.
                     ASSERT_NE(at, std::string::npos);
                     // Cuts from the newline before the row up to the one that ends it, which
                     // stays, so no blank line is left behind. If the row is the last and has no
                     // newline, the count becomes huge and erase stops at the end of the text.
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
                     // The newline in the search text keeps a 13 in a later cell, or the end of a
                     // key such as 113, from matching.
                     const size_t at = csv.find("\n13,");
                     ASSERT_NE(at, std::string::npos);
                     // Takes the row out together with its leading newline; the rows around it
                     // stay joined by the one that follows.
                     csv.erase(at, csv.find('\n', at + 1) - at);
                   },
                   "TrainingInfo row 13: upgrade 13 is asked for but has no row"},
        BrokenCase{"BoardSizeTheCardReaches", "BagSlotInfo",
                   [](std::string& csv) {
                     // Cuts row 12 and all text after it, not just the one row, so no layout that
                     // follows it in the table is left either.
                     csv.erase(csv.find("\n12,"), std::string::npos);
                     // The cut began at the newline that ended the row before, so that row gets
                     // its line end back.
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

// What the boot refuses: the Define keys out of order, then the values outside their declared rules and
// the stages that would stall, each in one message. A value problem is named there by file and line, so
// the part from the column on is compared.
::testing::AssertionResult BootRefuses(const std::string& expected) {
  // Callers must have asserted that Tables::Instance() is set, as it is dereferenced here
  // unchecked. The values are looked at only if the key orders gave no refusal, so one message
  // comes back, not a list.
  std::optional<std::string> refused = Define::CheckKeyOrders(Tables::Instance()->GetTable<Define>());
  if (!refused) refused = Tables::Instance()->CheckValues();
  if (!refused) return ::testing::AssertionFailure() << "the boot would take the tables";
  // For example "EnemyInfo row 2 column move_speed: 0 is below 10" is cut to "column move_speed: 0
  // is below 10". An expected text without "column " is compared whole.
  const size_t column = expected.find("column ");
  const std::string part = column == std::string::npos ? expected : expected.substr(column);
  // Searches anywhere in the message, because the boot puts its own file and line in front. The
  // table and row lost by the cut are covered by the comparison with the checker's text in
  // OutOfRule.
  if (refused->find(part) != std::string::npos) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "expected the boot's refusal to name \"" << part << "\"; got " << *refused;
}

// The counterpart of OutOfRule: if the unedited tables were refused, a refusal seen there could
// come from a shipped value and not from the edit.
TEST(TableCheck, TheShippedTablesAreTakenByTheBoot) {
  test::TableFolder folder;
  folder.CopyShipped();
  engine::Engine engine{engine::EngineOptions{folder.root(), 0}};
  folder.Load(engine);
  ASSERT_NE(Tables::Instance(), nullptr);
  EXPECT_EQ(Tables::Instance()->CheckValues(), std::nullopt);
}

// Single edits of values the game cannot play with: each is named by the checker with its table, row and
// column, and refused by the boot.
class OutOfRule : public ::testing::TestWithParam<BrokenCase> {};

// Both sides must object to the same edit. The checker's text is matched from its start, table and
// row included, and the boot's from the column on.
TEST_P(OutOfRule, IsNamedByTheCheckerAndRefusedByTheBoot) {
  const BrokenCase& c = GetParam();
  test::TableFolder folder;
  folder.CopyShipped();
  c.breakIt(folder.Csv(c.table));
  engine::Engine engine{engine::EngineOptions{folder.root(), 0}};
  LogCapture log;
  folder.Load(engine);
  ASSERT_NE(Tables::Instance(), nullptr);
  EXPECT_TRUE(test::HasProblemStartingWith(Errors(CheckTables(*Tables::Instance())), c.expected));
  EXPECT_TRUE(BootRefuses(c.expected));
}

// Replaces the cell of column in the row whose first cell is key.
std::function<void(std::string&)> SetCell(std::string key, std::string column, std::string value) {
  // Captures by copy, since the closure is stored in a test case and runs long after SetCell has
  // returned and its parameters are gone.
  return [=](std::string& csv) {
    const size_t headerEnd = csv.find('\n');
    std::vector<std::string> header;
    // Splits the header line at its commas, and needs a newline after the header. For "idx,hp\n"
    // the first comma gives "idx"; the next comma, if there is one, lies in a later row, so min
    // picks the newline at 6 and gives "hp". Then at becomes 7, past headerEnd, and the loop ends.
    for (size_t at = 0; at <= headerEnd;) {
      const size_t end = std::min(csv.find(',', at), headerEnd);
      header.push_back(csv.substr(at, end - at));
      at = end + 1;
    }
    // A name that is not in the header makes find return end(), so the index equals the header's
    // size, which the assertion below turns into a failure.
    const auto index = std::find(header.begin(), header.end(), column) - header.begin();
    ASSERT_LT(static_cast<size_t>(index), header.size()) << "no column " << column;
    // Matches the key as a whole first cell, and not in the header, which has no newline before
    // it. Where several rows share a key the first is taken: key 14 in WeaponInfo edits the row
    // reported as (14, 1).
    const size_t row = csv.find("\n" + key + ",");
    ASSERT_NE(row, std::string::npos) << "no row " << key;
    size_t at = row + 1;
    // Steps over one comma per column: in "7,a,95," index 2 moves at from the 7 to the a and then
    // to the 95. List cells such as "80;-12" use semicolons and so count as one cell.
    for (long i = 0; i < index; ++i) at = csv.find(',', at) + 1;
    // The cell ends at the nearer of comma and newline; the newline matters for the last column,
    // where the next comma belongs to a later row. An empty cell has length 0, and replace then
    // simply inserts.
    const size_t end = std::min(csv.find(',', at), csv.find('\n', at));
    csv.replace(at, end - at, value);
  };
}

// Gives an edit that deletes the first row with this key, so later rows move up one place.
// Removing stage 2 makes stage 3 the second row, hence the expected "row 2 holds stage 3".
std::function<void(std::string&)> RemoveRow(std::string key) {
  return [=](std::string& csv) {
    const size_t at = csv.find("\n" + key + ",");
    // Fails with the key in the message, and keeps npos away from the erase below.
    ASSERT_NE(at, std::string::npos) << "no row " << key;
    csv.erase(at, csv.find('\n', at + 1) - at);
  };
}

// Several cases come in pairs that separate the rules. A wave_count of 25 is within the column's
// limit of 100 but runs out of WaveInfo rows at 21, while 1000000 already breaks the limit. Speeds
// of 0 and 2000000000 miss the range 10 to 500 on either side. A shortest spawn gap of 20 is
// judged against another row, the longest gap of 15. SetCell writes its value as plain text, so
// lists and names work like numbers.
INSTANTIATE_TEST_SUITE_P(
    TableCheck, OutOfRule,
    ::testing::Values(
        BrokenCase{"EnemyStandsStill", "EnemyInfo", SetCell("2", "move_speed", "0"),
                   "EnemyInfo row 2 column move_speed: 0 is below 10"},
        BrokenCase{"EnemyWalksBackwards", "EnemyInfo", SetCell("2", "move_speed", "-40"),
                   "EnemyInfo row 2 column move_speed: -40 is below 10"},
        BrokenCase{"EnemyCrossesTheScreenInAFrame", "EnemyInfo", SetCell("2", "move_speed", "2000000000"),
                   "EnemyInfo row 2 column move_speed: 2000000000 is above 500"},
        BrokenCase{"EnemyWeakerEachStage", "EnemyInfo", SetCell("1", "hp_value_stage", "-10"),
                   "EnemyInfo row 1 column hp_value_stage: -10 is below 0"},
        BrokenCase{"NegativeShield", "EnemyInfo", SetCell("1", "protect_value", "-50"),
                   "EnemyInfo row 1 column protect_value: -50 is below 0"},
        BrokenCase{"UnbreakableShield", "EnemyInfo", SetCell("1", "protect_value", "1000"),
                   "EnemyInfo row 1 column protect_value: 1000 is above 500"},
        BrokenCase{"EnemyWithoutItsTemplate", "EnemyInfo", SetCell("1", "prefab", "Ingame_Enemy_Zombi_99"),
                   "EnemyInfo row 1 column prefab: 'Ingame_Enemy_Zombi_99' names no template"},
        BrokenCase{"StageBackgroundThatIsNoSprite", "StageInfo", SetCell("1", "background", "Bg_Stage_99"),
                   "StageInfo row 1 column background: 'Bg_Stage_99' is no sprite of the atlas Atlas_UI_Bg"},
        BrokenCase{"StageWeatherThatIsNoTemplate", "StageInfo", SetCell("1", "stage_weather", "Weather_Fog"),
                   "StageInfo row 1 column stage_weather: 'Weather_Fog' names no template"},
        BrokenCase{"StagePastTheWaveTable", "StageInfo", SetCell("1", "wave_count", "25"),
                   "StageInfo row 1 column wave_count: wave 21 has no WaveInfo row"},
        BrokenCase{"StageOfAMillionWaves", "StageInfo", SetCell("1", "wave_count", "1000000"),
                   "StageInfo row 1 column wave_count: 1000000 is above 100"},
        BrokenCase{"RemovedStage", "StageInfo", RemoveRow("2"), "StageInfo row 3 column stage: row 2 holds stage 3"},
        BrokenCase{"RemovedWave", "WaveInfo", RemoveRow("3"),
                   "StageInfo row 1 column wave_count: wave 3 has no WaveInfo row"},
        BrokenCase{"WaveThatNeverEnds", "WaveInfo", SetCell("1", "unit_count", "100000"),
                   "WaveInfo row 1 column unit_count: 100000 is above 2000"},
        BrokenCase{"NegativeWeaponValue", "WeaponInfo", SetCell("14", "value", "80;-12"),
                   "WeaponInfo row (14, 1) column value: -12 is below 1"},
        BrokenCase{"PlayerFiresEveryFrame", "PlayerCharInfo", SetCell("1", "attack_cooltime_value", "0"),
                   "PlayerCharInfo row 1 column attack_cooltime_value: 0 is below 10"},
        BrokenCase{"PlayerWithoutReach", "PlayerCharInfo", SetCell("1", "atk_range_factor", "0"),
                   "PlayerCharInfo row 1 column atk_range_factor: 0 is below 10"},
        BrokenCase{"NegativeLuck", "PlayerCharInfo", SetCell("1", "luck", "-5"),
                   "PlayerCharInfo row 1 column luck: -5 is below 0"},
        BrokenCase{"CriticalHitsThatHeal", "PlayerCharInfo", SetCell("1", "critical_dmg", "-150"),
                   "PlayerCharInfo row 1 column critical_dmg: -150 is below 100"},
        BrokenCase{"NegativeWeaponPrice", "WeaponInfo", SetCell("1", "price", "-5"),
                   "WeaponInfo row (1, 1) column price: -5 is below 0"},
        BrokenCase{"NegativeFoodLevels", "FoodInfo", SetCell("1", "max_lv", "-2"),
                   "FoodInfo row 1 column max_lv: -2 is below 1"},
        BrokenCase{"NegativeSpawnGap", "Define", SetCell("enemy_appear_min_time", "value", "-6"),
                   "Define row enemy_appear_min_time column value: -6 is below 0"},
        BrokenCase{"EndlessSpawnGap", "Define", SetCell("enemy_appear_max_time", "value", "2147483647"),
                   "Define row enemy_appear_max_time column value: 2147483647 is above 50 (the column takes 0 to 50)"},
        BrokenCase{"NoAttackRadius", "Define", SetCell("player_attack_radious", "value", "0"),
                   "Define row player_attack_radious column value: 0 is below 50"},
        BrokenCase{"ShortStagesWithoutEnemyHealth", "Define", SetCell("difficult_shortwave", "value", "0"),
                   "Define row difficult_shortwave column value: 0 is below 10"},
        BrokenCase{"ShortestSpawnGapAboveTheLongest", "Define", SetCell("enemy_appear_min_time", "value", "20"),
                   "Define row enemy_appear_min_time column value: 20 is above enemy_appear_max_time 15"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// An empty cell in a number column is refused like "abc": the row is left out, and the stages that name
// the enemy are refused by the boot.
TEST(TableCheck, AnEmptyNumberCellIsRefusedLikeTextThatIsNoNumber) {
  for (const char* cell : {"", "abc"}) {
    // Both cells run through the same lines, so the trace tells which one a failure belongs to.
    SCOPED_TRACE(std::string("move_speed \"") + cell + "\"");
    test::TableFolder folder;
    folder.CopyShipped();
    // SetCell returns an edit; here it is applied at once instead of being stored in a case.
    SetCell("2", "move_speed", cell)(folder.Csv("EnemyInfo"));
    engine::Engine engine{engine::EngineOptions{folder.root(), 0}};
    LogCapture log;
    folder.Load(engine);
    ASSERT_NE(Tables::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "EnemyInfo.csv:3 column move_speed: \"" + std::string(cell) + "\""));
    EXPECT_EQ(Tables::Instance()->GetTable<EnemyInfo>()->GetData(2), nullptr) << "the row is left out";
    // Stage 1 lists the enemies 1;2;1;2;3, so with row 2 left out it is the stage that gets
    // refused, not the enemy table.
    EXPECT_TRUE(BootRefuses("StageInfo row 1 column unit_index: enemy 2 has no EnemyInfo row"));
  }
}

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
    // The search text spells out card 23's cells up to value_1, and the three numbers at its end
    // are swapped for the case's, leaving the rest of the row as shipped.
    Replace(folder.Csv("CardInfo"), "\n23,str_card_name_23,3,100,25,25,",
            std::string("\n23,str_card_name_23,3,") + c.card + ",");
    std::string& boards = folder.Csv("BagSlotInfo");
    // With these rows gone, the checker's error about 12 tiles shows whether it believes card 23
    // can reach such a board.
    boards.erase(boards.find("\n12,"), std::string::npos);  // layouts for boards of 9 to 11 tiles only
    boards += "\n";
    engine::Engine engine{engine::EngineOptions{folder.root(), 0}};
    folder.Load(engine);
    ASSERT_NE(Tables::Instance(), nullptr);
    const auto errors = Errors(CheckTables(*Tables::Instance()));
    const bool missing12 = std::any_of(errors.begin(), errors.end(), [](const std::string& e) {
      // rfind with position 0 looks at the start of the text only, which makes it a starts-with
      // test.
      return e.rfind("BagSlotInfo row 12: a board of 12 tiles can occur", 0) == 0;
    });
    // The comparison works in both directions: the first case must report the missing 12-tile
    // board, and the second, whose buff stays just under 3, must not.
    EXPECT_EQ(missing12, c.boards >= 12) << "card 23 of " << c.card << " reaches a board of " << c.boards
                                         << " tiles; got " << ::testing::PrintToString(errors);
  }
}

TEST(TableCheck, ATableThatDidNotLoadIsReportedAndTheRestStillChecked) {
  test::TableFolder folder;
  folder.CopyShipped();
  // Renames the key column in the header and leaves the rows as they are, which is enough to keep
  // the whole table from loading.
  Replace(folder.Csv("WaveInfo"), "wave,unit_appear,unit_count", "number,unit_appear,unit_count");  // no key column
  engine::Engine engine{engine::EngineOptions{folder.root(), 0}};
  folder.Load(engine);
  // The Tables object is expected to exist although one of its tables failed, as CheckTables needs
  // it to look at the others.
  ASSERT_NE(Tables::Instance(), nullptr);
  const auto errors = Errors(CheckTables(*Tables::Instance()));
  // Compares the whole message, not just its start, so its wording must stay in step with the
  // checker's.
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
  // Walks the full list, because Errors would filter out the warnings this test is about.
  for (const auto& p : CheckTables(*Tables::Instance())) {
    // The quotes belong to the search text: without them str_weapon_name_1 would also match the
    // keys of weapons 10 and up.
    if (p.message.find("'str_weapon_name_1'") != std::string::npos) {
      ++weaponName1;
      EXPECT_EQ(p.severity, TableProblem::Severity::Warning);
      // ToString puts the severity in front of the message, so this pins the severity word, the
      // place and the first row that uses the key.
      EXPECT_EQ(p.ToString().rfind("warning: WeaponInfo row (1, 1) column name: text key", 0), 0u) << p.ToString();
    }
  }
  // The three levels of weapon 1 share the key; the warning names the first. None when the text exists.
  EXPECT_LE(weaponName1, 1);
}

}  // namespace
}  // namespace Quorvane
