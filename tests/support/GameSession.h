#pragma once
// The real game, booted headless for scripted runs: the same outside services, preferences and library
// registrations as the app, over a data directory of the caller's, with a fixed random seed and a fixed
// device language, and no window. Nothing runs by itself: the caller steps the engine's manual clock
// (ScriptedPlayer does), so a run is the same on any machine. One session at a time per process; its end
// withdraws every registration and forgets the game root, so the next session boots a new game.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/objects/Engine.h"

namespace engine {
class Preferences;
}
namespace platform {
class PlatformServices;
}

namespace Quorvane {

class GameRoot;
class UserDataSystem;

namespace test {

struct GameSessionOptions {
  GameSessionOptions(std::filesystem::path data, uint32_t randomSeed = 1)
      : dataDir(std::move(data)), seed(randomSeed) {}

  std::filesystem::path dataDir;  // the save, preferences and the local services' files
  uint32_t seed = 1;
  std::string assetsDir;          // empty: the shipped assets
  std::string scene = "Start";    // the first scene, as the app's --scene
  std::string language = "en";    // the device locale the first launch reads
  int assetCompletionFrames = 1;  // as the app
  // More than 0: a data directory without a save starts with that of a player who has won stages 1 to
  // stagesWon (StagesWonSave), so the boot opens the lobby with the next stage open.
  int32_t stagesWon = 0;
};

class GameSession final {
 public:
  explicit GameSession(GameSessionOptions options);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  engine::Engine& engine() { return *engine_; }
  platform::PlatformServices& platform() { return *platform_; }
  const GameSessionOptions& options() const { return options_; }

  // The app's clean exit: the game hears that the application goes away (OnApplicationPause), which saves
  // the player data at once, and the session waits until the save is on disk. Ending a session without
  // it is a process that stops without warning.
  void Quit();

  // The booted root and its player store; null until the boot has made them.
  static GameRoot* root();
  static UserDataSystem* userData();
  // The boot has finished (the root's LoadComplete).
  static bool booted();

 private:
  struct Registrations;

  GameSessionOptions options_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<platform::PlatformServices> platform_;
  std::unique_ptr<engine::Preferences> preferences_;
  std::unique_ptr<Registrations> registrations_;
};

}  // namespace test
}  // namespace Quorvane
