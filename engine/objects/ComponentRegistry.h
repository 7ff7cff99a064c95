#pragma once
// Component types by name, so templates can create them. Each library registers its own types in an
// explicit Register...Components() call at start-up (static registration would be dropped by the linker).

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/objects/GameObject.h"

namespace engine {

class ComponentRegistry final {
 public:
  using Factory = std::function<Component*(GameObject*)>;

  static ComponentRegistry& Instance();

  template <class T>
  void Register(std::string name) {
    names_[std::type_index(typeid(T))] = name;
    factories_[std::move(name)] = [](GameObject* o) -> Component* { return o->AddComponent<T>(); };
  }
  bool Has(std::string_view name) const { return factories_.find(name) != factories_.end(); }
  // Adds a component of the named type; null when the name is unknown.
  Component* Create(std::string_view name, GameObject* object) const;
  // The registered name of a type, or its C++ name when unregistered.
  std::string NameOf(const std::type_info& type) const;
  std::vector<std::string> Names() const;

 private:
  // Looked up by a view of the template's text, without a copy of the name.
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };
  std::unordered_map<std::string, Factory, NameHash, std::equal_to<>> factories_;
  std::unordered_map<std::type_index, std::string> names_;
};

// Registers the engine's own component types (Transform and every module's components).
void RegisterEngineComponents();

}  // namespace engine
