#include "core/TableColumns.h"

#include <fmt/format.h>

namespace Quorvane {

bool ColumnCodec<bool>::Parse(std::string_view cell, bool& out, std::string& error) {
  std::string s(detail::TrimAscii(cell));
  for (char& c : s) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  if (s == "true" || s == "1") return out = true, true;
  if (s == "false" || s == "0") return out = false, true;
  return error = "is not true or false", false;
}

TableColumns::TableColumns() : mode_(Mode::List) {}

std::string detail::PaddingWarning(std::string_view file, int line, std::string_view column, std::string_view cell,
                                   bool list) {
  std::string unpadded;
  size_t start = 0;
  while (true) {
    const size_t end = list ? cell.find(';', start) : std::string_view::npos;
    unpadded += TrimAscii(cell.substr(start, end == std::string_view::npos ? cell.npos : end - start));
    if (end == std::string_view::npos) break;
    unpadded += ';';
    start = end + 1;
  }
  if (unpadded == cell) return {};
  return fmt::format("{}:{} column {}: \"{}\" has spaces around its value; read as \"{}\"", file, line, column, cell,
                     unpadded);
}

TableColumns::TableColumns(const std::unordered_map<std::string, size_t>& columnIndex, const CsvRecord& record,
                           std::string_view displayName, std::vector<std::string>& errors,
                           std::vector<std::string>& warnings)
    : mode_(Mode::Read),
      columnIndex_(&columnIndex),
      record_(&record),
      displayName_(displayName),
      errors_(&errors),
      warnings_(&warnings) {}

const std::string* TableColumns::Cell(std::string_view name) const {
  auto it = columnIndex_->find(std::string(name));
  if (it == columnIndex_->end() || it->second >= record_->cells.size()) return nullptr;
  return &record_->cells[it->second];
}

void TableColumns::Fail(std::string_view name, const std::string& cell, const std::string& error) {
  ok_ = false;
  errors_->push_back(
      fmt::format("{}:{} column {}: \"{}\" {}; row skipped", displayName_, record_->line, name, cell, error));
}

void TableColumns::NotePadding(std::string_view name, const std::string& cell, bool list) {
  std::string warning = detail::PaddingWarning(displayName_, record_->line, name, cell, list);
  if (!warning.empty()) warnings_->push_back(std::move(warning));
}

}  // namespace Quorvane
