#pragma once
// Component types by name, so templates can create them. Each library registers its own types in an
// explicit Register...Components() call at start-up (static registration would be dropped by the linker).
//
// A name holds one class. Registering the class a name already holds again changes nothing (every engine
// and every test world registers its types anew); registering another class under a taken name is
// refused with an error, so a later registration never silently wins. Replace is the one way to put
// another class under a name.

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

  // False (and an error naming both classes) when the name already holds another class.
  template <class T>
  bool Register(std::string name) {
    return Add(std::move(name), std::type_index(typeid(T)), &Make<T>, false);
  }
  // Puts T under the name whatever held it before.
  template <class T>
  void Replace(std::string name) {
    Add(std::move(name), std::type_index(typeid(T)), &Make<T>, true);
  }
  // Forgets the name (the owner of a set of registrations takes them back at its end).
  void Withdraw(std::string_view name);
  bool Has(std::string_view name) const { return factories_.find(name) != factories_.end(); }
  // Adds a component of the named type; null when the name is unknown.
  Component* Create(std::string_view name, GameObject* object) const;
  // The registered name of a type, or its C++ name when unregistered.
  std::string NameOf(const std::type_info& type) const;
  std::vector<std::string> Names() const;

 private:
  struct Entry {
    std::type_index type;
    Factory factory;
  };
  // Looked up by a view of the template's text, without a copy of the name.
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };

  template <class T>
  static Component* Make(GameObject* o) {
    return o->AddComponent<T>();
  }
  bool Add(std::string name, std::type_index type, Component* (*make)(GameObject*), bool replace);

  std::unordered_map<std::string, Entry, NameHash, std::equal_to<>> factories_;
  std::unordered_map<std::type_index, std::string> names_;
};

// Registers the engine's own component types (Transform and every module's components).
void RegisterEngineComponents();

}  // namespace engine
