/*
 * Builds the whole game inside one process and takes it down again. The constructor clears the
 * process-wide registries, creates the engine, platform and preferences, publishes the last two
 * through RootServices, registers the game and only then asks for the first scene. The load is
 * asynchronous, so the session is not booted when the constructor returns; the caller steps frames
 * until booted() is true.
 */
#include "tests/support/GameSession.h"

#include <utility>

#include "app/GameComposition.h"
#include "bag/BagServices.h"
#include "battle/BattleServices.h"
#include "core/CoreComponents.h"
#include "core/GameRoot.h"
#include "core/IDeviceLocale.h"
#include "core/RootServices.h"
#include "data/DataServices.h"
#include "data/UserDataSystem.h"
#include "engine/assets/SceneManager.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/random/Random.h"
#include "platform/PlatformServices.h"
#include "progression/ProgressionRegistration.h"
#include "progression/ProgressionServices.h"
#include "services/ServicesRegistration.h"
#include "tests/support/ResetGameProcess.h"
#include "tests/support/StagesWonSave.h"

namespace Quorvane::test {

namespace {

class FixedLocale final : public IDeviceLocale {
 public:
  explicit FixedLocale(std::string code) : code_(std::move(code)) {}
  std::string GetLocaleCode() override { return code_; }

 private:
  std::string code_;
};

}  // namespace

// The app's: its device locale, then the whole game; destroyed in reverse, each withdrawing what it registered.
struct GameSession::Registrations {
  // The body runs once locale and game are both constructed. RootServices is handed a pointer to
  // the member, so the session's destructor resets the registries before it destroys this object.
  explicit Registrations(const std::string& language) : locale(language) {
    RootServices::Get().Register<IDeviceLocale>(&locale);
  }
  FixedLocale locale;
  GameComposition game{GamePreset::WholeGame};
};

GameSession::GameSession(GameSessionOptions options) : options_(std::move(options)) {
  ResetGameProcess();
  std::filesystem::create_directories(options_.dataDir);
  // Seeded before the engine and the game are built, so random draws made while they are
  // constructed repeat as well.
  engine::Random::Seed(options_.seed);
  engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{options_.assetsDir, options_.assetCompletionFrames});
  engine::Log::Info("GameSession: seed {}, data {}", options_.seed, options_.dataDir.string());
  // A save that is already there wins: with a Master.dat in the folder, stagesWon is ignored. The
  // engine has to exist by now, because its assets give the path of the StageInfo table.
  if (options_.stagesWon > 0 && !std::filesystem::exists(options_.dataDir / "Master.dat")) {
    std::string error;
    if (!StagesWonSave::Write(options_.dataDir, options_.stagesWon,
                              engine_->assets().PathOf("tables", "StageInfo", ".csv"), error))
      engine::Log::Error("GameSession: no save of {} stages won: {}", options_.stagesWon, error);
  }
  platform_ = std::make_unique<platform::PlatformServices>(options_.dataDir);
  preferences_ = std::make_unique<engine::Preferences>(options_.dataDir / "prefs.json");
  RootServices& services = RootServices::Get();
  // These are plain pointers to objects the session owns, set after the reset above and before the
  // registrations are built.
  services.platform = platform_.get();
  services.preferences = preferences_.get();
  services.dataDir = options_.dataDir.string();
  registrations_ = std::make_unique<Registrations>(options_.language);
  // The callback may run in a later frame, so it holds its own copy of the scene name. A failed
  // load is only logged; the constructor does not throw for it.
  engine_->scenes().LoadSceneAsync(options_.scene, engine::LoadSceneMode::Single,
                                   [scene = options_.scene](engine::Scene* loaded) {
                                     if (loaded == nullptr)
                                       engine::Log::Error("GameSession: the first scene '{}' did not load", scene);
                                   });
}

GameSession::~GameSession() {
  // The app's end, in its order: the services go first, the scenes with the engine last.
  preferences_->Save();
  // Clears the registries while the objects they point to are still alive.
  ResetGameProcess();
  registrations_.reset();
  preferences_.reset();
  platform_.reset();
  engine_.reset();
}

void GameSession::Quit() {
  // An engine that is already paused is not paused again, so a repeated Quit only waits for the
  // saves. Before the boot has made the player store there is nothing to wait for.
  if (!engine_->applicationPaused()) engine_->SetApplicationPause(true);
  if (UserDataSystem* store = userData()) store->WaitForSaves();
}

GameRoot* GameSession::root() { return GameRoot::GetInstance(); }

UserDataSystem* GameSession::userData() {
  const GameRoot* r = root();
  return r != nullptr ? r->Get<UserDataSystem>() : nullptr;
}

// Both are needed: the load flag is asked of the class, not of a root, so the root is checked
// separately.
bool GameSession::booted() { return GameRoot::LoadComplete() && root() != nullptr; }

}  // namespace Quorvane::test
