#pragma once
// What the game registers at start-up, written once: the core's component types, each library's
// registration (its components, tables, service objects and services) and the root-system table. The app
// keeps one of the whole game for its run; each test world keeps one of the preset it plays and puts its
// own fakes on top through the explicit replace calls. Its end withdraws the libraries' registrations,
// newest first, the component types and root-system factories it registered, and hands the root the core's
// own table again, so the next world of a process starts from what its own preset registers.

#include <memory>
#include <string>
#include <vector>

#include "core/RootSystemTable.h"

namespace Quorvane {

enum class GamePreset {
  UpToProgression,  // core, data and the between-run rules (skill cards, training room, weapon book ...)
  UpToBattle,       // and the battle
  UpToBag,          // and the bag
  WholeGame,        // and the lobby and the outside services
};

class GameComposition final {
 public:
  explicit GameComposition(GamePreset preset);
  ~GameComposition();
  GameComposition(const GameComposition&) = delete;
  GameComposition& operator=(const GameComposition&) = delete;

  GamePreset preset() const { return preset_; }

  // The root's service objects of the preset's libraries, in the whole game's creation order.
  static RootSystemTable RootSystems(GamePreset preset);

 private:
  struct Libraries;

  GamePreset preset_;
  std::vector<std::string> componentNames_;  // the component types it registered
  std::vector<std::string> factoryNames_;    // the root-system factories its libraries registered
  std::unique_ptr<Libraries> libraries_;
};

}  // namespace Quorvane
