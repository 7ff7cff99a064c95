#pragma once
// The one list of a design-table row's columns. A row type names each column once,
//   void Bind(TableColumns& c) { c("index", index)("value", value); }
// and that list drives reading a CSV record into the row, the row's defaults (a blank cell leaves the
// member's initial value) and the header check (every declared column must be in the file). A cell that
// does not convert is reported with the file, line, column and text, and the row is skipped. Spaces
// around a number or flag are read past with a warning: no spreadsheet writes them, so they are a slip.
// Cells are converted by ColumnCodec<T>; other libraries add codecs for their own types.
//
// A column the game reads also declares, beside its binding, what its values must be: a range, the
// table whose key it names, the template or the sprite it names (see ColumnRule):
//   c("move_speed", move_speed, Range(10, 500))("prefab", prefab, Template());
// An empty cell in a number or flag column is an error like a cell that does not convert, unless the
// column declares a default (OrEmpty): a blank that reads as 0 hides a forgotten value. A value outside
// its range is reported with the file, line and column and the row is kept; the registry collects these
// and the references, so that the checker names each one and the boot refuses the tables.

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "core/CsvDocument.h"

namespace Quorvane {

template <class T, class Enable = void>
struct ColumnCodec;  // static bool Parse(std::string_view cell, T& out, std::string& error)

namespace detail {
inline std::string_view TrimAscii(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}
// Columns of numbers, flags and enumerations, and lists of them: their codecs read past spaces.
template <class T>
struct IsValueColumn : std::bool_constant<std::is_arithmetic_v<T> || std::is_enum_v<T>> {};
template <class T>
struct IsValueColumn<std::vector<T>> : IsValueColumn<T> {};
template <class T>
inline constexpr bool kIsList = false;
template <class T>
inline constexpr bool kIsList<std::vector<T>> = true;
// The warning for a cell with spaces around its value (or around a list item), "" for a clean cell.
std::string PaddingWarning(std::string_view file, int line, std::string_view column, std::string_view cell, bool list);
}  // namespace detail

// Decimal integers: one leading sign allowed and surrounding spaces read past (TableColumns warns of
// them), nothing else.
template <class T>
struct ColumnCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static bool Parse(std::string_view cell, T& out, std::string& error) {
    std::string_view s = detail::TrimAscii(cell);
    if (!s.empty() && s.front() == '+') {
      s.remove_prefix(1);
      if (!s.empty() && s.front() == '-') return error = "is not an integer", false;
    }
    if (s.empty() || s.front() == '+') return error = "is not an integer", false;
    T value{};
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec == std::errc::result_out_of_range) {
      return error = "is out of range (" + std::to_string(std::numeric_limits<T>::min()) + " to " +
                     std::to_string(std::numeric_limits<T>::max()) + ")",
             false;
    }
    if (ec != std::errc() || end != s.data() + s.size()) return error = "is not an integer", false;
    out = value;
    return true;
  }
};

template <class T>
struct ColumnCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static bool Parse(std::string_view cell, T& out, std::string& error) {
    std::string_view s = detail::TrimAscii(cell);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    T value{};
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) {
      return error = "is not a number", false;
    }
    out = value;
    return true;
  }
};

template <>
struct ColumnCodec<bool> {
  static bool Parse(std::string_view cell, bool& out, std::string& error);
};

template <>
struct ColumnCodec<std::string> {
  static bool Parse(std::string_view cell, std::string& out, std::string&) {
    out = std::string(cell);
    return true;
  }
};

// Enumerations are written as their integer values.
template <class T>
struct ColumnCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
  static bool Parse(std::string_view cell, T& out, std::string& error) {
    std::underlying_type_t<T> raw{};
    if (!ColumnCodec<std::underlying_type_t<T>>::Parse(cell, raw, error)) return false;
    out = static_cast<T>(raw);
    return true;
  }
};

// Lists are written in one cell, items separated by ';' ("10;20;30"); a blank cell is an empty list.
template <class T>
struct ColumnCodec<std::vector<T>> {
  static bool Parse(std::string_view cell, std::vector<T>& out, std::string& error) {
    std::vector<T> items;
    size_t start = 0;
    while (true) {
      const size_t end = cell.find(';', start);
      const std::string_view item = cell.substr(start, end == std::string_view::npos ? cell.npos : end - start);
      T value{};
      std::string itemError;
      if (!ColumnCodec<T>::Parse(item, value, itemError)) {
        error = "item " + std::to_string(items.size() + 1) + " (\"" + std::string(item) + "\") " + itemError;
        return false;
      }
      items.push_back(std::move(value));
      if (end == std::string_view::npos) break;
      start = end + 1;
    }
    out = std::move(items);
    return true;
  }
};

// What one column's values must be. Every item of a list column is held to it.
struct ColumnRule {
  enum class Refers { Nothing, TableKey, Template, Sprite };

  bool hasMin = false;
  bool hasMax = false;
  double min = 0;
  double max = 0;
  bool emptyKeepsDefault = false;  // an empty cell leaves the member's declared default
  Refers refers = Refers::Nothing;
  std::string_view target;  // the table (TableKey) or the atlas (Sprite) named

