#include <gtest/gtest.h>

#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "core/Table.h"
#include "engine/log/Log.h"
#include "tests/core/CoreTestSupport.h"

namespace Quorvane {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using test::ReadTable;

// A row with one integer key. wave_count is bound with Default(), so a blank cell keeps the 10
// declared here; stage_idx has no such fallback.
struct StageSample {
  int32_t stage_idx = 0;
  std::string name;
  int32_t wave_count = 10;
  void Bind(TableColumns& c) { c("stage_idx", stage_idx)("name", name)("wave_count", wave_count, Default()); }
};
// The key type in the template has to match the field bound to the column named here, as GetData
// looks rows up by that type.
class StageTable final : public Table<StageSample, int32_t> {
 public:
  StageTable() : Table("stage_idx") {}
};

struct TextSample {
  std::string key;
  std::string text;
  void Bind(TableColumns& c) { c("key", key)("text", text); }
};
class TextTable final : public Table<TextSample, std::string> {
 public:
  TextTable() : Table("key") {}
};

// None of the columns is bound with Default(), so the initial values don't excuse a blank cell: an
// empty speed is an error and does not become 1.
struct WeaponSample {
  int32_t weapon_idx = 0;
  int32_t level = 0;
  int32_t cooltime = 0;
  float speed = 1.0f;
  bool pierce = false;
  std::vector<int32_t> values;
  void Bind(TableColumns& c) {
    c("weapon_idx", weapon_idx)("level", level)("cooltime", cooltime)("speed", speed)("pierce", pierce)("values",
                                                                                                        values);
  }
};
// The two column names are given in the order of the pair's parts, so GetData({3, 2}) means weapon
// 3 at level 2.
class WeaponTable final : public Table<WeaponSample, IntPair> {
 public:
  WeaponTable() : Table("weapon_idx", "level") {}
};

TEST(TableLookup, FindsRowsByIntegerTextAndIntegerPairKeys) {
  StageTable stages;
  ReadTable(stages, "stage_idx,name,wave_count\n1,Dunes,5\n2,Oasis,8\n");
  ASSERT_NE(stages.GetData(2), nullptr);
  EXPECT_EQ(stages.GetData(2)->name, "Oasis");
  EXPECT_EQ(stages.GetData(3), nullptr);

  TextTable texts;
  ReadTable(texts, "key,text\nstr_a,A\nstr_b,B\n");
  ASSERT_NE(texts.GetData("str_b"), nullptr);
  EXPECT_EQ(texts.GetData(std::string("str_b"))->text, "B");
  EXPECT_EQ(texts.GetData("str_c"), nullptr);

  WeaponTable weapons;
  // Rows (3, 2) and (2, 3) are both present, so a lookup that mixed up the parts would return the
  // wrong row. The flag column is written as 0, 1 and true, and the first row's trailing comma
  // gives an empty list.
  ReadTable(weapons,
            "weapon_idx,level,cooltime,speed,pierce,values\n3,1,10,1,0,\n3,2,8,1.5,true,10;20;30\n2,3,5,2,1,7\n");
  const WeaponSample* row = weapons.GetData({3, 2});
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->cooltime, 8);
  EXPECT_FLOAT_EQ(row->speed, 1.5f);
  EXPECT_TRUE(row->pierce);
  EXPECT_EQ(row->values, (std::vector<int32_t>{10, 20, 30}));
  // Both parts must match: (2, 3) and (3, 3) are different keys.
  EXPECT_EQ(weapons.GetData({3, 3}), nullptr);
  EXPECT_NE(weapons.GetData({2, 3}), nullptr);
  EXPECT_EQ(weapons.GetData({3, 1})->values, std::vector<int32_t>{});
}

