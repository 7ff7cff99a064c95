#include <gtest/gtest.h>

#include <string>

#include "core/CoreTables.h"
#include "core/Define.h"
#include "core/Localize.h"
#include "core/TableTypes.h"
#include "core/Tables.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "tests/core/CoreTestSupport.h"
#include "tests/engine/support/TempAssets.h"

namespace Quorvane {
namespace {

using engine::LogCapture;
using engine::LogLevel;

struct CountRow {
  int32_t idx = 0;
  int32_t count = 0;
  void Bind(TableColumns& c) { c("idx", idx)("count", count); }
};
class CountTable : public Table<CountRow, int32_t> {
 public:
  CountTable() : Table("idx") {}
};
// Registered under its own class, so asking for the base class must not find it.
class SpecialCountTable final : public CountTable {};

class TablesAsset : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterCoreTables(TableTypes::Instance());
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

  ASSERT_NE(tables->GetTable<Define>(), nullptr);
  EXPECT_EQ(tables->GetTable<Define>()->GetData("wave_remaintime")->value, 30);
  ASSERT_NE(tables->GetTable<Localize>(), nullptr);
  EXPECT_NE(tables->GetTable<Localize>()->GetData("str_hi"), nullptr);
  ASSERT_NE(tables->GetTable<SpecialCountTable>(), nullptr);
  EXPECT_EQ(tables->GetTable<SpecialCountTable>()->GetData(1)->count, 5);
  EXPECT_EQ(tables->GetTable<CountTable>(), nullptr) << "lookup is by exact class, not by base class";
}

TEST_F(TablesAsset, AnUnknownClassOrAMissingFileIsReportedAndTheOtherTablesStillLoad) {
  LogCapture log;
  dir.Write("data/Tables.json", R"({"tableList": ["Nonsense", "Localize", "Define"]})");
  std::filesystem::remove(dir.path() / "tables/Localize.csv");
  engine::Engine engine(engine::EngineOptions{dir.str(), 0});
  test::RunCreate<Tables>(engine);
  ASSERT_NE(Tables::Instance(), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no table class 'Nonsense' is registered"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "assets/tables/Localize.csv cannot be read"));
  EXPECT_EQ(Tables::Instance()->GetTable<Localize>(), nullptr);
  EXPECT_NE(Tables::Instance()->GetTable<Define>(), nullptr);
}

TEST(DefineKeys, TheCheckNamesEveryMissingKeyInOneError) {
  Define define;
  test::ReadTable(define, "index,value\nboss_gem,30\ncard_cost,100\n", "Define");
  const std::string_view keys[] = {"boss_gem", "wave_remaintime", "card_cost", "revive_damage", "bonus_caps"};
  LogCapture log;
  const auto message = Define::CheckRequiredKeys(&define, keys);
  ASSERT_TRUE(message.has_value());
  EXPECT_EQ(*message,
            "Define: 3 of the keys the game reads have no row in assets/tables/Define.csv: wave_remaintime, "
            "revive_damage, bonus_caps");
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, *message));

  EXPECT_FALSE(Define::CheckRequiredKeys(&define, std::span(keys, 1)).has_value());
  EXPECT_TRUE(Define::CheckRequiredKeys(nullptr).has_value()) << "no table at all is a fault too";
}

TEST(DefineKeys, GetValueOfAMissingKeyLogsAndGivesZero) {
  Define define;
  test::ReadTable(define, "index,value\nboss_gem,30\n", "Define");
  LogCapture log;
  EXPECT_EQ(define.GetValue("boss_gem"), 30);
  EXPECT_EQ(define.GetValue("no_such_key"), 0);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no row for key 'no_such_key'"));
}

TEST(DefineKeys, AnOverrideChangesAnExistingRowButNeverAddsOne) {
  Define define;
  test::ReadTable(define, "index,value\nboss_gem,30\n", "Define");
  EXPECT_TRUE(define.OverrideValue("boss_gem", 45));
  EXPECT_EQ(define.GetData("boss_gem")->value, 45);
  EXPECT_FALSE(define.OverrideValue("new_key", 1));
  EXPECT_EQ(define.GetData("new_key"), nullptr);
  EXPECT_EQ(define.DataList().size(), 1u);
}

}  // namespace
}  // namespace Quorvane
