/*
 * Turns the cells of one CSV record into row members and sorts what is wrong with them onto three
 * paths. A cell that does not convert goes to the errors and clears ok_, a cell with stray spaces
 * goes to the warnings, and range problems and references go to the list given to CollectChecks.
 * The header's operator() calls these helpers for each bound column. The record, column index and
 * lists are borrowed, so they must outlive the object.
 */
#include "core/TableColumns.h"

#include <fmt/format.h>

#include <algorithm>

namespace Quorvane {

bool ColumnCodec<bool>::Parse(std::string_view cell, bool& out, std::string& error) {
  std::string s(detail::TrimAscii(cell));
  // Folding only A to Z lets "TRUE" and "True" match without depending on the locale.
  for (char& c : s) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  if (s == "true" || s == "1") return out = true, true;
  if (s == "false" || s == "0") return out = false, true;
  return error = "is not true or false", false;
}

TableColumns::TableColumns() : mode_(Mode::List) {}

std::string detail::PaddingWarning(std::string_view file, int line, std::string_view column, std::string_view cell,
                                   bool list) {
  // Rebuilds the cell from its trimmed items to compare: "10; 20" becomes "10;20", which differs,
  // so it is warned of.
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
  // Nothing sets ok_ back to true, and binding goes on, so one pass reports each bad cell of the
  // record.
  ok_ = false;
  errors_->push_back(
      fmt::format("{}:{} column {}: \"{}\" {}; row skipped", displayName_, record_->line, name, cell, error));
}

void TableColumns::CheckRange(std::string_view name, double value, const ColumnRule& rule) {
  std::string problem;
  // Both bounds are inclusive: under Range(10, 500), 10 passes and 9 gives "9 is below 10 (the
  // column takes 10 to 500)".
  if (rule.hasMin && value < rule.min) {
    problem = fmt::format("{} is below {}", value, rule.min);
  } else if (rule.hasMax && value > rule.max) {
    problem = fmt::format("{} is above {}", value, rule.max);
  } else {
    return;
  }
  if (rule.hasMin && rule.hasMax) problem += fmt::format(" (the column takes {} to {})", rule.min, rule.max);
  checks_->push_back({record_->line, {}, std::string(name), std::move(problem), rule, {}});
}

void TableColumns::NoteReference(std::string_view name, std::string value, const ColumnRule& rule) {
  for (ColumnCheck& check : *checks_) {
    // Entries with a message are range problems, so references do not join them. A list cell
    // "3;5;3" ends as one check with the values 3 and 5.
    if (check.line != record_->line || check.column != name || !check.message.empty()) continue;
    if (std::find(check.values.begin(), check.values.end(), value) == check.values.end()) {
      check.values.push_back(std::move(value));
    }
    return;
  }
  checks_->push_back({record_->line, {}, std::string(name), {}, rule, {std::move(value)}});
}

void TableColumns::NotePadding(std::string_view name, const std::string& cell, bool list) {
  std::string warning = detail::PaddingWarning(displayName_, record_->line, name, cell, list);
  if (!warning.empty()) warnings_->push_back(std::move(warning));
}

}  // namespace Quorvane
