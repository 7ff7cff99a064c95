#pragma once
// Delivery of one pointer event to the components that handle it: on one object, or on the nearest object
// from a hit upwards that has a handler (so a click on a button's label reaches the button). Only active,
// enabled components receive events; a handler may destroy or hide objects while it runs.

#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"

namespace engine {

class EventDispatch final {
 public:
  template <class Handler>
  static bool Handles(const GameObject* object) {
    if (object == nullptr || !object->activeInHierarchy()) return false;
    for (const auto& c : object->components()) {
      if (c->isActiveAndEnabled() && dynamic_cast<Handler*>(c.get()) != nullptr) return true;
    }
    return false;
  }

  // The nearest object from object upwards with a handler, or null.
  template <class Handler>
  static GameObject* FindHandler(GameObject* object) {
    for (GameObject* o = object; o != nullptr; o = o->parent()) {
      if (Handles<Handler>(o)) return o;
    }
    return nullptr;
  }

  // Calls fn(handler) for every handler on object; true when there was one.
  template <class Handler, class Fn>
  static bool Execute(GameObject* object, Fn&& fn) {
    if (object == nullptr || !object->activeInHierarchy()) return false;
    std::vector<Ref<Component>> components;
    for (const auto& c : object->components()) components.emplace_back(c.get());
    bool handled = false;
    for (auto& ref : components) {
      Component* c = ref.Get();
      if (c == nullptr || !c->isActiveAndEnabled()) continue;
      if (auto* h = dynamic_cast<Handler*>(c)) {
        fn(*h);
        handled = true;
      }
    }
    return handled;
  }

  // Execute on the nearest handling object; that object, or null when none handled it.
  template <class Handler, class Fn>
  static GameObject* ExecuteHierarchy(GameObject* object, Fn&& fn) {
    GameObject* target = FindHandler<Handler>(object);
    return target != nullptr && Execute<Handler>(target, fn) ? target : nullptr;
  }
};

}  // namespace engine
