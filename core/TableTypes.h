#pragma once
// Design-table classes by name, so the Tables asset can list its tables by name and each one is built as
// its own class. The core's tables (Define, Localize) are registered with the registry itself; every other
// library registers its tables in an explicit Register...Tables() call at start-up, like component types.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/TableBase.h"

namespace Quorvane {

class TableTypes final {
 public:
  using Factory = std::function<std::unique_ptr<TableBase>()>;

  static TableTypes& Instance();

  template <class T>
  void Register(std::string name) {
    factories_[std::move(name)] = [] { return std::unique_ptr<TableBase>(std::make_unique<T>()); };
  }
  bool Has(std::string_view name) const { return factories_.count(std::string(name)) > 0; }
  // A new, empty table of the named class; null when the name is unknown.
  std::unique_ptr<TableBase> Create(std::string_view name) const;

 private:
  std::unordered_map<std::string, Factory> factories_;
};

}  // namespace Quorvane