// The index keeps the first row of a key, while DataList holds the rows in file order, so a
// repeated row can still be reached by position but not by key.
TEST(TableLookup, TheFirstRowOfARepeatedKeyWinsAndDataListKeepsEveryRow) {
  StageTable stages;
  ReadTable(stages, "stage_idx,name,wave_count\n7,first,5\n8,other,5\n7,second,9\n");
  ASSERT_NE(stages.GetData(7), nullptr);
  EXPECT_EQ(stages.GetData(7)->name, "first");
  ASSERT_EQ(stages.DataList().size(), 3u);
  EXPECT_EQ(stages.DataList()[2].name, "second");

  TextTable texts;
  ReadTable(texts, "key,text\nk,one\nk,two\n");
  EXPECT_EQ(texts.GetData("k")->text, "one");
  EXPECT_EQ(texts.DataList().size(), 2u);
}

TEST(TableLookup, IntegerKeysAreComparedAsNumbersNotAsTexts) {
  LogCapture log;
  StageTable stages;
  // Keys are parsed before they are compared, so leading zeros, a plus sign and outer spaces all
  // come down to the plain number. The first two are accepted silently.
  ReadTable(stages, "stage_idx,name,wave_count\n007,padded,5\n+8,signed,5\n 9 ,spaced,5\n");
  EXPECT_EQ(stages.GetData(7)->name, "padded");
  EXPECT_EQ(stages.GetData(8)->name, "signed");
  EXPECT_EQ(stages.GetData(9)->name, "spaced");
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u) << "only the spaces are worth a word";
}

TEST(TableColumnsCheck, SpacesAroundANumberOrFlagAreReadPastWithAWarning) {
  LogCapture log;
  WeaponTable weapons;
  // Five cells are padded, over two rows. The last row has no padding and must add no warning.
  ReadTable(weapons,
            "weapon_idx,level,cooltime,speed,pierce,values\n"
            "1, 2,10 ,1.5,true,10;20\n"
            "2,1,10,\t2,1 , 7; 8\n"
            "3,1,10,1,0,\n",
            "WeaponInfo");
  const WeaponSample* first = weapons.GetData({1, 2});
  ASSERT_NE(first, nullptr) << "a padded key still finds its row";
  EXPECT_EQ(first->cooltime, 10);
  const WeaponSample* second = weapons.GetData({2, 1});
  ASSERT_NE(second, nullptr);
  EXPECT_FLOAT_EQ(second->speed, 2.0f);
  EXPECT_TRUE(second->pierce);
  EXPECT_EQ(second->values, (std::vector<int32_t>{7, 8}));
  // One message is expected for each padded cell, and a list cell counts once even with spaces
  // inside it: " 7; 8" is reported as a whole and read as "7;8". The speed entry is an ordinary
  // literal because a raw string would keep \t as two characters instead of a tab.
  const char* expected[] = {
      R"(assets/tables/WeaponInfo.csv:2 column level: " 2" has spaces around its value; read as "2")",
      R"(assets/tables/WeaponInfo.csv:2 column cooltime: "10 " has spaces around its value; read as "10")",
      "assets/tables/WeaponInfo.csv:3 column speed: \"\t2\" has spaces around its value; read as \"2\"",
      R"(assets/tables/WeaponInfo.csv:3 column pierce: "1 " has spaces around its value; read as "1")",
      R"(assets/tables/WeaponInfo.csv:3 column values: " 7; 8" has spaces around its value; read as "7;8")",
  };
  for (const char* message : expected) EXPECT_TRUE(log.Contains(LogLevel::Warning, message)) << message;
  // The exact count catches what the loop above can't: a second message for the same cell, or one
  // for a cell without padding.
  EXPECT_EQ(log.Count(LogLevel::Warning), std::size(expected)) << "each padded cell is named once";
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

// A repeated pair is logged as an error and a repeated single key as a warning, but the outcome is
// the same: the first row answers lookups and both rows stay in DataList. The message gives the
// line of the repeat and the line it clashes with.
TEST(TableLookup, ARepeatedPairKeyIsAnErrorAndTheFirstRowIsKept) {
  LogCapture log;
  WeaponTable weapons;
  ReadTable(weapons, "weapon_idx,level,cooltime,speed,pierce,values\n3,2,10,1,0,\n3,2,99,1,0,\n", "WeaponInfo");
  EXPECT_EQ(weapons.GetData({3, 2})->cooltime, 10);
  EXPECT_EQ(weapons.DataList().size(), 2u);
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "assets/tables/WeaponInfo.csv:3 columns weapon_idx, level: key (3, 2) repeats line 2; the "
                           "first row is kept"));

  StageTable stages;
  ReadTable(stages, "stage_idx,name,wave_count\n7,first,5\n8,other,5\n7,second,9\n", "StageInfo");
  EXPECT_TRUE(log.Contains(LogLevel::Warning,
                           "assets/tables/StageInfo.csv:4 column stage_idx: key '7' repeats line 2; the first row is "
                           "used"));
}

