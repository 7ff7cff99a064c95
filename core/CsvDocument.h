#pragma once
// A parsed CSV file: the header row and the records below it, each with the line it starts on, so errors
// in a table can point at the line a designer sees in a text editor. Accepts what spreadsheet programs
// write: a UTF-8 byte-order mark, CRLF, LF or CR line ends, quoted cells holding commas, quotes ("") and
// line breaks. Parsing never throws; every fault is reported with the file, the line and the column:
// - a quote that is never closed drops the record it opened, and reading goes on at the next line;
// - bytes that are not UTF-8 text, and NUL bytes, are replaced with U+FFFD, so every cell is valid text.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvane {

struct CsvRecord {
  int line = 0;  // 1-based line the record starts on
  std::vector<std::string> cells;
};

class CsvDocument final {
 public:
  // Parses text. Problems are appended to errors, each starting with displayName and the line.
  static CsvDocument Parse(std::string_view text, std::string_view displayName, std::vector<std::string>& errors);
  // Reads and parses a file; nothing, with the reason in errors, when it is missing, a folder, unreadable or
  // not UTF-8 (UTF-16 text is recognised and named).
  static std::optional<CsvDocument> Read(const std::filesystem::path& file, std::string_view displayName,
                                         std::vector<std::string>& errors);

  // The first record (the column names); empty for an empty file.
  const std::vector<std::string>& header() const { return header_; }
  int headerLine() const { return headerLine_; }
  // Every record after the header, blank lines left out.
  const std::vector<CsvRecord>& records() const { return records_; }

  // How messages name the cell at index column: "column cooltime", or "column 7" past the header's end.
  std::string ColumnName(size_t column) const;

 private:
  std::vector<std::string> header_;
  int headerLine_ = 0;
  std::vector<CsvRecord> records_;
};

}  // namespace Quorvane
