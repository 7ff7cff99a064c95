#pragma once
// The problems one table check finds, in the order found, each naming its table, row and column. Text
// keys are checked against Localize and a missing one is reported once, since rows that share a text (a
// weapon's levels) would repeat it. Both table checkers report through it.

#include <fmt/format.h>

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Localize.h"
#include "data/TableCheck.h"

namespace Quorvane {

class TableProblemList {
 public:
  explicit TableProblemList(const Localize* localize) : localize_(localize) {}

  template <class... Args>
  void Error(std::string_view table, std::string row, std::string_view column, fmt::format_string<Args...> f,
             Args&&... args) {
    Add(TableProblem::Severity::Error, table, std::move(row), column, fmt::format(f, std::forward<Args>(args)...));
  }
  template <class... Args>
  void Warning(std::string_view table, std::string row, std::string_view column, fmt::format_string<Args...> f,
               Args&&... args) {
    Add(TableProblem::Severity::Warning, table, std::move(row), column, fmt::format(f, std::forward<Args>(args)...));
  }
  void Add(TableProblem::Severity severity, std::string_view table, std::string row, std::string_view column,
           std::string message) {
    problems_.push_back({severity, std::string(table), std::move(row), std::string(column), std::move(message)});
  }
  // A text key shown to the player must have a Localize row.
  void Text(std::string_view table, const std::string& row, std::string_view column, const std::string& key) {
    if (key.empty()) {
      Error(table, row, column, "the text key is empty");
    } else if (localize_ != nullptr && localize_->GetData(key) == nullptr && missingTexts_.insert(key).second) {
      Warning(table, row, column, "text key '{}' has no Localize row; players see \"empty!!{}\"", key, key);
    }
  }

  const Localize* localize() const { return localize_; }
  void Clear() {
    problems_.clear();
    missingTexts_.clear();
  }
  std::vector<TableProblem> Take() { return std::move(problems_); }

 private:
  const Localize* localize_;
  std::vector<TableProblem> problems_;
  std::set<std::string> missingTexts_;
};

}  // namespace Quorvane
