#include "core/SceneSystem.h"

#include "core/EffectSystem.h"
#include "core/GameRoot.h"
#include "core/RootServices.h"
#include "core/SoundPlayer.h"
#include "core/presentation/LocalizeString.h"
#include "engine/assets/SceneManager.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"

namespace Quorvane {

SceneSystem::SceneSystem() : RootSystem("SceneSystem") {
  dicScenePath = {
      {GameType::Main, "InGameTycoon"}, {GameType::Event, ""}, {GameType::Travel, ""}, {GameType::None, "EmptyScene"}};
}

const std::string& SceneSystem::ScenePath(GameType type) const {
  static const std::string none;
  auto it = dicScenePath.find(type);
  return it == dicScenePath.end() ? none : it->second;
}

void SceneSystem::ChangeScene(GameType type, std::function<void()> callback) {
  if (SoundPlayer* sound = SoundPlayer::Instance()) {
    RootServices& services = RootServices::Get();
    if (services.IsRegistered<IRootPlayerData>()) sound->soundon = services.Service<IRootPlayerData>().EffectOn();
  }
  const std::string& address = ScenePath(type);
  if (address.empty()) {
    engine::Log::Warning("SceneSystem: play mode {} has no scene; nothing is loaded", static_cast<int>(type));
    return;
  }
  engine::Engine::Current().scenes().LoadSceneAsync(
      address, engine::LoadSceneMode::Single, [this, address, callback = std::move(callback)](engine::Scene* scene) {
        if (scene == nullptr) return;  // the scene manager has logged why
        curLoadInstance_ = scene;
        curLoadAddress_ = address;
        if (callback) callback();
        // Pooled effects outlive the load with the root; the ones the old
        // scene left are cleared a moment later.
        if (GameRoot* root = GameRoot::GetInstance()) {
          root->WaitTimeAndCallback(kEffectClearDelay, [] {
            GameRoot* r = GameRoot::GetInstance();
            auto* effects = r != nullptr ? r->Get<EffectSystem>() : nullptr;
            if (effects != nullptr) effects->Clear();
          });
        }
      });
}

void SceneSystem::UnLoadScene(std::function<void()> callback) {
  if (curLoadInstance_ == nullptr) {
    if (callback) callback();
    return;
  }
  const std::string address = curLoadAddress_;
  curLoadInstance_ = nullptr;
  curLoadAddress_.clear();
  // The callback runs however the unload went: its caller goes on either way, and the scene manager has
  // logged a scene that was no longer loaded.
  engine::Engine::Current().scenes().UnloadSceneAsync(address, [callback = std::move(callback)](bool) {
    // The scene's labels went with it; the root's screens keep theirs, so only the entries of objects
    // that are gone are dropped (a label joins the list only once, when it first shows).
    LocalizeString::PruneList();
    if (callback) callback();
  });
}

}  // namespace Quorvane