  // The same rule, where an empty cell leaves the declared default.
  constexpr ColumnRule OrEmpty() const {
    ColumnRule r = *this;
    r.emptyKeepsDefault = true;
    return r;
  }
};

constexpr ColumnRule Range(double min, double max) {
  ColumnRule r;
  r.hasMin = r.hasMax = true;
  r.min = min;
  r.max = max;
  return r;
}
constexpr ColumnRule AtLeast(double min) {
  ColumnRule r;
  r.hasMin = true;
  r.min = min;
  return r;
}
// A column with no bound of its own whose empty cell leaves the declared default.
constexpr ColumnRule Default() { return ColumnRule{}.OrEmpty(); }
constexpr ColumnRule Refers(ColumnRule::Refers refers, std::string_view target) {
  ColumnRule r;
  r.refers = refers;
  r.target = target;
  return r;
}
// The value is a key of the named table (an integer or text key).
constexpr ColumnRule KeyOf(std::string_view table) { return Refers(ColumnRule::Refers::TableKey, table); }
// The value is the address of a template (assets/templates/<address>.json).
constexpr ColumnRule Template() { return Refers(ColumnRule::Refers::Template, {}); }
// The value is the name of a sprite of the named atlas (assets/atlases/<atlas>.json).
constexpr ColumnRule Sprite(std::string_view atlas) { return Refers(ColumnRule::Refers::Sprite, atlas); }

// A value of a read row outside its column's rule, or a reference to resolve once every table is loaded.
struct ColumnCheck {
  int line = 0;
  std::string row;  // the row's key as messages show it
  std::string column;
  std::string message;              // range problems: "0 is below 10"
  ColumnRule rule;                  // references: what the values must name
  std::vector<std::string> values;  // references: the names, without repeats
};

class TableColumns final {
 public:
  enum class Mode { Read, List };

  // Lists the declared column names.
  TableColumns();
  // Reads record; columnIndex maps a header name to its cell. Bad cells append messages to errors, cells
  // read with a slip to warnings.
  TableColumns(const std::unordered_map<std::string, size_t>& columnIndex, const CsvRecord& record,
               std::string_view displayName, std::vector<std::string>& errors, std::vector<std::string>& warnings);

  template <class T>
  TableColumns& operator()(std::string_view name, T& value, const ColumnRule& rule = {}) {
    if (mode_ == Mode::List) {
      names_.emplace_back(name);
      return *this;
    }
    const std::string* cell = Cell(name);
    if (cell == nullptr) return *this;  // the missing column was reported with the header
    if (cell->empty()) {
      if constexpr (detail::IsValueColumn<T>::value && !detail::kIsList<T>) {
        if (!rule.emptyKeepsDefault) Fail(name, *cell, "is empty and the column has no default");
      }
      return *this;
    }
    std::string error;
    if (!ColumnCodec<T>::Parse(*cell, value, error)) {
      Fail(name, *cell, error);
      return *this;
    }
    if constexpr (detail::IsValueColumn<T>::value) NotePadding(name, *cell, detail::kIsList<T>);
    Apply(name, value, rule);
    return *this;
  }

  Mode mode() const { return mode_; }
  const std::vector<std::string>& names() const { return names_; }
  // False once any cell of the record failed to convert.
  bool ok() const { return ok_; }
  // The values of the record outside their rules, and its references, when a list was given.
  void CollectChecks(std::vector<ColumnCheck>* checks) { checks_ = checks; }

 private:
  template <class T>
  void Apply(std::string_view name, const T& value, const ColumnRule& rule) {
    if (checks_ == nullptr) return;
    if constexpr (detail::kIsList<T>) {
      for (const auto& item : value) Apply(name, item, rule);
    } else if constexpr (std::is_enum_v<T>) {
      Apply(name, static_cast<std::underlying_type_t<T>>(value), rule);
    } else if constexpr (std::is_arithmetic_v<T>) {
      CheckRange(name, static_cast<double>(value), rule);
      if (rule.refers != ColumnRule::Refers::Nothing) NoteReference(name, fmt::format("{}", value), rule);
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (rule.refers != ColumnRule::Refers::Nothing) NoteReference(name, value, rule);
    }
  }
  void CheckRange(std::string_view name, double value, const ColumnRule& rule);
  void NoteReference(std::string_view name, std::string value, const ColumnRule& rule);

  const std::string* Cell(std::string_view name) const;
  void Fail(std::string_view name, const std::string& cell, const std::string& error);
  void NotePadding(std::string_view name, const std::string& cell, bool list);

  Mode mode_;
  const std::unordered_map<std::string, size_t>* columnIndex_ = nullptr;
  const CsvRecord* record_ = nullptr;
  std::string_view displayName_;
  std::vector<std::string>* errors_ = nullptr;
  std::vector<std::string>* warnings_ = nullptr;
  std::vector<std::string> names_;
  std::vector<ColumnCheck>* checks_ = nullptr;
  bool ok_ = true;
};

}  // namespace Quorvane
