#pragma once
// Design-table classes by name, so the Tables asset can list its tables by name and each one is built as
// its own class. The core's tables (Define, Localize) are registered with the registry itself; every other
// library registers its tables in an explicit Register...Tables() call at start-up, like component types.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/TableBase.h"

namespace Quorvane {

class Tables;

class TableTypes final {
 public:
  using Factory = std::function<std::unique_ptr<TableBase>()>;
  // A check of the loaded tables against each other: one error text per problem.
  using Check = std::function<std::vector<std::string>(const Tables&)>;

  static TableTypes& Instance();

  template <class T>
  void Register(std::string name) {
    factories_[std::move(name)] = [] { return std::unique_ptr<TableBase>(std::make_unique<T>()); };
  }
  bool Has(std::string_view name) const { return factories_.count(std::string(name)) > 0; }
  // A new, empty table of the named class; null when the name is unknown.
  std::unique_ptr<TableBase> Create(std::string_view name) const;

  // The library that registers tables also registers what it checks across them; Tables::CheckValues
  // runs every check, so the boot refuses what they find. A name registered again replaces its check.
  void RegisterCheck(std::string name, Check check) { checks_[std::move(name)] = std::move(check); }
  std::vector<Check> checks() const {
    std::vector<Check> out;
    for (const auto& [name, check] : checks_) out.push_back(check);
    return out;
  }

 private:
  std::unordered_map<std::string, Factory> factories_;
  std::map<std::string, Check> checks_;
};

}  // namespace Quorvane
