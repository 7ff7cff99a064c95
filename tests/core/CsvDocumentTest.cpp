/*
 * Pins down how table text turns into records and error messages. Two parameterised suites feed
 * case lists to CsvDocument::Parse: well-formed text must give no error at all, while faulty text
 * must give exact messages and leave the other records whole. A last test goes through
 * CsvDocument::Read with files on disk, where unsuitable input yields no document. The caller owns
 * the error list and passes a display name, which the messages carry.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/CsvDocument.h"
#include "tests/support/TempAssets.h"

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
// GoogleTest finds this overload by argument-dependent lookup and prints the case name in place of
// the raw bytes of the struct.
void PrintTo(const CsvCase& c, std::ostream* os) { *os << c.name; }

class CsvParse : public ::testing::TestWithParam<CsvCase> {};

TEST_P(CsvParse, ReadsCellsAndTheLineEachRecordStartsOn) {
  const CsvCase& c = GetParam();
  std::vector<std::string> errors;
  const CsvDocument doc = CsvDocument::Parse(c.text, "assets/tables/T.csv", errors);
  // The streamed part is evaluated only when the check fails, so front() is not called on an empty
  // list.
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
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// One faulty text; the messages are compared in full and in order, so a change of wording must be
// made here too.
struct CsvFaultCase {
  const char* name;
  std::string text;
  Rows rows;  // the records that remain, after the header a,b
  std::vector<std::string> errors;
};
void PrintTo(const CsvFaultCase& c, std::ostream* os) { *os << c.name; }

class CsvParseFaults : public ::testing::TestWithParam<CsvFaultCase> {};

TEST_P(CsvParseFaults, AreReportedWithLineAndColumnAndSpoilNoOtherRecord) {
  const CsvFaultCase& c = GetParam();
  std::vector<std::string> errors;
  const CsvDocument doc = CsvDocument::Parse(c.text, "assets/tables/T.csv", errors);
  EXPECT_EQ(errors, c.errors);
  Rows rows;
  for (const auto& r : doc.records()) rows.push_back(r.cells);
  EXPECT_EQ(rows, c.rows);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CsvParseFaults,
    ::testing::Values(
        CsvFaultCase{"unclosed_quote_drops_only_its_row",
                     "a,b\n1,2\n3,\"open\n4,5\n",
                     {{"1", "2"}, {"4", "5"}},
                     {"assets/tables/T.csv:3 column b: a quote opens a cell and is never closed; row skipped"}},
        CsvFaultCase{"unclosed_quote_after_a_closed_one",
                     "a,b\n\"x\",\"y\n6,7\n8,\"\"\n",
                     {{"6", "7"}, {"8", ""}},
                     {"assets/tables/T.csv:2 column b: a quote opens a cell and is never closed; row skipped"}},
        CsvFaultCase{"unclosed_quote_on_the_last_line",
                     "a,b\n1,2\n\"x",
                     {{"1", "2"}},
                     {"assets/tables/T.csv:3 column a: a quote opens a cell and is never closed; row skipped"}},
        CsvFaultCase{"invalid_utf8",
                     "a,b\n1,caf\xE9\n",
                     {{"1", "caf\uFFFD"}},
                     {"assets/tables/T.csv:2 column b: 1 byte that is not UTF-8 text replaced with U+FFFD"}},
        CsvFaultCase{"nul_and_invalid_bytes_on_a_later_line_of_a_cell",
                     std::string("a,b\n1,\"x\ny\0\xFF\xFE\"\n", 15),
                     {{"1", "x\ny\uFFFD\uFFFD\uFFFD"}},
                     {"assets/tables/T.csv:3 column b: 2 bytes that are not UTF-8 text and 1 NUL byte, each "
                      "replaced with U+FFFD"}},
        CsvFaultCase{"fault_past_the_header",
                     "a,b\n1,2,\xC0\n",
                     {{"1", "2", "\uFFFD"}},
                     {"assets/tables/T.csv:2 column 3: 1 byte that is not UTF-8 text replaced with U+FFFD"}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(CsvRead, AFileThatIsNoUtf8TableIsReportedAsWhatItIs) {
  engine::test::TempDir dir;
  // Writing a file below it makes folder.csv a directory, a path that exists but holds no table.
  dir.Write("folder.csv/inside.txt", "x");
  dir.Write("utf16le.csv", std::string("\xFF\xFEi\0d\0x\0", 8));
  // The length is given because of the zero bytes. With no byte order mark, the encoding has to be
  // told from the content.
  dir.Write("utf16be_no_mark.csv", std::string("\0i\0d\0x\0,\0e\0n", 12));
  dir.Write("good.csv", "idx,en\nk,v\n");
  const std::pair<const char*, std::string> cases[] = {
      {"missing.csv", "missing.csv cannot be read: there is no such file"},
      {"folder.csv", "folder.csv is a folder, not a table file"},
      {"utf16le.csv", "utf16le.csv is UTF-16 text; tables are read as UTF-8"},
      {"utf16be_no_mark.csv", "utf16be_no_mark.csv is UTF-16 text; tables are read as UTF-8"},
  };
  for (const auto& [file, message] : cases) {
    std::vector<std::string> errors;
    EXPECT_FALSE(CsvDocument::Read(dir.path() / file, file, errors).has_value()) << file;
    ASSERT_EQ(errors.size(), 1u) << file;
    // rfind from position 0 tests for a prefix, so the message may go on after these words.
    EXPECT_EQ(errors[0].rfind(message, 0), 0u) << errors[0];
  }
  std::vector<std::string> errors;
  const auto good = CsvDocument::Read(dir.path() / "good.csv", "good.csv", errors);
  ASSERT_TRUE(good.has_value());
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(good->records().size(), 1u);
}

}  // namespace
}  // namespace Quorvane
