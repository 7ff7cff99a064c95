#include "engine/objects/ComponentRegistry.h"

#include <algorithm>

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
  return it == names_.end() ? std::string(type.name()) : it->second;
}

std::vector<std::string> ComponentRegistry::Names() const {
  std::vector<std::string> out;
  for (auto& [name, factory] : factories_) out.push_back(name);
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace engine
