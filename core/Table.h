#pragma once
// One design table: its rows in authored order and an index from key to row. The key type is a 32-bit
// integer, a text or a pair of 32-bit integers; the key is read from the key column(s) the table names.
// Integer and text keys: the first row with a key wins, later rows with the same key stay in DataList but
// are not indexed. Pair keys must each occur once; a repeat is reported and the first row kept.
// Rows are never added or removed once loaded, so the pointers GetData hands out stay valid.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/TableBase.h"
#include "core/TableColumns.h"
#include "engine/log/Log.h"

namespace Quorvane {

using IntPair = std::pair<int32_t, int32_t>;

// Hash and equality of the three key types; text keys are found from a string_view without a copy.
struct TableKeyHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  size_t operator()(int32_t v) const { return std::hash<int32_t>{}(v); }
  size_t operator()(const IntPair& p) const {
    const uint64_t packed =
        (static_cast<uint64_t>(static_cast<uint32_t>(p.first)) << 32) | static_cast<uint32_t>(p.second);
    return std::hash<uint64_t>{}(packed);
  }
};

template <class TData, class TKey>
class Table : public TableBase {
  static_assert(std::is_same_v<TKey, int32_t> || std::is_same_v<TKey, std::string> || std::is_same_v<TKey, IntPair>,
                "a table key is an int32_t, a std::string or an IntPair");
  static constexpr bool kPairKey = std::is_same_v<TKey, IntPair>;

 public:
  // firstKeyColumn holds each row's key (the first part for a pair); secondKeyColumn the second part.
  explicit Table(std::string firstKeyColumn, std::string secondKeyColumn = {})
      : firstKeyColumn_(std::move(firstKeyColumn)), secondKeyColumn_(std::move(secondKeyColumn)) {}

  bool ReadCsv(const CsvDocument& document, std::string_view displayName) override;
  void Load() override;
  bool HasKeyText(std::string_view key) const override {
    if constexpr (std::is_same_v<TKey, int32_t>) {
      int32_t value = 0;
      std::string error;
      return ParseKeyPart(key, value, error) && GetData(value) != nullptr;
    } else if constexpr (std::is_same_v<TKey, std::string>) {
      return GetData(key) != nullptr;
    } else {
      return false;  // pair keys are not named by one cell
    }
  }

  // The row with that key, or null.
  const TData* GetData(const TKey& key) const {
    auto it = dicData.find(key);
    return it == dicData.end() ? nullptr : it->second;
  }
  const TData* GetData(std::string_view key) const requires std::is_same_v<TKey, std::string> {
    auto it = dicData.find(key);
    return it == dicData.end() ? nullptr : it->second;
  }
  const TData* GetData(const char* key) const requires std::is_same_v<TKey, std::string> {
    return GetData(std::string_view(key));
  }

  // Every row in authored order, also those whose key repeats an earlier row's.
  const std::vector<TData>& DataList() const { return mDataList; }

 protected:
  std::vector<std::string> mFirstKey;   // the key text of each row
  std::vector<std::string> mSecondKey;  // the second key text of each row (pair keys only)
  std::vector<TData> mDataList;
  std::unordered_map<TKey, TData*, TableKeyHash, std::equal_to<>> dicData;

  // The indexed row of key for the table's own adjustments (remote overrides); null when absent.
  TData* MutableData(const TKey& key) {
    auto it = dicData.find(key);
    return it == dicData.end() ? nullptr : it->second;
  }
  // The file the rows were read from, as messages name it.
  const std::string& Where() const { return displayName(); }

 private:
  // Parses a key part; false with an error text when it is not an integer.
  static bool ParseKeyPart(std::string_view text, int32_t& out, std::string& error) {
    return ColumnCodec<int32_t>::Parse(text, out, error);
  }
  bool ConvertKey(size_t row, TKey& key) const;
  std::string KeyColumns() const {
    return kPairKey ? "columns " + firstKeyColumn_ + ", " + secondKeyColumn_ : "column " + firstKeyColumn_;
  }
  std::string KeyText(size_t row) const {
    return kPairKey ? fmt::format("({}, {})", mFirstKey[row], mSecondKey[row]) : "'" + mFirstKey[row] + "'";
  }

