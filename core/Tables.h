#pragma once
// The registry of design tables, itself a data asset (assets/data/Tables.json lists the tables by name).
// Load reads each listed table from assets/tables/<Name>.csv in list order and registers it under its own
// class; GetTable<T> finds a table by exactly that class (a table registered as a subclass of T is not
// returned for T). A table whose class is unknown or whose file cannot be read is reported and left out,
// so GetTable gives null for it.

#include <memory>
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

  // Where a table's file is shown in messages: "assets/tables/WeaponInfo.csv".
  static std::string DisplayPath(const std::string& tableName);

 private:
  std::vector<std::unique_ptr<TableBase>> tables_;
  std::unordered_map<std::type_index, TableBase*> tableDic;
};

}  // namespace Quorvane
