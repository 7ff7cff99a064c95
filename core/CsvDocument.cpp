#include "core/CsvDocument.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>

#include "engine/text/Utf8.h"

namespace Quorvane {

namespace {

bool IsBlank(const CsvRecord& record) { return record.cells.size() == 1 && record.cells[0].empty(); }

// closes[i]: a quoted cell whose text starts at i is closed somewhere later. Inside quotes a run of quotes
// reads in pairs ("" is one quote), so a run closes the cell exactly when its length is odd. Knowing this
// up front lets an unclosed quote drop only its own line instead of swallowing the rest of the file.
std::vector<uint8_t> ClosingQuoteAhead(std::string_view text) {
  std::vector<uint8_t> closes(text.size() + 1, 0);
  size_t run = 0;
  for (size_t i = text.size(); i-- > 0;) {
    if (text[i] != '"') {
      run = 0;
      closes[i] = closes[i + 1];
    } else {
      ++run;
      closes[i] = (run % 2 == 1) || closes[i + run];
    }
  }
  return closes;
}

std::string Counted(int n, std::string_view one, std::string_view many) {
  return fmt::format("{} {}", n, n == 1 ? one : many);
}

// A fault found while splitting, named once the header (and with it the column names) is known.
struct Fault {
  int line;
  size_t column;
  std::string what;
};

// Replaces every byte that starts no UTF-8 sequence, and every NUL, with U+FFFD. Returns what it
// replaced ("" when the cell was clean); line is advanced past the cell's line breaks and faultLine set
// to the line of the first replaced byte.
std::string MakeValidText(std::string& cell, int& line, int& faultLine) {
  int invalid = 0;
  int nul = 0;
  std::string out;
  bool copying = false;
  for (size_t i = 0; i < cell.size();) {
    char32_t cp = 0;
    size_t len = engine::Utf8::Decode(cell, i, cp);
    const bool bad = len == 0 || cp == 0;
    if (bad) {
      if (invalid + nul == 0) faultLine = line;
      (len == 0 ? invalid : nul) += 1;
      if (!copying) {
        out.assign(cell, 0, i);
        copying = true;
      }
      engine::Utf8::Append(out, engine::Utf8::kReplacement);
      len = 1;
    } else if (copying) {
      out.append(cell, i, len);
    }
    if (cell[i] == '\n') ++line;
    i += len;
  }
  if (!copying) return {};
  cell = std::move(out);
  std::string what;
  if (invalid > 0) what = Counted(invalid, "byte that is not UTF-8 text", "bytes that are not UTF-8 text");
  if (nul > 0) what += (what.empty() ? "" : " and ") + Counted(nul, "NUL byte", "NUL bytes");
  return what + (invalid + nul == 1 ? " replaced with U+FFFD" : ", each replaced with U+FFFD");
}

// UTF-16 from a spreadsheet's "Unicode text" export: a byte-order mark, or ASCII with a NUL in every
// other byte.
bool LooksLikeUtf16(std::string_view text) {
  if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) return true;
  const size_t n = std::min<size_t>(text.size(), 64) & ~size_t{1};
  if (n < 4) return false;
  size_t evenNul = 0;
  size_t oddNul = 0;
  for (size_t i = 0; i < n; ++i) {
    if (text[i] == '\0') ++(i % 2 == 0 ? evenNul : oddNul);
  }
  return (oddNul == n / 2 && evenNul == 0) || (evenNul == n / 2 && oddNul == 0);
}

}  // namespace

std::string CsvDocument::ColumnName(size_t column) const {
  if (column < header_.size() && !header_[column].empty()) return "column " + header_[column];
  return fmt::format("column {}", column + 1);
}

