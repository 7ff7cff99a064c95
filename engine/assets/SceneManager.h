#pragma once
// Scenes by address (assets/scenes/<name>.json). A single-mode load replaces every loaded scene: their
// objects are destroyed, objects kept with DontDestroyOnLoad stay. Loads complete on the main thread a
// configured number of frames later, then the loaded event and the completion callback run.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/reactive/Subscription.h"

namespace engine {

class GameObject;
class Scene;

enum class LoadSceneMode { Single, Additive };

class SceneManager final {
 public:
  SceneManager();
  ~SceneManager();

  Scene* activeScene() const { return active_; }
  Scene* FindScene(const std::string& name) const;
  const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
  Scene* dontDestroyOnLoadScene() const { return keep_.get(); }

  // callback(scene or null when the address has no scene file).
  void LoadSceneAsync(const std::string& address, LoadSceneMode mode, std::function<void(Scene*)> callback = {});
  void UnloadSceneAsync(const std::string& address, std::function<void(bool)> callback = {});
  bool loading() const { return pendingLoads_ > 0; }

  // Called after each scene load, before the load's own callback.
  Subscription OnSceneLoaded(std::function<void(Scene*)> listener);

  void DontDestroyOnLoad(GameObject* object);

  // Every object in every scene, depth first, parents before children.
  void ForEachObject(const std::function<void(GameObject*)>& visit) const;

  // Destroys every object (engine shutdown).
  void DestroyAll();

 private:
  friend class Engine;
  Scene* LoadNow(const std::string& address, LoadSceneMode mode);
  bool UnloadNow(const std::string& address);

  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> keep_;
  Scene* active_ = nullptr;
  struct Listeners;
  std::shared_ptr<Listeners> listeners_;
  int pendingLoads_ = 0;
};

void DontDestroyOnLoad(GameObject* object);

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);
template <class T>
T* FindObjectOfType(bool includeInactive = false);

}  // namespace engine

#include "engine/assets/SceneManagerFind.inl"
