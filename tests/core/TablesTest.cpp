/*
 * Builds small asset folders in a temporary directory, loads them through Tables and checks what
 * was loaded, logged and refused. Each TablesAsset test starts from the good CSV files of SetUp,
 * breaks or adds files, writes data/Tables.json, and then creates an engine on that folder and
 * runs Tables. Faults have different weights: an unknown class is just logged, an unreadable file
 * also reaches CheckLoaded, a value outside its column's rules reaches CheckValues, and a number
 * cell that does not parse costs its row. The DefineKeys tests need no folder and read a Define
 * table straight from text.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/CoreTables.h"
#include "core/Define.h"
#include "core/Localize.h"
#include "core/TableTypes.h"
#include "core/Tables.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "tests/core/CoreTestSupport.h"
#include "tests/support/TempAssets.h"

namespace Quorvane {
namespace {

using engine::LogCapture;
using engine::LogLevel;

struct CountRow {
  int32_t idx = 0;
  int32_t count = 0;
  // Ties each CSV header name to the field that takes its cells. The call on c gives back
  // something callable, so the columns can be chained.
  void Bind(TableColumns& c) { c("idx", idx)("count", count); }
};
class CountTable : public Table<CountRow, int32_t> {
 public:
  // "idx" names the key column, so GetData(1) finds the row whose idx cell is 1.
  CountTable() : Table("idx") {}
};
// Registered under its own class, so asking for the base class must not find it.
class SpecialCountTable final : public CountTable {};

// A row whose columns declare their rules: a range, a list range, a default, and the three references.
struct RuledRow {
  int32_t idx = 0;
  int32_t speed = 0;
  std::vector<int32_t> weights;
  // The initialiser doubles as the column's default: Bind marks bonus with Default(), so an empty
  // cell leaves this 7 in place.
  int32_t bonus = 7;
  int32_t count_idx = 0;
  std::string look;
  std::string picture;
  void Bind(TableColumns& c) {
    // Both ends of a Range are allowed: a speed of 500 and weights of 0 and 100 pass. On a list
    // column the range applies to the single elements, so "10;200" is faulted for the 200 alone.
    c("idx", idx)("speed", speed, Range(10, 500))("weights", weights, Range(0, 100))("bonus", bonus, Default());
    // KeyOf wants the value to be a key of the SpecialCount table, so that table must be listed
    // too. Template wants a file templates/<value>.json.
    c("count_idx", count_idx, KeyOf("SpecialCount"))("look", look, Template());
    // The value must be a sprite listed in atlases/Atlas_Test.json, which a test using this row
    // has to write itself.
    c("picture", picture, Sprite("Atlas_Test"));
  }
};
class RuledTable final : public Table<RuledRow, int32_t> {
 public:
  RuledTable() : Table("idx") {}
};

class TablesAsset : public ::testing::Test {
 protected:
  // Leaves three readable tables on disk but no data/Tables.json. Each test writes that list
  // itself, and must do so before Tables runs.
  void SetUp() override {
    RegisterCoreTables(TableTypes::Instance());
    // The name is the link between the parts: the same "SpecialCount" stands in tableList, in the
    // CSV file name and in KeyOf.
    TableTypes::Instance().Register<SpecialCountTable>("SpecialCount");
    dir.Write("tables/Define.csv", "index,value\nwave_remaintime,30\n");
    dir.Write("tables/Localize.csv", "idx,en\nstr_hi,Hi\n");
    dir.Write("tables/SpecialCount.csv", "idx,count\n1,5\n");
  }

  engine::test::TempDir dir;
};

TEST_F(TablesAsset, LoadsEveryListedTableAndFindsItByItsExactClass) {
  dir.Write("data/Tables.json", R"({"tableList": ["Define", "Localize", "SpecialCount"]})");
  engine::Engine engine(engine::EngineOptions{dir.str(), 1});
  test::RunCreate<Tables>(engine);
  Tables* tables = Tables::Instance();
  ASSERT_NE(tables, nullptr);

  // Asserted, not just expected, because the next line dereferences the table.
  ASSERT_NE(tables->GetTable<Define>(), nullptr);
  EXPECT_EQ(tables->GetTable<Define>()->GetData("wave_remaintime")->value, 30);
  ASSERT_NE(tables->GetTable<Localize>(), nullptr);
  EXPECT_NE(tables->GetTable<Localize>()->GetData("str_hi"), nullptr);
  ASSERT_NE(tables->GetTable<SpecialCountTable>(), nullptr);
  EXPECT_EQ(tables->GetTable<SpecialCountTable>()->GetData(1)->count, 5);
  EXPECT_EQ(tables->GetTable<CountTable>(), nullptr) << "lookup is by exact class, not by base class";
}

// The unknown class and the missing file are listed ahead of Define, so Define loading shows that
// neither fault stops the run through the list.
TEST_F(TablesAsset, AnUnknownClassOrAMissingFileIsReportedAndTheOtherTablesStillLoad) {
  // The capture starts before Tables runs, since the errors are logged during loading.
  LogCapture log;
  dir.Write("data/Tables.json", R"({"tableList": ["Nonsense", "Localize", "Define"]})");
  // Takes away the good file that SetUp wrote, leaving its name in the list.
  std::filesystem::remove(dir.path() / "tables/Localize.csv");
  engine::Engine engine(engine::EngineOptions{dir.str(), 0});
  test::RunCreate<Tables>(engine);
  ASSERT_NE(Tables::Instance(), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no table class 'Nonsense' is registered"));
  const std::string localize = (dir.path() / "tables/Localize.csv").string();
  EXPECT_TRUE(log.Contains(LogLevel::Error, localize + " cannot be read: there is no such file"))
      << "the file is named as it was read";
  EXPECT_EQ(Tables::Instance()->GetTable<Localize>(), nullptr);
  EXPECT_NE(Tables::Instance()->GetTable<Define>(), nullptr);
  const auto notLoaded = Tables::Instance()->CheckLoaded();
  ASSERT_TRUE(notLoaded.has_value()) << "a table file that cannot be read must be told to the boot";
  // The count is 1 although two of the three entries failed: just the unreadable file is counted.
  EXPECT_NE(notLoaded->find("1 of the listed design tables could not be loaded: " + localize), std::string::npos)
      << *notLoaded;
  EXPECT_EQ(notLoaded->find("Nonsense"), std::string::npos) << "a class this build lacks is no authoring fault";
}

TEST_F(TablesAsset, EveryTableFileThatCannotBeReadIsNamedAsWhatItIs) {
  // The file has to go first, because a folder of the same name cannot be created while it exists.
  std::filesystem::remove(dir.path() / "tables/Localize.csv");
  dir.Write("tables/Localize.csv/readme.txt", "a folder where the table should be");
  // The length is given because the text holds zero bytes; without it the string would end after
  // the "i". The 8 bytes are a two-byte mark and three characters of two bytes each.
  dir.Write("tables/SpecialCount.csv", std::string("\xFF\xFEi\0d\0x\0", 8));
  // A UTF-8 byte order mark and two blank lines: the file has bytes in it but no header, and still
  // counts as empty.
  dir.Write("tables/Define.csv", "\xEF\xBB\xBF\n\n");
  dir.Write("data/Tables.json", R"({"tableList": ["Define", "Localize", "SpecialCount"]})");
  LogCapture log;
  engine::Engine engine(engine::EngineOptions{dir.str(), 0});
  test::RunCreate<Tables>(engine);
  ASSERT_NE(Tables::Instance(), nullptr);
  const std::string tables = (dir.path() / "tables").string();
  const std::string expected[] = {
      tables + "/Define.csv is empty; the table is not loaded",
      tables + "/Localize.csv is a folder, not a table file; the table is not loaded",
      tables + "/SpecialCount.csv is UTF-16 text; tables are read as UTF-8",
  };
  for (const auto& message : expected) EXPECT_TRUE(log.Contains(LogLevel::Error, message)) << message;
  EXPECT_EQ(Tables::Instance()->GetTable<Define>(), nullptr);
  EXPECT_EQ(Tables::Instance()->GetTable<Localize>(), nullptr);
  EXPECT_EQ(Tables::Instance()->GetTable<SpecialCountTable>(), nullptr);
  const auto notLoaded = Tables::Instance()->CheckLoaded();
  ASSERT_TRUE(notLoaded.has_value());
  // All three kinds of unreadable file count towards the refusal, unlike the unknown class in the
  // test before.
  EXPECT_NE(notLoaded->find("3 of the listed design tables could not be loaded"), std::string::npos) << *notLoaded;
}

TEST_F(TablesAsset, CellMessagesNameTheFileUnderTheFolderTheAssetsCameFrom) {
  dir.Write("tables/SpecialCount.csv", "idx,count\n1,5\n2,lots\n");
  dir.Write("data/Tables.json", R"({"tableList": ["SpecialCount"]})");
  LogCapture log;
  engine::Engine engine(engine::EngineOptions{dir.str(), 0});
  test::RunCreate<Tables>(engine);
  ASSERT_NE(Tables::Instance(), nullptr);
  EXPECT_FALSE(Tables::Instance()->CheckLoaded().has_value()) << "a bad row leaves the table loaded";
  EXPECT_TRUE(log.Contains(LogLevel::Error, (dir.path() / "tables/SpecialCount.csv").string() +
                                                ":3 column count: \"lots\" is not an integer; row skipped"));
}

TEST(DefineKeys, TheCheckNamesEveryMissingKeyInOneError) {
  Define define;
  test::ReadTable(define, "index,value\nboss_gem,30\ncard_cost,100\n", "Define");
  // Two of these five keys have rows. The message lists the other three in the order they stand
  // here, not sorted.
  const std::string_view keys[] = {"boss_gem", "wave_remaintime", "card_cost", "revive_damage", "bonus_caps"};
  LogCapture log;
  const auto message = Define::CheckRequiredKeys(&define, keys);
  ASSERT_TRUE(message.has_value());
  EXPECT_EQ(*message,
            "Define: 3 of the keys the game reads have no row in assets/tables/Define.csv: wave_remaintime, "
            "revive_damage, bonus_caps");
  // Three missing keys give one log entry. The count is taken before the calls below, which could
  // log entries of their own.
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, *message));

  // A span of length 1 holds just boss_gem, which has a row, so nothing is reported.
  EXPECT_FALSE(Define::CheckRequiredKeys(&define, std::span(keys, 1)).has_value());
  EXPECT_TRUE(Define::CheckRequiredKeys(nullptr).has_value()) << "no table at all is a fault too";
}

TEST(DefineKeys, GetValueOfAMissingKeyLogsAndGivesZero) {
  Define define;
  test::ReadTable(define, "index,value\nboss_gem,30\n", "Define");
  LogCapture log;
  EXPECT_EQ(define.GetValue("boss_gem"), 30);
  // A row whose value is 0 would return the same, so the log entry is what tells a missing key
  // from a real zero.
  EXPECT_EQ(define.GetValue("no_such_key"), 0);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no row for key 'no_such_key'"));
}

TEST(DefineKeys, AnOverrideChangesAnExistingRowButNeverAddsOne) {
  Define define;
  test::ReadTable(define, "index,value\nboss_gem,30\n", "Define");
  EXPECT_TRUE(define.OverrideValue("boss_gem", 45));
  EXPECT_EQ(define.GetData("boss_gem")->value, 45);
  // A refused override returns false and leaves the table as it was: no row for new_key, and still
  // one row in all.
  EXPECT_FALSE(define.OverrideValue("new_key", 1));
  EXPECT_EQ(define.GetData("new_key"), nullptr);
  EXPECT_EQ(define.DataList().size(), 1u);
}

// Follows three rows through both stages of checking. Row 1 is good, row 2 parses but breaks five
// rules and is kept, and row 3 fails to parse and is dropped. Row 3 therefore never reaches the
// value problems, which is why each problem found must belong to row 2.
TEST_F(TablesAsset, ValuesOutsideTheirColumnsRulesAreNamedWhereTheyAreAndRefusedInOneMessage) {
  TableTypes::Instance().Register<RuledTable>("Ruled");
  dir.Write("templates/Look_A.json", R"({"name": "Look_A"})");
  dir.Write("atlases/Atlas_Test.json", R"({"sprites": [{"name": "Pic_A"}]})");
  dir.Write("tables/Ruled.csv",
            "idx,speed,weights,bonus,count_idx,look,picture\n"
            "1,100,10;20,,1,Look_A,Pic_A\n"  // every value as its column declares, the bonus left default
            "2,0,10;200,3,9,Look_B,Pic_B\n"  // each column broken once
            "3,,10,3,1,Look_A,Pic_A\n");     // an empty number without a default: not read
  // SpecialCount is listed because count_idx refers to it. Its one key is 1, so row 2's 9 points
  // nowhere.
  dir.Write("data/Tables.json", R"({"tableList": ["Define", "Localize", "SpecialCount", "Ruled"]})");
  LogCapture log;
  engine::Engine engine(engine::EngineOptions{dir.str(), 1});
  test::RunCreate<Tables>(engine);
  const Tables* tables = Tables::Instance();
  ASSERT_NE(tables, nullptr);
  const RuledTable* ruled = tables->GetTable<RuledTable>();
  ASSERT_NE(ruled, nullptr);
  ASSERT_NE(ruled->GetData(1), nullptr);
  EXPECT_EQ(ruled->GetData(1)->bonus, 7) << "a column with a default keeps it for an empty cell";
  EXPECT_NE(ruled->GetData(2), nullptr) << "a row with values out of rule is kept; the boot refuses the tables";
  EXPECT_EQ(ruled->GetData(3), nullptr) << "an empty number cell without a default is refused like \"abc\"";
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "Ruled.csv:4 column speed: \"\" is empty and the column has no default; "
                           "row skipped"));

  // Flattens the problems to "column: message" so one comparison covers their number, text and
  // order. The order is that of the columns in Bind.
  std::vector<std::string> named;
  for (const TableValueProblem& p : tables->valueProblems()) {
    EXPECT_EQ(p.table, "Ruled");
    EXPECT_EQ(p.row, "2");
    named.push_back(p.column + ": " + p.message);
  }
  const std::vector<std::string> expected = {
      "speed: 0 is below 10 (the column takes 10 to 500)",
      "weights: 200 is above 100 (the column takes 0 to 100)",
      "count_idx: '9' has no SpecialCount row",
      "look: 'Look_B' names no template (there is no templates/Look_B.json)",
      "picture: 'Pic_B' is no sprite of the atlas Atlas_Test",
  };
  EXPECT_EQ(named, expected);
  for (const char* column : {"speed", "weights", "count_idx", "look", "picture"}) {
    EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("Ruled.csv:3 column ") + column + ": "))
        << column << " is logged with its file and line";
  }
  const std::optional<std::string> refused = tables->CheckValues();
  ASSERT_TRUE(refused.has_value());
  EXPECT_NE(refused->find("5 value(s)"), std::string::npos) << *refused;
  EXPECT_NE(refused->find("Ruled.csv:3 column look: 'Look_B' names no template"), std::string::npos) << *refused;
}

TEST_F(TablesAsset, TablesWhoseValuesKeepTheirRulesAreTaken) {
  TableTypes::Instance().Register<RuledTable>("Ruled");
  dir.Write("templates/Look_A.json", R"({"name": "Look_A"})");
  dir.Write("atlases/Atlas_Test.json", R"({"sprites": [{"name": "Pic_A"}]})");
  // Sits on the limits on purpose: 500 is the top of speed, and 0 and 100 are both ends of
  // weights. A range check that left out its ends would fail here.
  dir.Write("tables/Ruled.csv", "idx,speed,weights,bonus,count_idx,look,picture\n1,500,0;100,,1,Look_A,Pic_A\n");
  dir.Write("data/Tables.json", R"({"tableList": ["Define", "Localize", "SpecialCount", "Ruled"]})");
  engine::Engine engine(engine::EngineOptions{dir.str(), 1});
  test::RunCreate<Tables>(engine);
  ASSERT_NE(Tables::Instance(), nullptr);
  EXPECT_TRUE(Tables::Instance()->valueProblems().empty());
  EXPECT_EQ(Tables::Instance()->CheckValues(), std::nullopt);
}

}  // namespace
}  // namespace Quorvane
