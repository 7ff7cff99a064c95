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

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameComposition.h"
#include "battle/BattleServices.h"
#include "battle/InGameBase.h"
#include "battle/InGameBaseStage.h"
#include "battle/InGameSystem.h"
#include "battle/LobbyScreensStandIn.h"
#include "battle/StandInScreens.h"
#include "core/GameRoot.h"
#include "core/LoadingPages.h"
#include "core/RootServices.h"
#include "core/RootSystemOf.h"
#include "core/Tables.h"
#include "core/UISystem.h"
#include "data/DataServices.h"
#include "data/IUserDataMode.h"
#include "data/UserDataSystem.h"
#include "engine/assets/SceneManager.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/prefs/Preferences.h"
#include "progression/ProgressionRegistration.h"
#include "progression/ProgressionServices.h"
#include "tests/core/CoreTestSupport.h"
#include "tests/core/RootServiceFakes.h"
#include "tests/support/PresetWorld.h"
#include "tests/support/TempAssets.h"

namespace Quorvane::test {

inline void ResetProcess() { ResetGameProcess(); }
using UpToBattle = PresetRegistrations<GamePreset::UpToBattle>;
class BattleSystemsWorld : public PresetSystemsWorld<GamePreset::UpToBattle> {};

class BattleGame : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  void TearDown() override { Shutdown(); }

  // Boots the game from its first scene until the battle scene's mode has its stage (or maxFrames).
  void Launch(const std::string& assetsDir = {}, int maxFrames = 900) {
    Shutdown();
    events.clear();
    Register();
    prefs.Open(data.path() / "prefs.json");
    game = std::make_unique<engine::Engine>(engine::EngineOptions{WithStandInRunPopups(assetsDir), 1});
    game->scenes().LoadSceneAsync("Start", engine::LoadSceneMode::Single);
    StepUntil([this] { return mode() != nullptr && (mode()->stage || mode()->StageLoadFailed()); }, maxFrames);
  }

  // The run's popups are the bag library's; the battle tests play the battle's stand-ins of them, so the
  // assets they run on (a copy of the shipped ones unless the test brings its own) carry plain templates
  // of those screens, whose classes are registered under stand-in names.
  std::string WithStandInRunPopups(const std::string& assetsDir) {
    std::filesystem::path dir = assetsDir;
    if (dir.empty()) {
      if (!shippedCopy_) {
        shippedCopy_.emplace();
        const char* env = std::getenv("DUNECRAWL_ASSETS");
        std::filesystem::copy(env != nullptr ? env : DUNECRAWL_SOURCE_ASSETS, shippedCopy_->path(),
                              std::filesystem::copy_options::recursive);
      }
      dir = shippedCopy_->path();
    }
    auto& registry = engine::ComponentRegistry::Instance();
    registry.Register<standin::PopupStartBuff>("StandInPopupStartBuff");
    registry.Register<standin::PopupSuppliesSelected>("StandInPopupSuppliesSelected");
    registry.Register<standin::PopupRevival>("StandInPopupRevival");
    registry.Register<standin::PopupStageResult>("StandInPopupStageResult");
    for (const char* name : {"PopupStartBuff", "PopupSuppliesSelected", "PopupRevival", "PopupStageResult"}) {
      std::ofstream out(dir / "templates" / "UI" / "Popup" / (std::string(name) + ".json"), std::ios::trunc);
      out << R"({"name": ")" << name << R"(", "transform": {"type": "RectTransform"}, "components": [)"
          << R"({"type": "Canvas"}, {"type": "StandIn)" << name << R"(", "uiType": 2}]})";
    }
    return dir.string();
  }

  // The registrations of a new process, with the save and preferences in the data directory.
  void Register() {
    ResetProcess();
    registrations.emplace(analytics);
    RootServices& services = RootServices::Get();
    services.dataDir = data.str();
    services.preferences = &prefs;
  }

  void Shutdown() {
    // What the next launch reads must be on disk: the saves are written off the frame's thread.
    if (game != nullptr && store() != nullptr) store()->WaitForSaves();
    game.reset();
    registrations.reset();
    ResetProcess();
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
  InGameSystem* host() const { return RootSystemOf<InGameSystem>(); }
  InGameBase* mode() const { return host() != nullptr ? host()->GetInGame<InGameBase>() : nullptr; }
  InGameBaseStage* stageObject() const { return mode() != nullptr ? mode()->stage.Get() : nullptr; }
  UserDataSystem* store() const { return RootSystemOf<UserDataSystem>(); }
  IUserDataMode& player() const { return store()->ActiveMode(); }
  UISystem* screens() const { return RootSystemOf<UISystem>(); }

  // T is loaded and on screen.
  template <class T>
  bool Shown() const {
    T* screen = screens() != nullptr ? screens()->GetUI<T>() : nullptr;
    return screen != nullptr && screen->gameObject()->activeInHierarchy();
  }
  // The lobby's stand-in, which answers for the lobby library in these tests.
  const LobbyScreensStandIn& lobby() const {
    return dynamic_cast<const LobbyScreensStandIn&>(BattleServices::Get().Service<IBattleLobbyScreens>());
  }
  bool LoadingShown() const {
    const LoadingBasic* overlay = root() != nullptr ? root()->Loading.Get() : nullptr;
    return overlay != nullptr && overlay->IsShown();
  }

  engine::test::TempDir data;
  engine::Preferences prefs;
  RecordingAnalytics analytics;
  std::vector<RecordedEvent>& events = analytics.events;
  std::optional<UpToBattle> registrations;
  std::unique_ptr<engine::Engine> game;

 private:
  std::optional<engine::test::TempDir> shippedCopy_;
};

}  // namespace Quorvane::test
