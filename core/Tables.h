#pragma once
// The registry of design tables, itself a data asset (assets/data/Tables.json lists the tables by name).
// Load reads each listed table from assets/tables/<Name>.csv in list order and registers it under its own
// class; GetTable<T> finds a table by exactly that class (a table registered as a subclass of T is not
// returned for T). A table whose class is unknown or whose file cannot be read is reported and left out,
// so GetTable gives null for it. CheckLoaded names every table whose file could not be used, so the boot
// can stop instead of every value that depends on it reading as 0; an unknown class only means that the
// library reading that table is not in this build. Messages name each file by the path it was read from.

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

  // Where a table's file is shown in messages: its path under the running engine's assets folder
  // ("assets/tables/WeaponInfo.csv" without an engine).
  static std::string DisplayPath(const std::string& tableName);

 private:
  void NotLoaded(std::string message);

  std::vector<std::unique_ptr<TableBase>> tables_;
  std::vector<std::string> notLoaded_;
  std::unordered_map<std::type_index, TableBase*> tableDic;
};

}  // namespace Quorvane
