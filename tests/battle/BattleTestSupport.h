#pragma once
// Worlds for the battle tests.
//
// BattleSystemsWorld: the shipped design tables, a game root built from every library's registered
// factories and a new player's store, for the service objects that answer questions. The root's boot
// never runs: no frame is stepped once the root exists.
//
// BattleGame: the whole game booted in process from its first scene, as the app boots it, with its save
// and preferences in a throw-away data directory and the analytics events recorded. Launch again to start
// the game anew on what it saved. The bag and lobby screens are the battle's stand-ins.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleRegistration.h"
#include "battle/BattleServices.h"
#include "battle/CardWorkshopRegistration.h"
#include "battle/InGameBase.h"
#include "battle/InGameBaseStage.h"
#include "battle/InGameSystem.h"
#include "core/CoreComponents.h"
#include "core/GameRoot.h"
#include "core/RootServices.h"
#include "core/Tables.h"
#include "core/UISystem.h"
#include "data/DataHooks.h"
#include "data/DataRegistration.h"
#include "data/IUserDataMode.h"
#include "data/UserDataSystem.h"
#include "engine/assets/SceneManager.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/prefs/Preferences.h"
#include "tests/core/CoreTestSupport.h"
#include "tests/engine/support/TempAssets.h"

namespace Quorvane::test {

struct RecordedEvent {
  std::string name;
  QvParameters params;
};

// Every registration back to nothing.
inline void ResetRegistrations() {
  GameRoot::ResetProcessState();
  RootServices::Get().Reset();
  DataHooks::Reset();
  BattleServices::Get().Reset();
}

// What the app registers of the libraries up to the battle, in the app's order.
inline void RegisterUpToBattle(std::vector<RecordedEvent>& events) {
  RegisterCoreComponents(engine::ComponentRegistry::Instance());
  RegisterBattle();
  RegisterCardWorkshop();
  RegisterData();
  RootServices::Get().hooks.analytics = [&events](const std::string& name, const QvParameters& params) {
    events.push_back({name, params});
  };
}

inline int CountEvents(const std::vector<RecordedEvent>& events, const std::string& name) {
  int n = 0;
  for (const auto& e : events) n += e.name == name ? 1 : 0;
  return n;
}

class BattleSystemsWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetRegistrations();
    RegisterUpToBattle(events);
    RunCreate<Tables>(engine);
    ASSERT_NE(Tables::Instance(), nullptr);
    root = engine::GameObject::Create("GameRoot")->AddComponent<GameRoot>();
    GameRoot::SetInstance(root);
    store = root->Get<UserDataSystem>(UserDataSystem::kName);
    ASSERT_NE(store, nullptr);
    store->Load();
  }
  void TearDown() override { ResetRegistrations(); }

  template <class T>
  T* System() const {
    return root->Get<T>(T::kName);
  }
  IUserDataMode& mode() { return store->ActiveMode(); }
  StageData& stage() { return mode().StageData(); }

  engine::Engine engine;
  GameRoot* root = nullptr;
  UserDataSystem* store = nullptr;
  std::vector<RecordedEvent> events;
};

class BattleGame : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  void TearDown() override { Shutdown(); }

  // Boots the game from its first scene until the battle scene's mode has its stage (or maxFrames).
  void Launch(const std::string& assetsDir = {}, int maxFrames = 900) {
    Shutdown();
    events.clear();
    ResetRegistrations();
    RegisterUpToBattle(events);
    RootServices& services = RootServices::Get();
    services.dataDir = data.str();
    prefs.Open(data.path() / "prefs.json");
    services.preferences = &prefs;
    services.hooks.localeCode = [] { return std::string("en"); };
    game = std::make_unique<engine::Engine>(engine::EngineOptions{assetsDir, 1});
    game->scenes().LoadSceneAsync("Start", engine::LoadSceneMode::Single);
    StepUntil([this] { return mode() != nullptr && (mode()->stage || mode()->StageLoadFailed()); }, maxFrames);
  }

  void Shutdown() {
    game.reset();
    ResetRegistrations();
  }

  // Steps frames until done() holds; false when maxFrames passed first.
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 600) {
    for (int i = 0; i < maxFrames; ++i) {
      if (GameRoot::LoadComplete() && done()) return true;
      game->StepFrame(kFrame);
    }
    return GameRoot::LoadComplete() && done();
  }
  void StepSeconds(double seconds) {
    for (double t = 0; t < seconds; t += kFrame) game->StepFrame(kFrame);
  }

  GameRoot* root() const { return GameRoot::GetInstance(); }
  InGameSystem* host() const { return InGameSystem::Instance(); }
  InGameBase* mode() const { return host() != nullptr ? host()->GetInGame<InGameBase>() : nullptr; }
  InGameBaseStage* stageObject() const { return mode() != nullptr ? mode()->stage.Get() : nullptr; }
  UserDataSystem* store() const {
    return root() != nullptr ? root()->Get<UserDataSystem>(UserDataSystem::kName) : nullptr;
  }
  IUserDataMode& player() const { return store()->ActiveMode(); }
  UISystem* screens() const { return root() != nullptr ? root()->Get<UISystem>("UISystem") : nullptr; }

  // T is loaded and on screen.
  template <class T>
  bool Shown() const {
    T* screen = screens() != nullptr ? screens()->GetUI<T>() : nullptr;
    return screen != nullptr && screen->gameObject()->activeInHierarchy();
  }
  bool LoadingShown() const {
    engine::Component* overlay = root() != nullptr ? root()->Loading.Get() : nullptr;
    return overlay != nullptr && overlay->gameObject()->activeSelf();
  }

  engine::test::TempDir data;
  engine::Preferences prefs;
  std::unique_ptr<engine::Engine> game;
  std::vector<RecordedEvent> events;
};

}  // namespace Quorvane::test