  std::string firstKeyColumn_;
  std::string secondKeyColumn_;
  std::vector<int> lines_;  // the CSV line of each row, for messages
};

// ---- implementation ----

template <class TData, class TKey>
bool Table<TData, TKey>::ConvertKey(size_t row, TKey& key) const {
  std::string error;
  if constexpr (std::is_same_v<TKey, std::string>) {
    key = mFirstKey[row];
    return true;
  } else if constexpr (std::is_same_v<TKey, int32_t>) {
    return ParseKeyPart(mFirstKey[row], key, error);
  } else {
    return ParseKeyPart(mFirstKey[row], key.first, error) && ParseKeyPart(mSecondKey[row], key.second, error);
  }
}

template <class TData, class TKey>
bool Table<TData, TKey>::ReadCsv(const CsvDocument& document, std::string_view displayName) {
  displayName_ = std::string(displayName);
  mFirstKey.clear();
  mSecondKey.clear();
  mDataList.clear();
  dicData.clear();
  lines_.clear();
  columnChecks_.clear();

  std::vector<std::string> errors;
  std::vector<std::string> warnings;
  std::unordered_map<std::string, size_t> columnIndex;
  const auto& header = document.header();
  for (size_t i = 0; i < header.size(); ++i) {
    if (header[i].empty()) continue;
    if (auto [it, added] = columnIndex.emplace(header[i], i); !added) {
      errors.push_back(fmt::format("{}:{} column {}: the name is used again by column {}; only the first is read",
                                   displayName, document.headerLine(), header[i], i + 1));
    }
  }

  std::vector<std::string> keyColumns{firstKeyColumn_};
  if (kPairKey) keyColumns.push_back(secondKeyColumn_);
  for (const auto& key : keyColumns) {
    if (columnIndex.count(key) == 0) {
      engine::Log::Error("{}: no key column '{}'; the table is not loaded", displayName, key);
      return false;
    }
  }

  TableColumns listing;
  TData{}.Bind(listing);
  std::vector<std::string> missing;
  for (const auto& column : listing.names()) {
    if (columnIndex.count(column) == 0) missing.push_back("'" + column + "'");
  }
  if (missing.size() == 1) {
    errors.push_back(fmt::format("{}: no column {}; every row keeps its default", displayName, missing[0]));
  } else if (!missing.empty()) {
    errors.push_back(
        fmt::format("{}: no columns {}; every row keeps their defaults", displayName, fmt::join(missing, ", ")));
  }
  auto declared = [&](const std::string& column) {
    return std::find(listing.names().begin(), listing.names().end(), column) != listing.names().end();
  };
  for (size_t i = 0; i < header.size(); ++i) {
    const std::string& column = header[i];
    // Columns whose name starts with '#' are designers' notes; a repeated name was reported above.
    if (column.empty() || column.front() == '#' || columnIndex.at(column) != i) continue;
    const bool isKey = std::find(keyColumns.begin(), keyColumns.end(), column) != keyColumns.end();
    if (!declared(column) && !isKey) engine::Log::Warning("{}: column '{}' is not read", displayName, column);
  }

  for (const CsvRecord& record : document.records()) {
    if (record.cells.size() != header.size()) {
      const bool shortRow = record.cells.size() < header.size();
      errors.push_back(fmt::format("{}:{} {}: {}, {} cells where the header has {}; row skipped", displayName,
                                   record.line, document.ColumnName(std::min(record.cells.size(), header.size())),
                                   shortRow ? "the row ends before this column" : "a cell past the last column",
                                   record.cells.size(), header.size()));
      continue;
    }
    bool keysOk = true;
    for (const auto& keyColumn : keyColumns) {
      const std::string& text = record.cells[columnIndex.at(keyColumn)];
      std::string problem;
      int32_t unused = 0;
      if (text.empty()) {
        problem = fmt::format("{}:{} column {}: the key is empty; row skipped", displayName, record.line, keyColumn);
      } else if (std::string error; !std::is_same_v<TKey, std::string> && !ParseKeyPart(text, unused, error)) {
        problem =
            fmt::format("{}:{} column {}: \"{}\" {}; row skipped", displayName, record.line, keyColumn, text, error);
      } else if (!std::is_same_v<TKey, std::string> && !declared(keyColumn)) {
        // A key column the row also binds reports its spaces as a cell of the row.
        std::string warning = detail::PaddingWarning(displayName, record.line, keyColumn, text, false);
        if (!warning.empty()) warnings.push_back(std::move(warning));
      }
      if (!problem.empty()) {
        errors.push_back(std::move(problem));
        keysOk = false;
        break;
      }
    }
    if (!keysOk) continue;

    TData row{};
    TableColumns reader(columnIndex, record, displayName, errors, warnings);
    std::vector<ColumnCheck> checks;
    reader.CollectChecks(&checks);
    row.Bind(reader);
    if (!reader.ok()) continue;
    const std::string rowKey = kPairKey ? fmt::format("({}, {})", record.cells[columnIndex.at(firstKeyColumn_)],
                                                      record.cells[columnIndex.at(secondKeyColumn_)])
                                        : record.cells[columnIndex.at(firstKeyColumn_)];
    for (ColumnCheck& check : checks) {
      if (!check.message.empty()) {
        errors.push_back(fmt::format("{}:{} column {}: {}; the boot refuses the tables", displayName, check.line,
                                     check.column, check.message));
      }
      check.row = rowKey;
      columnChecks_.push_back(std::move(check));
    }
    mFirstKey.push_back(record.cells[columnIndex.at(firstKeyColumn_)]);
    if (kPairKey) mSecondKey.push_back(record.cells[columnIndex.at(secondKeyColumn_)]);
    mDataList.push_back(std::move(row));
    lines_.push_back(record.line);
  }
  for (const auto& e : errors) engine::Log::Error("{}", e);
  for (const auto& w : warnings) engine::Log::Warning("{}", w);
  return true;
}

