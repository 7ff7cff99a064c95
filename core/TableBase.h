#pragma once
// Base of every design table, so the registry can hold tables of any row and key type and find them by
// their exact class. A table is read from its CSV file (assets/tables/<Name>.csv) and then builds its key
// index in Load.

#include <string>
#include <string_view>
#include <vector>

#include "core/CsvDocument.h"
#include "core/TableColumns.h"

namespace Quorvane {

class TableBase {
 public:
  virtual ~TableBase() = default;

  // Fills the authored rows from a parsed CSV file, reporting problems with displayName and the line.
  // False when the file cannot give the table any rows (it lacks a key column): the table is not loaded.
  virtual bool ReadCsv(const CsvDocument& document, std::string_view displayName) = 0;
  // Builds the key index from the authored rows.
  virtual void Load() {}
  // Whether a row has the key written as text (what another table's column names).
  virtual bool HasKeyText(std::string_view key) const = 0;

  // The values of the read rows outside their columns' rules and the references the rows make, in file
  // order; the registry resolves the references once every table is loaded.
  const std::vector<ColumnCheck>& columnChecks() const { return columnChecks_; }
  // The file the rows were read from, as messages name it.
  const std::string& displayName() const { return displayName_.empty() ? name_ : displayName_; }

  // The table's name, e.g. "WeaponInfo"; its file is assets/tables/<name>.csv.
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

 protected:
  std::vector<ColumnCheck> columnChecks_;
  std::string displayName_;

 private:
  std::string name_;
};

}  // namespace Quorvane
