#include "engine/objects/ComponentRegistry.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/objects/TypeName.h"

namespace engine {

ComponentRegistry& ComponentRegistry::Instance() {
  static ComponentRegistry registry;
  return registry;
}

bool ComponentRegistry::Add(std::string name, std::type_index type, Component* (*make)(GameObject*), bool replace) {
  auto it = factories_.find(name);
  if (it != factories_.end() && it->second.type != type) {
    if (!replace) {
      Log::Error("ComponentRegistry: '{}' is {} already; {} is not registered under its name (Replace does that)", name,
                 SimpleTypeName(it->second.type), SimpleTypeName(type));
      return false;
    }
    if (auto old = names_.find(it->second.type); old != names_.end() && old->second == name) names_.erase(old);
  }
  names_[type] = name;
  factories_.insert_or_assign(std::move(name), Entry{type, make});
  return true;
}

void ComponentRegistry::Withdraw(std::string_view name) {
  auto it = factories_.find(name);
  if (it == factories_.end()) return;
  if (auto named = names_.find(it->second.type); named != names_.end() && named->second == name) names_.erase(named);
  factories_.erase(it);
}

Component* ComponentRegistry::Create(std::string_view name, GameObject* object) const {
  auto it = factories_.find(name);
  return it == factories_.end() ? nullptr : it->second.factory(object);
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
