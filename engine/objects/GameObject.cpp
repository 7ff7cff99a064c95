/*
 * Keeps the tree of scene objects and the state that follows from an object's place in it. Each
 * object is owned by exactly one list, its parent's children_ or its scene's roots_, and the links
 * upward are plain pointers that must be changed together with the ownership. RefreshActive works
 * out whether an object is really active, and wakes its components or takes them out of the live
 * set; creating, showing, hiding and moving an object all end there. Callbacks may change the tree
 * while it is being walked, so the walks that run them use weak references taken beforehand.
 */
#include "engine/objects/GameObject.h"

#include <algorithm>

#include "engine/assets/Scene.h"
#include "engine/assets/SceneManager.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "engine/routines/RoutineScheduler.h"

namespace engine {

GameObject::GameObject() = default;
GameObject::~GameObject() {
  // Children first, then components, while this object's fields are still valid.
  children_.clear();
  // The engine's update lists hold plain pointers to components, so they must be dropped before
  // the components are freed. There may be no current engine any more, hence the null check.
  Engine* engine = Engine::CurrentOrNull();
  for (auto& c : components_) {
    if (engine != nullptr) engine->ForgetComponent(c.get());
  }
  components_.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  Engine& engine = Engine::Current();
  std::unique_ptr<GameObject> owned(new GameObject());
  GameObject* o = owned.get();
  o->SetName(std::move(name));
  // Set before the first component is attached and before RefreshActive, so that nothing built by
  // the template loader is woken early.
  o->constructing_ = engine.instantiating();
  // The transform has to exist first: the parent link below is written through it.
  o->AddComponent<Transform>();
  if (parent != nullptr) {
    o->parent_ = parent;
    o->transform_->parent_ = parent->transform_;
    o->scene_ = parent->scene_;
    parent->children_.push_back(std::move(owned));
  } else {
    Scene* scene = engine.scenes().activeScene();
    o->scene_ = scene;
    scene->roots_.push_back(std::move(owned));
  }
  o->RefreshActive();
  return o;
}

// Takes ownership of the component and gives it its links before any callback. The transform stays
// at the front of components_, which the replacement below relies on. On an inactive object Awake
// waits until RefreshActive finds the object active.
Component* GameObject::AttachComponent(std::unique_ptr<Component> component, bool isTransform, bool wantsUpdate,
                                       bool wantsLateUpdate) {
  Component* c = component.get();
  c->gameObject_ = this;
  c->transform_ = transform_;
  c->wantsUpdate_ = wantsUpdate;
  c->wantsLateUpdate_ = wantsLateUpdate;
  if (isTransform) {
    auto* t = static_cast<Transform*>(c);
    if (transform_ != nullptr) {
      // A RectTransform takes the place of the plain Transform, keeping its values.
      t->localPosition_ = transform_->localPosition_;
      t->localEuler_ = transform_->localEuler_;
      t->localScale_ = transform_->localScale_;
      // The old transform is destroyed by the assignment that follows, so its values are copied
      // and the engine forgets it before that.
      Engine::Current().ForgetComponent(components_.front().get());
      components_.front() = std::move(component);
      // The children's cached world values came from the old transform.
      for (auto& child : children_) {
        child->transform_->parent_ = t;
        child->transform_->InvalidateWorld();
      }
    } else {
      components_.insert(components_.begin(), std::move(component));
    }
    transform_ = t;
    t->parent_ = parent_ != nullptr ? parent_->transform_ : nullptr;
    // This includes the new transform itself, whose own link still pointed to the old one or to
    // null.
    for (auto& other : components_) other->transform_ = t;
  } else {
    components_.push_back(std::move(component));
  }
  if (activeInHierarchy_) {
    // Marked before the call, so that a RefreshActive started from inside Awake does not wake it a
    // second time.
    c->awoken_ = true;
    c->Awake();
    // Checked again because Awake may have disabled the component, hidden the object or asked for
    // destruction.
    if (c->enabled_ && activeInHierarchy_ && !c->IsDestroyRequested()) Engine::Current().ComponentLiveChanged(c, true);
  }
  return c;
}

bool GameObject::ParentActive() const { return parent_ == nullptr || parent_->activeInHierarchy_; }

namespace {
// The components and children that RefreshActive and SendMessage walk, taken before any callback runs
// (a callback may add, remove or destroy them). One stack for every call, nested ones included: each call
// pushes its own run on top, reads it by index (the stack may grow meanwhile) and pops it, so showing and
// hiding effects by the hundred, and animation events, allocate nothing.
std::vector<Ref<Object>>& WalkStack() {
  static std::vector<Ref<Object>> stack;  // main thread only, like every scene object
  return stack;
}
}  // namespace

// An unchanged result ends the walk here, which spares the whole subtree: when a parent is shown,
// a child with activeSelf_ false stays inactive and its own children are not visited. Components
// are handled before children, so a parent's components wake first.
void GameObject::RefreshActive() {
  const bool now = activeSelf_ && !constructing_ && !destroying_ && ParentActive();
  if (now == activeInHierarchy_) return;
  // Stored before the callbacks, since children read it through ParentActive and a nested call
  // compares against it.
  activeInHierarchy_ = now;
  Engine& engine = Engine::Current();
  std::vector<Ref<Object>>& stack = WalkStack();
  const size_t base = stack.size();
  for (auto& c : components_) stack.emplace_back(c.get());
  const size_t comps = stack.size();
  if (now) {
    for (size_t i = base; i < comps; ++i) {
      auto* c = static_cast<Component*>(stack[i].Get());
      if (c == nullptr || c->IsDestroyRequested()) continue;
      if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
      }
      // An earlier Awake in this loop may have hidden the object again; the remaining components
      // are then woken but not made live.
      if (activeInHierarchy_ && c->enabled_ && !c->IsDestroyRequested()) engine.ComponentLiveChanged(c, true);
    }
  } else {
    for (size_t i = base; i < comps; ++i) {
      auto* c = static_cast<Component*>(stack[i].Get());
      if (c == nullptr) continue;
      engine.ComponentLiveChanged(c, false);
      if (c->hasRoutines_) {
        engine.routines().StopAllFor(c);
        c->hasRoutines_ = false;
      }
    }
  }
  // The component run is popped and the children are listed only now, so children added or removed
  // by the callbacks above are accounted for.
  stack.resize(base);
  for (auto& child : children_) stack.emplace_back(child.get());
  const size_t kids = stack.size();
  for (size_t i = base; i < kids; ++i) {
    auto* child = static_cast<GameObject*>(stack[i].Get());
    // A child that a callback moved elsewhere is skipped; SetParent has already refreshed it under
    // its new parent.
    if (child != nullptr && child->parent_ == this) child->RefreshActive();
  }
  stack.resize(base);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActive();
}

