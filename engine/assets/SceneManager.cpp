/*
 * Loads, unloads and walks scenes, whose root lists own the object trees. A request is queued
 * through Assets::Schedule; when it comes due, LoadNow or UnloadNow does the work in one go, and
 * then the callback hears the result, after the listeners in the case of a load. scenes_ holds the
 * loaded scenes and active_ points to one of them. keep_ stands outside that list, so a
 * single-mode load or an unload by name does not reach the objects kept in it.
 */
#include "engine/assets/SceneManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/assets/Scene.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"

namespace engine {

// Held by shared_ptr so that a Subscription can keep a weak pointer: unsubscribing after the
// manager is gone then does nothing.
struct SceneManager::Listeners {
  uint64_t next = 0;
  std::vector<std::pair<uint64_t, std::function<void(Scene*)>>> items;
};

// Gives a copy of the list, so a caller can destroy roots while looping over the result.
std::vector<GameObject*> Scene::rootObjects() const {
  std::vector<GameObject*> out;
  for (auto& r : roots_) out.push_back(r.get());
  return out;
}

SceneManager::SceneManager()
    : keep_(std::make_unique<Scene>("DontDestroyOnLoad")), listeners_(std::make_shared<Listeners>()) {
  // An empty scene stands in until the first load, so active_ is not null from the start.
  scenes_.push_back(std::make_unique<Scene>("Untitled"));
  active_ = scenes_.back().get();
}

SceneManager::~SceneManager() = default;

Scene* SceneManager::FindScene(const std::string& name) const {
  for (auto& s : scenes_) {
    if (s->name() == name) return s.get();
  }
  return nullptr;
}

Subscription SceneManager::OnSceneLoaded(std::function<void(Scene*)> listener) {
  uint64_t id = ++listeners_->next;
  listeners_->items.emplace_back(id, std::move(listener));
  std::weak_ptr<Listeners> weak = listeners_;
  return Subscription([weak, id] {
    if (auto l = weak.lock()) {
      auto& v = l->items;
      v.erase(std::remove_if(v.begin(), v.end(), [id](auto& p) { return p.first == id; }), v.end());
    }
  });
}

void SceneManager::LoadSceneAsync(const std::string& address, LoadSceneMode mode,
                                  std::function<void(Scene*)> callback) {
  // Counted from the request, so loading() is true during the delay as well.
  ++pendingLoads_;
  Engine::Current().assets().Schedule([this, address, mode, callback = std::move(callback)]() {
    Scene* scene = LoadNow(address, mode);
    // Lowered before anyone is told, so the listeners of the last outstanding load already see
    // loading() as false. A failed load lowers it too, skips the listeners and hands null to the
    // callback.
    --pendingLoads_;
    if (scene != nullptr) {
      auto listeners = listeners_->items;  // a listener may unsubscribe itself
      for (auto& [id, listener] : listeners) listener(scene);
    }
    if (callback) callback(scene);
  });
}

void SceneManager::UnloadSceneAsync(const std::string& address, std::function<void(bool)> callback) {
  Engine::Current().assets().Schedule([this, address, callback = std::move(callback)]() {
    bool ok = UnloadNow(address);
    if (callback) callback(ok);
  });
}

Scene* SceneManager::LoadNow(const std::string& address, LoadSceneMode mode) {
  Engine& engine = Engine::Current();
  Assets& assets = engine.assets();
  const auto file = assets.PathOf("scenes", address, ".json");
  // Held while the scene is built: destroying the old scene may drop the cache.
  const Assets::Json json = assets.ReadJson(file);
  // This check and the next come before anything is destroyed: a missing or malformed file leaves
  // the loaded scenes as they were.
  if (json == nullptr) {
    Log::Error("SceneManager: scene '{}' could not be loaded ({})", address, file.string());
    return nullptr;
  }
  const auto found = json->find("objects");
  if (found == json->end() || !found->is_array()) {
    Log::Error("SceneManager: {}: expected an object with a list \"objects\"", file.string());
    return nullptr;
  }
  const nlohmann::json& objects = *found;
  if (mode == LoadSceneMode::Single) {
    for (auto& scene : scenes_) {
      for (GameObject* root : scene->rootObjects()) engine.DestroyImmediate(root);
    }
    scenes_.clear();
  }
  scenes_.push_back(std::make_unique<Scene>(address));
  Scene* scene = scenes_.back().get();
  // Build is given no scene, so the new one is active while its roots are created; an additive
  // load then puts the old one back. After a single-mode load this pointer is stale and must not
  // be used.
  Scene* previousActive = active_;
  active_ = scene;
  TemplateLoader loader(assets);
  // A root that fails to build is logged and left out; the others still load.
  for (const auto& node : objects) loader.Build(node, file.string(), nullptr);
  if (mode == LoadSceneMode::Additive && previousActive != nullptr) active_ = previousActive;
  return scene;
}

bool SceneManager::UnloadNow(const std::string& address) {
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s->name() == address; });
  if (it == scenes_.end()) {
    Log::Warning("SceneManager: scene '{}' is not loaded; nothing to unload", address);
    return false;
  }
  Engine& engine = Engine::Current();
  Scene* scene = it->get();
  for (GameObject* root : scene->rootObjects()) engine.DestroyImmediate(root);
  // Searched again by pointer, because a change to scenes_ during the destruction would have
  // invalidated the iterator.
  it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.get() == scene; });
  scenes_.erase(it);
  // With A and B loaded and B active, unloading B makes A active; unloading the last scene brings
  // in a new empty one.
  if (active_ == scene) {
    if (scenes_.empty()) scenes_.push_back(std::make_unique<Scene>("Untitled"));
    active_ = scenes_.front().get();
  }
  return true;
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
  if (object == nullptr) return;
  while (object->parent() != nullptr) object = object->parent();  // the whole tree is kept
  if (object->scene() == keep_.get()) return;
  std::unique_ptr<GameObject> owned = object->DetachFromOwner();
  if (!owned) return;
  object->SetSceneRecursive(keep_.get());
  keep_->roots_.push_back(std::move(owned));
  Engine::Current().NotifyHierarchyChanged(object, nullptr);
}

namespace {
// visit must leave o alive, as its children are read right afterwards.
void Visit(GameObject* o, const std::function<void(GameObject*)>& visit) {
  visit(o);
  for (GameObject* child : o->children()) Visit(child, visit);
}
}  // namespace

void SceneManager::ForEachObject(const std::function<void(GameObject*)>& visit) const {
  for (GameObject* r : keep_->rootObjects()) Visit(r, visit);
  for (auto& s : scenes_) {
    for (GameObject* r : s->rootObjects()) Visit(r, visit);
  }
}

void SceneManager::DestroyAll() {
  Engine& engine = Engine::Current();
  for (auto& s : scenes_) {
    for (GameObject* r : s->rootObjects()) engine.DestroyImmediate(r);
  }
  for (GameObject* r : keep_->rootObjects()) engine.DestroyImmediate(r);
}

void DontDestroyOnLoad(GameObject* object) { Engine::Current().scenes().DontDestroyOnLoad(object); }

}  // namespace engine
