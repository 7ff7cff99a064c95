#include "core/CsvDocument.h"

#include <fmt/format.h>

namespace Quorvane {

namespace {

bool IsBlank(const CsvRecord& record) { return record.cells.size() == 1 && record.cells[0].empty(); }

}  // namespace

CsvDocument CsvDocument::Parse(std::string_view text, std::string_view displayName, std::vector<std::string>& errors) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);

  std::vector<CsvRecord> all;
  CsvRecord record;
  std::string cell;
  int line = 1;
  record.line = line;
  bool inQuotes = false;
  bool cellWasQuoted = false;
  int quoteLine = 0;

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
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        cell.push_back('\n');
        ++line;
      } else {
        cell.push_back(c);
      }
      continue;
    }
    if (c == '"' && cell.empty() && !cellWasQuoted) {
      inQuotes = true;
      cellWasQuoted = true;
      quoteLine = line;
    } else if (c == ',') {
      endCell();
    } else if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      endRecord();
      record.line = ++line;
    } else {
      // A quote inside an unquoted cell, or text after a closing quote, is kept as written.
      cell.push_back(c);
    }
  }
  if (inQuotes) {
    errors.push_back(
        fmt::format("{}:{}: a quoted cell is never closed; the record is dropped", displayName, quoteLine));
  } else if (!cell.empty() || !record.cells.empty() || cellWasQuoted) {
    endRecord();
  }

  CsvDocument doc;
  size_t first = 0;
  while (first < all.size() && IsBlank(all[first])) ++first;
  if (first == all.size()) return doc;
  doc.header_ = std::move(all[first].cells);
  doc.headerLine_ = all[first].line;
  for (size_t i = first + 1; i < all.size(); ++i) {
    if (!IsBlank(all[i])) doc.records_.push_back(std::move(all[i]));
  }
  return doc;
}

}  // namespace Quorvane
