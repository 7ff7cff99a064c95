#pragma once
// Base of a scene component with one instance for the whole process. Instance() finds it by its object's
// name (the class's simple name) or creates that object on demand; its object is kept across scene loads.
// The instance is held as a weak handle, so once the object is destroyed (or its engine has gone, in tests)
// Instance() finds or creates a fresh one instead of handing out a dead pointer.

#include "engine/assets/SceneManager.h"
#include "engine/log/Log.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/TypeName.h"

namespace Quorvane {

template <class T>
class Singleton : public engine::Component {
 public:
  // The instance: the registered one, else the T on an active object named like T, else a new object.
  static T* Instance() {
    if (T* current = instance.Get()) return current;
    const std::string& name = engine::SimpleTypeName<T>();
    engine::GameObject* object = engine::GameObject::FindByName(name);
    T* found = object != nullptr ? object->GetComponent<T>() : nullptr;
    if (found == nullptr) {
      if (object != nullptr) {
        engine::Log::Warning("Singleton: object '{}' has no {} component; a new object is made", name, name);
      }
      found = engine::GameObject::Create(name)->AddComponent<T>();
    }
    instance = found;
    return found;
  }

  // The instance if there is one; never creates anything.
  static T* GetInstance() { return instance.Get(); }

  // Written by whoever builds the instance itself (the game root registers its template's component).
  static void SetInstance(T* value) { instance = value; }

  // Destroys the instance's object (at the end of the frame) and forgets it.
  static void Destroy() {
    if (T* current = instance.Get()) engine::Object::Destroy(current->gameObject());
    instance.Reset();
  }
  using engine::Object::Destroy;

  void Awake() override { engine::DontDestroyOnLoad(gameObject()); }

 private:
  static inline engine::Ref<T> instance;
};

}  // namespace Quorvane
