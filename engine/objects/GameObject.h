#pragma once
// A named node of the scene tree: active flag, tag and layer, ordered children and a list of components.
// The first component is always its Transform (or a RectTransform). Objects without a parent belong to a
// scene; children are owned by their parent.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Object.h"
#include "engine/objects/Transform.h"

namespace engine {

class Scene;
class GameObject;

// The children of an object in sibling order, read in place (no copy). Iteration goes by index and checks
// the count at every step, so a loop whose body adds or removes children never reads freed memory; it
// sees a child added meanwhile, and skips one when an earlier sibling is removed.
class ChildList final {
 public:
  using Owned = std::vector<std::unique_ptr<GameObject>>;
  class Iterator;
  struct End {};
  explicit ChildList(const Owned& list) : list_(&list) {}
  size_t size() const { return list_->size(); }
  bool empty() const { return list_->empty(); }
  GameObject* operator[](size_t index) const { return (*list_)[index].get(); }
  GameObject* front() const { return list_->front().get(); }
  GameObject* back() const { return list_->back().get(); }
  Iterator begin() const;
  End end() const { return {}; }
  // A copy, for a loop that must see exactly the children it started with.
  operator std::vector<GameObject*>() const;  // NOLINT: implicit, as children() used to return one

 private:
  const Owned* list_;
};

class ChildList::Iterator final {
 public:
  Iterator(const Owned* list, size_t index) : list_(list), index_(index) {}
  GameObject* operator*() const { return (*list_)[index_].get(); }
  Iterator& operator++() {
    ++index_;
    return *this;
  }
  bool operator!=(End) const { return index_ < list_->size(); }
  bool operator==(End e) const { return !(*this != e); }

 private:
  const Owned* list_;
  size_t index_;
};

inline ChildList::Iterator ChildList::begin() const { return {list_, 0}; }
inline ChildList::operator std::vector<GameObject*>() const {
  std::vector<GameObject*> out;
  out.reserve(list_->size());
  for (const auto& child : *list_) out.push_back(child.get());
  return out;
}

class GameObject final : public Object {
 public:
  // Creates an active object under parent, or at the root of the active scene.
  static GameObject* Create(std::string name, GameObject* parent = nullptr);
  ~GameObject() override;

  Transform* transform() const { return transform_; }

  template <class T>
  T* AddComponent();
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  GameObject* parent() const { return parent_; }
  // Moves the object under a new parent (null: the root of its scene). With worldPositionStays the world
  // position is kept, otherwise the local one.
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  size_t childCount() const { return children_.size(); }
  GameObject* GetChild(size_t index) const;
  ChildList children() const { return ChildList(children_); }
  size_t GetSiblingIndex() const;
  void SetSiblingIndex(size_t index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  // A descendant by "Child/Grandchild" path, inactive ones included; null when missing.
  GameObject* Find(std::string_view path) const;
  // "Root/Panel/Button": the names from the root down to this object.
  std::string Path() const;

  Scene* scene() const { return scene_; }

  // Calls the handlers registered under name on every component; false when none received it.
  bool SendMessage(std::string_view name, const MessageArg& arg = {});

  // The first active object with this name in any loaded scene.
  static GameObject* FindByName(std::string_view name);

 private:
  friend class Engine;
  friend class Scene;
  friend class SceneManager;
  friend class TemplateLoader;
  GameObject();

  Component* AttachComponent(std::unique_ptr<Component> component, bool isTransform, bool wantsUpdate,
                             bool wantsLateUpdate);
  void RefreshActive();
  bool ParentActive() const;
  std::unique_ptr<GameObject> DetachFromOwner();
  void SetSceneRecursive(Scene* scene);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool constructing_ = false;  // being built by the template loader: no callbacks yet
  bool destroying_ = false;
};

// ---- templates ----

namespace detail {
template <class T, class = void>
struct OverridesUpdate : std::true_type {};
template <class T>
struct OverridesUpdate<T, std::enable_if_t<std::is_same_v<decltype(&T::Update), void (Component::*)()>>>
    : std::false_type {};
template <class T, class = void>
struct OverridesLateUpdate : std::true_type {};
template <class T>
struct OverridesLateUpdate<T, std::enable_if_t<std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>>>
    : std::false_type {};
// False only when the type keeps both of Component's empty trigger callbacks.
template <class T, class = void>
struct OverridesTriggers : std::true_type {};
template <class T>
struct OverridesTriggers<
    T, std::enable_if_t<std::is_same_v<decltype(&T::OnTriggerEnter2D), void (Component::*)(Collider2D*)> &&
                        std::is_same_v<decltype(&T::OnTriggerExit2D), void (Component::*)(Collider2D*)>>>
    : std::false_type {};
}  // namespace detail

template <class T>
T* GameObject::AddComponent() {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
  auto component = std::make_unique<T>();
  T* raw = component.get();
  constexpr bool wantsUpdate = detail::OverridesUpdate<T>::value;
  constexpr bool wantsLate = detail::OverridesLateUpdate<T>::value;
  component->handlesTriggers_ = detail::OverridesTriggers<T>::value;
  AttachComponent(std::move(component), std::is_base_of_v<Transform, T>, wantsUpdate, wantsLate);
  return raw;
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_) {
    if (c->IsDestroyRequested()) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_) {
    if (c->IsDestroyRequested()) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  return out;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
  if (!includeInactive && !activeInHierarchy_) return;
  for (const auto& c : components_) {
    if (c->IsDestroyRequested()) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) {
      out.push_back(t);
      if (firstOnly) return;
    }
  }
  for (const auto& child : children_) {
    child->CollectInChildren(out, includeInactive, firstOnly);
    if (firstOnly && !out.empty()) return;
  }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(out, includeInactive, true);
  return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(out, includeInactive, false);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* o = this; o != nullptr; o = o->parent_) {
    if (T* t = o->GetComponent<T>()) return t;
  }
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}

}  // namespace engine
