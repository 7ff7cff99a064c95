#pragma once
// A parsed CSV file: the header row and the records below it, each with the line it starts on, so errors
// in a table can point at the line a designer sees in a text editor. Accepts what spreadsheet programs
// write: a UTF-8 byte-order mark, CRLF, LF or CR line ends, quoted cells holding commas, quotes ("") and
// line breaks. A quote that is never closed is reported and drops the record it opened; parsing never
// throws.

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

  // The first record (the column names); empty for an empty file.
  const std::vector<std::string>& header() const { return header_; }
  int headerLine() const { return headerLine_; }
  // Every record after the header, blank lines left out.
  const std::vector<CsvRecord>& records() const { return records_; }

 private:
  std::vector<std::string> header_;
  int headerLine_ = 0;
  std::vector<CsvRecord> records_;
};

}  // namespace Quorvane
