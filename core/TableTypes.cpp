/*
 * Keeps one factory per table name, so a table listed as text can be built as its own class.
 * Registration goes through Add, and Create makes a new object on each call and gives the caller
 * ownership.
 */
#include "core/TableTypes.h"

#include "core/CoreTables.h"
#include "engine/log/Log.h"
#include "engine/objects/TypeName.h"

namespace Quorvane {

TableTypes& TableTypes::Instance() {
  // The core's own tables are always known; the other libraries add theirs at start-up.
  static TableTypes types = [] {
    // Filled as a local object because calling Instance() from inside this initializer would
    // re-enter it.
    TableTypes registered;
    RegisterCoreTables(registered);
    return registered;
  }();
  return types;
}

bool TableTypes::Add(std::string name, std::type_index type, std::unique_ptr<TableBase> (*make)(), bool replace) {
  auto it = factories_.find(name);
  if (it != factories_.end() && it->second.type != type && !replace) {
    engine::Log::Error("TableTypes: the table '{}' is {} already; {} is not registered under its name", name,
                       engine::SimpleTypeName(it->second.type), engine::SimpleTypeName(type));
    return false;
  }
  factories_.insert_or_assign(std::move(name), Entry{type, make});
  return true;
}

std::unique_ptr<TableBase> TableTypes::Create(std::string_view name) const {
  auto it = factories_.find(std::string(name));
  if (it == factories_.end()) return nullptr;
  std::unique_ptr<TableBase> table = it->second.factory();
  // Tables::ReferenceProblem later finds the table by this name.
  table->SetName(std::string(name));
  return table;
}

}  // namespace Quorvane
