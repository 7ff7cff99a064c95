#include "core/TableTypes.h"

#include "core/CoreTables.h"

namespace Quorvane {

TableTypes& TableTypes::Instance() {
  // The core's own tables are always known; the other libraries add theirs at start-up.
  static TableTypes types = [] {
    TableTypes registered;
    RegisterCoreTables(registered);
    return registered;
  }();
  return types;
}

std::unique_ptr<TableBase> TableTypes::Create(std::string_view name) const {
  auto it = factories_.find(std::string(name));
  if (it == factories_.end()) return nullptr;
  std::unique_ptr<TableBase> table = it->second();
  table->SetName(std::string(name));
  return table;
}

}  // namespace Quorvane