CsvDocument CsvDocument::Parse(std::string_view text, std::string_view displayName, std::vector<std::string>& errors) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  const std::vector<uint8_t> closes = ClosingQuoteAhead(text);

  std::vector<CsvRecord> all;
  std::vector<Fault> faults;
  CsvRecord record;
  std::string cell;
  int line = 1;
  record.line = line;
  bool inQuotes = false;
  bool cellWasQuoted = false;

  auto endCell = [&] {
    record.cells.push_back(std::move(cell));
    cell.clear();
    cellWasQuoted = false;
  };
  auto endRecord = [&] {
    endCell();
    all.push_back(std::move(record));
    record = CsvRecord{};
  };
  // i at '\r' or '\n': steps over the line end (CRLF is one).
  auto skipLineEnd = [&](size_t& i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
  };

  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inQuotes) {
      if (c == '"') {
        if (i + 1 < text.size() && text[i + 1] == '"') {
          cell.push_back('"');
          ++i;
        } else {
          inQuotes = false;
        }
      } else if (c == '\r' || c == '\n') {
        // A line break inside a cell is '\n' whatever the file's line ends are.
        skipLineEnd(i);
        cell.push_back('\n');
        ++line;
      } else {
        cell.push_back(c);
      }
      continue;
    }
    if (c == '"' && cell.empty() && !cellWasQuoted) {
      if (!closes[i + 1]) {
        faults.push_back({line, record.cells.size(), "a quote opens a cell and is never closed; row skipped"});
        const size_t end = text.find_first_of("\r\n", i + 1);
        if (end == std::string_view::npos) {
          record = CsvRecord{};
          cell.clear();
          i = text.size();
          break;
        }
        i = end;
        skipLineEnd(i);
        cell.clear();
        cellWasQuoted = false;
        record = CsvRecord{};
        record.line = ++line;
        continue;
      }
      inQuotes = true;
      cellWasQuoted = true;
    } else if (c == ',') {
      endCell();
    } else if (c == '\r' || c == '\n') {
      skipLineEnd(i);
      endRecord();
      record.line = ++line;
    } else {
      // A quote inside an unquoted cell, or text after a closing quote, is kept as written.
      cell.push_back(c);
    }
  }
  if (!cell.empty() || !record.cells.empty() || cellWasQuoted) endRecord();

  CsvDocument doc;
  size_t first = 0;
  while (first < all.size() && IsBlank(all[first])) ++first;
  if (first < all.size()) {
    doc.header_ = std::move(all[first].cells);
    doc.headerLine_ = all[first].line;
    for (size_t i = first + 1; i < all.size(); ++i) {
      if (!IsBlank(all[i])) doc.records_.push_back(std::move(all[i]));
    }
  }

  auto makeValid = [&faults](std::vector<std::string>& cells, int startLine) {
    int cellLine = startLine;
    for (size_t column = 0; column < cells.size(); ++column) {
      int faultLine = cellLine;
      std::string what = MakeValidText(cells[column], cellLine, faultLine);
      if (!what.empty()) faults.push_back({faultLine, column, std::move(what)});
    }
  };
  makeValid(doc.header_, doc.headerLine_);
  for (CsvRecord& r : doc.records_) makeValid(r.cells, r.line);

  std::stable_sort(faults.begin(), faults.end(), [](const Fault& a, const Fault& b) { return a.line < b.line; });
  for (const Fault& f : faults) {
    errors.push_back(fmt::format("{}:{} {}: {}", displayName, f.line, doc.ColumnName(f.column), f.what));
  }
  return doc;
}

std::optional<CsvDocument> CsvDocument::Read(const std::filesystem::path& file, std::string_view displayName,
                                             std::vector<std::string>& errors) {
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(file, ec);
  if (!std::filesystem::exists(status)) {
    errors.push_back(fmt::format("{} cannot be read: there is no such file", displayName));
    return std::nullopt;
  }
  if (std::filesystem::is_directory(status)) {
    errors.push_back(fmt::format("{} is a folder, not a table file", displayName));
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  if (in) text << in.rdbuf();
  if (!in || in.bad()) {
    errors.push_back(fmt::format("{} cannot be read", displayName));
    return std::nullopt;
  }
  const std::string content = text.str();
  if (LooksLikeUtf16(content)) {
    errors.push_back(
        fmt::format("{} is UTF-16 text; tables are read as UTF-8 (save it as \"CSV UTF-8\")", displayName));
    return std::nullopt;
  }
  return Parse(content, displayName, errors);
}

}  // namespace Quorvane