template <class TData, class TKey>
void Table<TData, TKey>::Load() {
  dicData.clear();
  std::unordered_map<TKey, size_t, TableKeyHash, std::equal_to<>> firstRow;
  const size_t count = std::min(mFirstKey.size(), mDataList.size());
  if (mFirstKey.size() != mDataList.size() || (kPairKey && mSecondKey.size() != mFirstKey.size())) {
    engine::Log::Error("{}: the key and row lists differ in length; only the first {} rows are indexed", Where(),
                       count);
  }
  for (size_t i = 0; i < count && (!kPairKey || i < mSecondKey.size()); ++i) {
    TKey key{};
    if (!ConvertKey(i, key)) {
      engine::Log::Error("{}: key {} is not an integer; the row is not indexed", Where(), KeyText(i));
      continue;
    }
    auto [it, added] = firstRow.emplace(key, i);
    if (added) {
      dicData.emplace(std::move(key), &mDataList[i]);
      continue;
    }
    const int line = i < lines_.size() ? lines_[i] : 0;
    const int firstLine = it->second < lines_.size() ? lines_[it->second] : 0;
    if (kPairKey) {
      engine::Log::Error("{}:{} {}: key {} repeats line {}; the first row is kept", Where(), line, KeyColumns(),
                         KeyText(i), firstLine);
    } else {
      engine::Log::Warning("{}:{} {}: key {} repeats line {}; the first row is used", Where(), line, KeyColumns(),
                           KeyText(i), firstLine);
    }
  }
}

}  // namespace Quorvane