// Hands the ownership to the caller, who must put it in another list or the object is destroyed.
// It leaves parent_ and scene_ as they were, and gives null when the owner's list does not hold
// this object.
std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
  auto& list = parent_ != nullptr ? parent_->children_ : scene_->roots_;
  auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
  if (it == list.end()) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(*it);
  list.erase(it);
  return owned;
}

void GameObject::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& child : children_) child->SetSceneRecursive(scene);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  // The climb starts at newParent itself, so making an object its own parent is refused as well. A
  // cycle would cut the branch off from its scene and make every upward walk endless.
  for (GameObject* p = newParent; p != nullptr; p = p->parent_) {
    if (p == this) {
      Log::Error("SetParent: '{}' cannot become a child of its own descendant '{}'", Path(), newParent->Path());
      return;
    }
  }
  // World values depend on the parent chain, so they are read before the links change.
  const Vec3 worldPos = transform_->position();
  const float worldRot = transform_->rotationZ();
  const Vec3 worldScale = transform_->lossyScale();
  GameObject* const oldParent = parent_;
  std::unique_ptr<GameObject> self = DetachFromOwner();
  if (!self) return;
  if (newParent != nullptr) {
    parent_ = newParent;
    transform_->parent_ = newParent->transform_;
    SetSceneRecursive(newParent->scene_);
    newParent->children_.push_back(std::move(self));
  } else {
    parent_ = nullptr;
    transform_->parent_ = nullptr;
    // An object moved to the top stays in its own scene; the active scene serves only when it has
    // none.
    Scene* scene = scene_ != nullptr ? scene_ : Engine::Current().scenes().activeScene();
    SetSceneRecursive(scene);
    scene->roots_.push_back(std::move(self));
  }
  transform_->InvalidateWorld();
  // Otherwise the local values are kept and the object takes its place relative to the new parent.
  if (worldPositionStays) {
    transform_->SetPosition(worldPos);
    float parentRot = newParent ? newParent->transform_->rotationZ() : 0.0f;
    Vec3 e = transform_->localEulerAngles();
    // Only the z rotation is preserved: a world angle of 90 under a parent at 30 gives a local 60,
    // while x and y keep their local values.
    transform_->SetLocalEulerAngles({e.x, e.y, worldRot - parentRot});
    Vec3 ps = newParent ? newParent->transform_->lossyScale() : Vec3::One();
    // A world scale of 2 under a parent scale of 4 becomes 0.5. A parent scale of 0 gives 0
    // instead of an infinite value.
    auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    transform_->SetLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
  }
  transform_->OnParentChanged();
  // The new parent may differ in activity from the old one, so components can wake or stop here,
  // before the observers are told.
  RefreshActive();
  Engine::Current().NotifyHierarchyChanged(this, oldParent);
}

