#pragma once
// The root's scene loader: each play mode plays in one scene, loaded as the only scene.

#include <functional>
#include <map>
#include <string>

#include "core/GameType.h"
#include "core/RootSystem.h"

namespace engine {
class Scene;
}

namespace Quorvane {

class SceneSystem final : public RootSystem {
 public:
  static constexpr float kEffectClearDelay = 0.5f;  // scaled seconds after a load

  SceneSystem();

  // Loads the scene of the play mode, replacing every loaded scene, then runs callback; the pooled effects
  // are cleared 0.5 s later. A mode without a scene loads nothing and the callback never runs.
  void ChangeScene(GameType type, std::function<void()> callback);
  // Unloads the scene of the last completed load, then runs callback; at once when nothing was loaded.
  void UnLoadScene(std::function<void()> callback);
  const std::string& ScenePath(GameType type) const;
  engine::Scene* curLoadInstance() const { return curLoadInstance_; }

 private:
  std::map<GameType, std::string> dicScenePath;
  engine::Scene* curLoadInstance_ = nullptr;
  std::string curLoadAddress_;  // the scene manager unloads by address
};

}  // namespace Quorvane
