#pragma once
// Base of every design table, so the registry can hold tables of any row and key type and find them by
// their exact class. A table is read from its CSV file (assets/tables/<Name>.csv) and then builds its key
// index in Load.

#include <string>
#include <string_view>

#include "core/CsvDocument.h"

namespace Quorvane {

class TableBase {
 public:
  virtual ~TableBase() = default;

  // Fills the authored rows from a parsed CSV file, reporting problems with displayName and the line.
  // False when the file cannot give the table any rows (it lacks a key column): the table is not loaded.
  virtual bool ReadCsv(const CsvDocument& document, std::string_view displayName) = 0;
  // Builds the key index from the authored rows.
  virtual void Load() {}

  // The table's name, e.g. "WeaponInfo"; its file is assets/tables/<name>.csv.
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

 private:
  std::string name_;
};

}  // namespace Quorvane
