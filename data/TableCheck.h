#pragma once
// The check of the battle and run tables after they loaded: every id one table names must exist in the
// table it names, every value must be one the game can use (kinds, shapes, targets, weights, lists and
// their closing entries, 32-bit products of the stat formulas), and the rows the game looks up without a
// test must be there. Each problem names the table, the row (its key) and the column. Errors break the
// game; warnings are data that works but is probably not what the designer meant (a text key without a
// Localize row, values after a list's closing entry).

#include <string>
#include <vector>

namespace Quorvane {

class Tables;

struct TableProblem {
  enum class Severity { Error, Warning };

  Severity severity = Severity::Error;
  std::string table;
  std::string row;     // the row's key ("3", "(1, 2)"); empty for the table as a whole
  std::string column;  // empty for the row as a whole
  std::string message;

  // "StageInfo row 3 column unit_index: enemy 99 has no EnemyInfo row"
  std::string ToString() const;
};

// Every problem of the loaded tables, errors and warnings in table order.
std::vector<TableProblem> CheckTables(const Tables& tables);

}  // namespace Quorvane