GameObject* GameObject::GetChild(size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

size_t GameObject::GetSiblingIndex() const {
  const auto& list = parent_ != nullptr ? parent_->children_ : scene_->roots_;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == this) return i;
  }
  return 0;
}

// The index is the final position, counted after the object is taken out: moving A to 2 in A, B, C
// leaves B, C, then gives B, C, A. Values past the end are clamped to the last place.
void GameObject::SetSiblingIndex(size_t index) {
  auto& list = parent_ != nullptr ? parent_->children_ : scene_->roots_;
  size_t from = GetSiblingIndex();
  if (index >= list.size()) index = list.size() - 1;
  if (from == index) return;
  std::unique_ptr<GameObject> self = std::move(list[from]);
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
  // The parent is unchanged, so it is passed as the old parent too.
  Engine::Current().NotifyHierarchyChanged(this, parent_);
}

// The cast gives the largest size_t, which SetSiblingIndex clamps to the last place.
void GameObject::SetAsLastSibling() { SetSiblingIndex(static_cast<size_t>(-1)); }
void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

// Follows the first child with a matching name at each step and never goes back: with two children
// named A, "A/B" fails if only the second has a B. Inactive children are found too, and an empty
// path gives the object itself.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* at = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (auto& c : at->children_) {
      if (c->name() == part) {
        next = c.get();
        break;
      }
    }
    if (next == nullptr) return nullptr;
    at = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<GameObject*>(at);
}

std::string GameObject::Path() const {
  std::string path = name();
  for (const GameObject* p = parent_; p != nullptr; p = p->parent_) path = p->name() + "/" + path;
  return path;
}

// Reaches the components present at the start, whether or not the object is active; one added by a
// handler does not get this message.
bool GameObject::SendMessage(std::string_view name, const MessageArg& arg) {
  std::vector<Ref<Object>>& stack = WalkStack();  // a handler may add, remove or destroy components
  const size_t base = stack.size();
  for (auto& c : components_) stack.emplace_back(c.get());
  const size_t end = stack.size();
  bool received = false;
  for (size_t i = base; i < end; ++i) {
    // The call stands before the ||, so every component gets the message even after another has
    // accepted it.
    if (auto* c = static_cast<Component*>(stack[i].Get())) received = c->ReceiveMessage(name, arg) || received;
  }
  stack.resize(base);
  return received;
}

GameObject* GameObject::FindByName(std::string_view name) {
  GameObject* found = nullptr;
  Engine::Current().scenes().ForEachObject([&](GameObject* o) {
    // The walk goes on after a match, so the null test keeps the first object found.
    if (found == nullptr && o->activeInHierarchy() && o->name() == name) found = o;
  });
  return found;
}

}  // namespace engine
