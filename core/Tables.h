#pragma once
// The registry of design tables, itself a data asset (assets/data/Tables.json lists the tables by name).
// Load reads each listed table from assets/tables/<Name>.csv in list order and registers it under its own
// class; GetTable<T> finds a table by exactly that class (a table registered as a subclass of T is not
// returned for T). A table whose class is unknown or whose file cannot be read is reported and left out,
// so GetTable gives null for it. CheckLoaded names every table whose file could not be used, so the boot
// can stop instead of every value that depends on it reading as 0; an unknown class only means that the
// library reading that table is not in this build. Messages name each file by the path it was read from.
// Once every table is read, the references the columns declare (a key of another table, a template, a
// sprite) are resolved; CheckValues names every value the game cannot use, so the boot refuses them.

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/SingletonDataAsset.h"
#include "core/TableBase.h"
#include "engine/objects/Fields.h"

namespace Quorvane {

// A value of a loaded row outside its column's rule, or naming a row, template or sprite that does not exist.
struct TableValueProblem {
  std::string table;  // "EnemyInfo"
  std::string file;   // the file as messages name it
  int line = 0;
  std::string row;  // the row's key
  std::string column;
  std::string message;  // "0 is below 10"

  // "assets/tables/EnemyInfo.csv:4 column move_speed: 0 is below 10"
  std::string ToString() const;
};

class Tables final : public SingletonDataAsset<Tables> {
 public:
  std::vector<std::string> tableList;  // authored: table names, in load order

  void Bind(engine::Fields& f) override { f("tableList", tableList); }
  void Load() override;

  template <class T>
  T* GetTable() const {
    auto it = tableDic.find(std::type_index(typeid(T)));
    return it == tableDic.end() ? nullptr : static_cast<T*>(it->second);
  }

  // One error naming every listed table that was not loaded, and why; nothing when all of them were.
  std::optional<std::string> CheckLoaded() const;
  // One error naming every value problem and every error of the checks registered with TableTypes;
  // nothing when there is none.
  std::optional<std::string> CheckValues() const;
  // The values outside their columns' rules and the references to what does not exist, in list order.
  const std::vector<TableValueProblem>& valueProblems() const { return valueProblems_; }

  // Where a table's file is shown in messages: its path under the running engine's assets folder
  // ("assets/tables/WeaponInfo.csv" without an engine).
  static std::string DisplayPath(const std::string& tableName);

 private:
  void NotLoaded(std::string message);
  void CheckColumns();
  std::string ReferenceProblem(const ColumnCheck& check, const std::string& value);

  std::vector<std::unique_ptr<TableBase>> tables_;
  std::vector<std::string> notLoaded_;
  std::vector<TableValueProblem> valueProblems_;
  std::unordered_map<std::string, std::vector<std::string>> atlasSprites_;  // sprite names of each atlas read
  std::unordered_map<std::type_index, TableBase*> tableDic;
};

}  // namespace Quorvane
