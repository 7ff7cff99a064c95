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

TableColumns::TableColumns(const std::unordered_map<std::string, size_t>& columnIndex, const CsvRecord& record,
                           std::string_view displayName, std::vector<std::string>& errors)
    : mode_(Mode::Read), columnIndex_(&columnIndex), record_(&record), displayName_(displayName), errors_(&errors) {}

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

}  // namespace Quorvane
