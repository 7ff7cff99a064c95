/*
 * Checks that a lookup finds rows only in tables that are loaded, in three stages within one
 * process: no Tables asset, a list naming Define, then a list naming Localize. Each loading stage
 * writes its files into the same temporary folder and then builds a new engine over it, so the
 * second load reads the rewritten list.
 */
#include <gtest/gtest.h>

#include "core/CoreRows.h"
#include "core/CoreTables.h"
#include "core/Define.h"
#include "core/Localize.h"
#include "core/TableTypes.h"
#include "core/Tables.h"
#include "engine/objects/Engine.h"
#include "tests/core/CoreTestSupport.h"
#include "tests/support/TempAssets.h"

namespace Quorvane {
namespace {

// Texts and constants each read from a small table; without a Tables asset, or with a table left out of
// the list, every answer is null.
TEST(CoreRows, FindRowsOfTheLoadedTablesAndNothingOfAnAbsentOne) {
  EXPECT_EQ(Tables::Instance(), nullptr);
  EXPECT_EQ(CoreRows::Texts(), nullptr);
  EXPECT_EQ(CoreRows::Text("str_title"), nullptr);
  EXPECT_EQ(CoreRows::Constants(), nullptr);
  EXPECT_EQ(CoreRows::Constant("wave_item_count"), nullptr);

  RegisterCoreTables(TableTypes::Instance());
  engine::test::TempDir dir;
  dir.Write("data/Tables.json", R"({"tableList": ["Define"]})");
  dir.Write("tables/Define.csv", "index,value\nwave_item_count,12\n");
  {
    // The inner block destroys this engine before the second one is built, so the two never exist
    // side by side.
    engine::Engine engine{engine::EngineOptions{dir.str(), 0}};
    test::RunCreate<Tables>(engine);
    ASSERT_NE(Tables::Instance(), nullptr);
    ASSERT_NE(CoreRows::Constant("wave_item_count"), nullptr);
    EXPECT_EQ(CoreRows::Constant("wave_item_count")->value, 12);
    EXPECT_EQ(CoreRows::Constants(), Tables::Instance()->GetTable<Define>());
    EXPECT_EQ(CoreRows::Constant("wave_item"), nullptr) << "a key is matched whole";
    EXPECT_EQ(CoreRows::Texts(), nullptr) << "Localize is not in the table list";
    EXPECT_EQ(CoreRows::Text("str_title"), nullptr);
  }

  dir.Write("data/Tables.json", R"({"tableList": ["Localize"]})");
  dir.Write("tables/Localize.csv", "idx,ko,en\nstr_title,설정,Options\n");
  engine::Engine engine{engine::EngineOptions{dir.str(), 0}};
  test::RunCreate<Tables>(engine);
  ASSERT_NE(Tables::Instance(), nullptr);
  ASSERT_NE(CoreRows::Text("str_title"), nullptr);
  EXPECT_EQ(CoreRows::Texts(), Tables::Instance()->GetTable<Localize>());
  // This key is one letter longer than the stored one, while wave_item above is shorter than its
  // stored key, so a prefix match in either direction would be caught.
  EXPECT_EQ(CoreRows::Text("str_titles"), nullptr);
  EXPECT_EQ(CoreRows::Constants(), nullptr) << "Define is not in the table list";
}

}  // namespace
}  // namespace Quorvane
