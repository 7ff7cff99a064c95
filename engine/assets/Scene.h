#pragma once
// A loaded scene: its address and the root objects that belong to it.

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene final {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  std::vector<GameObject*> rootObjects() const;
  bool isLoaded = true;

 private:
  friend class GameObject;
  friend class SceneManager;
  friend class Engine;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
