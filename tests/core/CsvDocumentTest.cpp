#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/CsvDocument.h"

namespace Quorvane {
namespace {

using Rows = std::vector<std::vector<std::string>>;

struct CsvCase {
  const char* name;
  std::string text;
  std::vector<std::string> header;
  Rows rows;
  std::vector<int> lines;
};
void PrintTo(const CsvCase& c, std::ostream* os) { *os << c.name; }

class CsvParse : public ::testing::TestWithParam<CsvCase> {};

TEST_P(CsvParse, ReadsCellsAndTheLineEachRecordStartsOn) {
  const CsvCase& c = GetParam();
  std::vector<std::string> errors;
  const CsvDocument doc = CsvDocument::Parse(c.text, "assets/tables/T.csv", errors);
  EXPECT_TRUE(errors.empty()) << errors.front();
  EXPECT_EQ(doc.header(), c.header);
  Rows rows;
  std::vector<int> lines;
  for (const auto& r : doc.records()) {
    rows.push_back(r.cells);
    lines.push_back(r.line);
  }
  EXPECT_EQ(rows, c.rows);
  EXPECT_EQ(lines, c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CsvParse,
    ::testing::Values(
        CsvCase{"plain", "a,b\n1,2\n3,4\n", {"a", "b"}, {{"1", "2"}, {"3", "4"}}, {2, 3}},
        CsvCase{"no_final_newline", "a,b\n1,2", {"a", "b"}, {{"1", "2"}}, {2}},
        CsvCase{"crlf", "a,b\r\n1,2\r\n3,4\r\n", {"a", "b"}, {{"1", "2"}, {"3", "4"}}, {2, 3}},
        CsvCase{"lone_cr", "a,b\r1,2\r", {"a", "b"}, {{"1", "2"}}, {2}},
        CsvCase{"byte_order_mark", "\xEF\xBB\xBFidx,en\nk,v\n", {"idx", "en"}, {{"k", "v"}}, {2}},
        CsvCase{
            "quoted_comma_and_quote", "a,b\n\"x, y\",\"say \"\"hi\"\"\"\n", {"a", "b"}, {{"x, y", "say \"hi\""}}, {2}},
        CsvCase{"newline_in_quotes_counts_lines",
                "a,b\n\"two\r\nlines\",1\n5,6\n",
                {"a", "b"},
                {{"two\nlines", "1"}, {"5", "6"}},
                {2, 4}},
        CsvCase{"empty_cells", "a,b,c\n,,\n1,,3\n", {"a", "b", "c"}, {{"", "", ""}, {"1", "", "3"}}, {2, 3}},
        CsvCase{"quoted_empty_cell", "a,b\n\"\",x", {"a", "b"}, {{"", "x"}}, {2}},
        CsvCase{"blank_lines_skipped", "\na,b\n\n1,2\n\n", {"a", "b"}, {{"1", "2"}}, {4}},
        CsvCase{"stray_quote_kept", "a\nab\"c\n", {"a"}, {{"ab\"c"}}, {2}}, CsvCase{"empty_file", "", {}, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CsvParseErrors, AnUnclosedQuoteIsReportedWithItsLineAndDropsOnlyThatRecord) {
  std::vector<std::string> errors;
  const CsvDocument doc = CsvDocument::Parse("a,b\n1,2\n3,\"open\n4,5\n", "assets/tables/T.csv", errors);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "assets/tables/T.csv:3: a quoted cell is never closed; the record is dropped");
  ASSERT_EQ(doc.records().size(), 1u);
  EXPECT_EQ(doc.records()[0].cells, (std::vector<std::string>{"1", "2"}));
}

}  // namespace
}  // namespace Quorvane