struct BadCellCase {
  const char* name;
  std::string row;  // weapon_idx,level,cooltime,speed,pierce,values
  // Looked for as a part of a logged message, so a case may leave off the end, as out_of_range
  // does.
  std::string message;
};
// GoogleTest calls this to print the parameter, so a failure shows the case's name instead of the
// raw bytes of the struct.
void PrintTo(const BadCellCase& c, std::ostream* os) { *os << c.name; }

class TableBadCell : public ::testing::TestWithParam<BadCellCase> {};

TEST_P(TableBadCell, IsReportedWithFileLineColumnAndTextAndTheRowIsSkipped) {
  LogCapture log;
  WeaponTable weapons;
  // Line 14 of the file, like a designer's real table.
  std::string csv = "weapon_idx,level,cooltime,speed,pierce,values\n";
  for (int i = 1; i <= 12; ++i) csv += std::to_string(i) + ",1,10,1,0,\n";
  csv += GetParam().row + "\n";
  csv += "99,1,10,1,0,\n";
  ReadTable(weapons, csv, "WeaponInfo");
  EXPECT_TRUE(log.Contains(LogLevel::Error, GetParam().message)) << "expected: " << GetParam().message;
  // Twelve rows before the bad one and one after it make 13.
  EXPECT_EQ(weapons.DataList().size(), 13u) << "only the bad row is skipped";
  EXPECT_EQ(weapons.GetData({50, 1}), nullptr);
  EXPECT_NE(weapons.GetData({99, 1}), nullptr) << "rows after the bad one still load";
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// and underscores. In bad_key the cell is a 5 and a capital letter O, not the number 50. The short
// and long rows are measured against the header's six columns, with columns counted from 1, so the
// extra cell is column 7.
INSTANTIATE_TEST_SUITE_P(
    Cases, TableBadCell,
    ::testing::Values(
        BadCellCase{"not_an_integer", "50,1,abc,1,0,",
                    "assets/tables/WeaponInfo.csv:14 column cooltime: \"abc\" is not an integer; row skipped"},
        BadCellCase{"fraction_in_integer", "50,1,1.5,1,0,",
                    "assets/tables/WeaponInfo.csv:14 column cooltime: \"1.5\" is not an integer; row skipped"},
        BadCellCase{"out_of_range", "50,1,3000000000,1,0,",
                    "assets/tables/WeaponInfo.csv:14 column cooltime: \"3000000000\" is out of range"},
        BadCellCase{"not_a_number", "50,1,10,fast,0,",
                    "assets/tables/WeaponInfo.csv:14 column speed: \"fast\" is not a number; row skipped"},
        BadCellCase{"not_a_flag", "50,1,10,1,maybe,",
                    "assets/tables/WeaponInfo.csv:14 column pierce: \"maybe\" is not true or false; row skipped"},
        BadCellCase{"bad_list_item", "50,1,10,1,0,1;x;3",
                    "assets/tables/WeaponInfo.csv:14 column values: \"1;x;3\" item 2 (\"x\") is not an integer"},
        BadCellCase{"bad_key", "5O,1,10,1,0,",
                    "assets/tables/WeaponInfo.csv:14 column weapon_idx: \"5O\" is not an integer; row skipped"},
        BadCellCase{"empty_key", ",1,10,1,0,",
                    "assets/tables/WeaponInfo.csv:14 column weapon_idx: the key is empty; row skipped"},
        BadCellCase{"short_row", "50,1,10",
                    "assets/tables/WeaponInfo.csv:14 column speed: the row ends before this column, 3 cells where the "
                    "header has 6; row skipped"},
        BadCellCase{"long_row", "50,1,10,1,0,,9",
                    "assets/tables/WeaponInfo.csv:14 column 7: a cell past the last column, 7 cells where the header "
                    "has 6; row skipped"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(TableColumnsCheck, BlankCellsKeepTheDeclaredDefault) {
  StageTable stages;
  // Both cells after the key are blank: the number falls back on its declared 10 and the text is
  // simply empty.
  ReadTable(stages, "stage_idx,name,wave_count\n1,,\n");
  ASSERT_NE(stages.GetData(1), nullptr);
  EXPECT_EQ(stages.GetData(1)->wave_count, 10);
  EXPECT_EQ(stages.GetData(1)->name, "");
}

// A forgotten number must not read as 0: without a declared default a blank number cell is an error like
// "abc"; a blank text or list is empty.
TEST(TableColumnsCheck, ABlankNumberCellWithoutADeclaredDefaultIsAnErrorAndTheRowIsSkipped) {
  LogCapture log;
  WeaponTable weapons;
  ReadTable(weapons, "weapon_idx,level,cooltime,speed,pierce,values\n1,1,,1.5,true,\n2,1,10,,,\n", "WeaponInfo");
  EXPECT_EQ(weapons.GetData({1, 1}), nullptr);
  EXPECT_EQ(weapons.GetData({2, 1}), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "assets/tables/WeaponInfo.csv:2 column cooltime: \"\" is empty and the "
                           "column has no default; row skipped"));
  // Speed and pierce are blank in the same row and both are reported, so reading a row goes on
  // past its first bad cell and one load names all of that row's mistakes.
  EXPECT_TRUE(log.Contains(LogLevel::Error, "WeaponInfo.csv:3 column speed: \"\" is empty"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "WeaponInfo.csv:3 column pierce: \"\" is empty"));
  EXPECT_FALSE(log.Contains("column values")) << "a blank list is an empty list";
}

TEST(TableColumnsCheck, AMissingColumnIsAnErrorAndUnknownColumnsAWarningButNotesAreQuiet) {
  LogCapture log;
  StageTable stages;
  // The misspelt header counts twice: "name" is missing, which is an error, and "nmae" is unknown,
  // which is a warning. A column starting with # is a note and is passed over without a message.
  ReadTable(stages, "stage_idx,nmae,#note\n1,Dunes,for the designer\n", "StageInfo");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "assets/tables/StageInfo.csv: no columns 'name', 'wave_count'"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "assets/tables/StageInfo.csv: column 'nmae' is not read"));
  EXPECT_FALSE(log.Contains("#note"));
  ASSERT_NE(stages.GetData(1), nullptr) << "rows still load with the missing column's default";
  EXPECT_EQ(stages.GetData(1)->wave_count, 10);
}

// A missing key column is worse than another missing column: no row could be found by its key, so
// none is kept, not even for DataList.
TEST(TableColumnsCheck, WithoutItsKeyColumnATableHasNoRows) {
  LogCapture log;
  WeaponTable weapons;
  ReadTable(weapons, "weapon_idx,cooltime\n1,10\n", "WeaponInfo");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "assets/tables/WeaponInfo.csv: no key column 'level'"));
  EXPECT_TRUE(weapons.DataList().empty());
}

TEST(TableColumnsCheck, ARepeatedColumnNameIsNamedWithBothPlaces) {
  LogCapture log;
  StageTable stages;
  // The second "name" is column 4, counted from 1. The row still loads, with the text from the
  // first of the two columns.
  ReadTable(stages, "stage_idx,name,wave_count,name\n1,Dunes,5,Oasis\n", "StageInfo");
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "assets/tables/StageInfo.csv:1 column name: the name is used again by column 4; only the "
                           "first is read"));
  EXPECT_EQ(stages.GetData(1)->name, "Dunes");
}

}  // namespace
}  // namespace Quorvane
