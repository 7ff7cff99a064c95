#pragma once
// Design-table classes by name, so the Tables asset can list its tables by name and each one is built as
// its own class. The core's tables (Define, Localize) are registered with the registry itself; every other
// library registers its tables in an explicit Register...Tables() call at start-up, like component types.
// A name holds one class: the same class again changes nothing, another class is refused with an error
// unless it comes through Replace.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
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

  // False, with an error, when the name holds another class.
  template <class T>
  bool Register(std::string name) {
    return Add(std::move(name), std::type_index(typeid(T)), &Make<T>, false);
  }
  template <class T>
  void Replace(std::string name) {
    Add(std::move(name), std::type_index(typeid(T)), &Make<T>, true);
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
  struct Entry {
    std::type_index type;
    Factory factory;
  };
  template <class T>
  static std::unique_ptr<TableBase> Make() {
    return std::make_unique<T>();
  }
  bool Add(std::string name, std::type_index type, std::unique_ptr<TableBase> (*make)(), bool replace);

  std::unordered_map<std::string, Entry> factories_;
  std::map<std::string, Check> checks_;
};

}  // namespace Quorvane
