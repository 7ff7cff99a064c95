#include "engine/objects/ComponentRegistry.h"

#include <algorithm>

#include "engine/objects/TypeName.h"

namespace engine {

ComponentRegistry& ComponentRegistry::Instance() {
  static ComponentRegistry registry;
  return registry;
}

Component* ComponentRegistry::Create(std::string_view name, GameObject* object) const {
  auto it = factories_.find(name);
  return it == factories_.end() ? nullptr : it->second(object);
}

std::string ComponentRegistry::NameOf(const std::type_info& type) const {
  auto it = names_.find(std::type_index(type));
  if (it != names_.end()) return it->second;
  // Unregistered types (data assets, test types) read as their plain class name in messages.
  return SimpleTypeName(type);
}

std::vector<std::string> ComponentRegistry::Names() const {
  std::vector<std::string> out;
  for (auto& [name, factory] : factories_) out.push_back(name);
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace engine
