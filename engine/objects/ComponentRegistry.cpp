#include "engine/objects/ComponentRegistry.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace engine {

ComponentRegistry& ComponentRegistry::Instance() {
  static ComponentRegistry registry;
  return registry;
}

Component* ComponentRegistry::Create(std::string_view name, GameObject* object) const {
  auto it = factories_.find(std::string(name));
  return it == factories_.end() ? nullptr : it->second(object);
}

std::string ComponentRegistry::NameOf(const std::type_info& type) const {
  auto it = names_.find(std::type_index(type));
  if (it != names_.end()) return it->second;
  // Unregistered types (data assets, test types) read as their plain class name in messages.
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  const size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

std::vector<std::string> ComponentRegistry::Names() const {
  std::vector<std::string> out;
  for (auto& [name, factory] : factories_) out.push_back(name);
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace engine
