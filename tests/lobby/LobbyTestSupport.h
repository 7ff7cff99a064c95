#pragma once
// The whole game booted in process from its first scene with the lobby library registered, as the app
// boots it: the save and preferences in a throw-away data directory, analytics recorded, the manual clock.
// LaunchReturning boots a player who has fought stage 1's first battle, so the start-up queue opens the
// lobby; the first such save is made once per process and reused.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "battle/InGameBase.h"
#include "battle/InGameBaseStage.h"
#include "battle/InGameSystem.h"
#include "core/GameRoot.h"
#include "core/RootServices.h"
#include "core/RootSystemOf.h"
#include "core/UISystem.h"
#include "data/IUserDataMode.h"
#include "data/UserDataSystem.h"
#include "engine/assets/SceneManager.h"
#include "engine/input/EventSystem.h"
#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "lobby/HUDTotal.h"
#include "lobby/LobbyRegistration.h"
#include "lobby/PageFade.h"
#include "lobby/PageLobbyBattle.h"
#include "tests/battle/BattleTestSupport.h"

namespace Quorvane::test {

class LobbyGame : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  void TearDown() override { Shutdown(); }

  // Boots until the battle scene's mode has its stage and its start-up queue has run.
  void Launch(const std::string& assetsDir = {}) {
    Shutdown();
    events.clear();
    ResetProcess();
    registrations.emplace(analytics);
    lobbyRegistration.emplace();
    RootServices& services = RootServices::Get();
    services.dataDir = data.str();
    services.preferences = &prefs;
    prefs.Open(data.path() / "prefs.json");
    game = std::make_unique<engine::Engine>(engine::EngineOptions{assetsDir, 1});
    game->scenes().LoadSceneAsync("Start", engine::LoadSceneMode::Single);
    ASSERT_TRUE(StepUntil([this] { return stageObject() != nullptr && !host()->inInitPopups(); }, 1200))
        << "the battle scene should load its stage and run its start-up queue";
  }

  // A player who has fought stage 1's first battle boots into the lobby.
  void LaunchReturning(const std::string& assetsDir = {}) {
    static std::string saved;
    const std::filesystem::path master = data.path() / "Master.dat";
    if (saved.empty()) {
      Launch(assetsDir);
      ASSERT_TRUE(StepUntil([this] { return player().StageData().IsStartBattle.Value(); }));
      store()->Save(true);
      Shutdown();
      std::ifstream in(master, std::ios::binary);
      saved.assign(std::istreambuf_iterator<char>(in), {});
      ASSERT_FALSE(saved.empty()) << "the first battle should have written a save";
    } else {
      std::ofstream(master, std::ios::binary) << saved;
    }
    Launch(assetsDir);
    ASSERT_TRUE(StepUntil([this] { return Shown<HUDTotal>() && Shown<PageLobbyBattle>(); }))
        << "a returning player should land in the lobby";
  }

  void Shutdown() {
    if (game != nullptr && store() != nullptr) store()->WaitForSaves();
    game.reset();
    lobbyRegistration.reset();
    registrations.reset();
    ResetProcess();
  }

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
  void StepFrames(int n) {
    for (int i = 0; i < n; ++i) game->StepFrame(kFrame);
  }
  // A click through the event system: down and up take two frames.
  void Click(const engine::GameObject* object) {
    ASSERT_NE(object, nullptr);
    ASSERT_TRUE(engine::EventSystem::Instance().ClickOn(object)) << object->Path();
    StepFrames(2);
  }
  void Click(const engine::Component* component) {
    ASSERT_NE(component, nullptr);
    Click(component->gameObject());
  }
  template <class C>
  void Click(const engine::Ref<C>& component) {
    Click(static_cast<const engine::Component*>(component.Get()));
  }

  GameRoot* root() const { return GameRoot::GetInstance(); }
  InGameSystem* host() const { return RootSystemOf<InGameSystem>(); }
  InGameBaseStage* stageObject() const {
    InGameBase* mode = host() != nullptr ? host()->GetInGame<InGameBase>() : nullptr;
    return mode != nullptr ? mode->stage.Get() : nullptr;
  }
  UserDataSystem* store() const { return RootSystemOf<UserDataSystem>(); }
  IUserDataMode& player() const { return store()->ActiveMode(); }
  StageData& stage() const { return player().StageData(); }
  UISystem* screens() const { return RootSystemOf<UISystem>(); }
  HUDTotal* bar() const { return screens()->GetUI<HUDTotal>(); }
  PageLobbyBattle* browser() const { return screens()->GetUI<PageLobbyBattle>(); }

  template <class T>
  bool Shown() const {
    T* screen = screens() != nullptr ? screens()->GetUI<T>() : nullptr;
    return screen != nullptr && screen->gameObject()->activeInHierarchy();
  }
  template <class C>
  static bool Visible(const engine::Ref<C>& component) {
    const C* c = component.Get();
    return c != nullptr && c->gameObject()->activeInHierarchy();
  }
  static bool Visible(const engine::Ref<engine::GameObject>& object) {
    return object.Get() != nullptr && object->activeInHierarchy();
  }
  static int SortingOrder(const UIBase* screen) {
    const engine::Canvas* c = screen != nullptr ? screen->canvas() : nullptr;
    return c != nullptr ? c->sortingOrder : -1;
  }
  int Count(const std::string& event) const { return CountEvents(events, event); }

  // The rectangle a UI object covers on screen, in reference pixels (y up).
  static engine::Rect ScreenRect(const engine::GameObject* object) {
    const auto* rt = object != nullptr ? dynamic_cast<const engine::RectTransform*>(object->transform()) : nullptr;
    return rt != nullptr ? rt->GetWorldRect() : engine::Rect{};
  }
  // What a tap at the centre of object would reach first: the topmost raycast target there.
  static engine::GameObject* TopmostAt(const engine::GameObject* object) {
    const std::vector<engine::RaycastResult> hits =
        engine::EventSystem::Instance().RaycastAll(ScreenRect(object).center());
    return hits.empty() ? nullptr : hits.front().gameObject.Get();
  }
  // object itself or one of its children.
  static bool Within(const engine::GameObject* object, const engine::GameObject* root) {
    for (const engine::GameObject* o = object; o != nullptr; o = o->parent()) {
      if (o == root) return true;
    }
    return false;
  }

  engine::test::TempDir data;
  engine::Preferences prefs;
  RecordingAnalytics analytics;
  std::vector<RecordedEvent>& events = analytics.events;
  std::optional<UpToBattle> registrations;
  std::optional<LobbyRegistration> lobbyRegistration;
  std::unique_ptr<engine::Engine> game;
};

}  // namespace Quorvane::test
