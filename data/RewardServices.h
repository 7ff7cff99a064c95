#pragma once
// What a content reward reaches above the player data: the tutorials, the lobby's tab bar and stage
// browser, and the training room's level-up. Each is a small interface that its library implements and
// registers at start; while one is missing the reward still counts, and:
// - tutorials: a key counts as cleared once it is in the store's Tutorial list; starting one records it
//   there and asks for a deferred save (the tutorial's play itself comes with the lobby);
// - lobby: nothing is refreshed (the tab bar and the stage browser read the counters when they open);
// - training room: the speed upgrade is not raised, with a warning.

#include <cstdint>
#include <string>

namespace Quorvane {

class ITutorialService {
 public:
  virtual ~ITutorialService() = default;
  virtual bool IsClearTuto(const std::string& key) const = 0;
  // Records the key as started, asks for a save and plays the tutorial.
  virtual void StartTutorial(const std::string& key) = 0;
};

class ILobbyScreens {
 public:
  virtual ~ILobbyScreens() = default;
  // HUDTotal::TabOpenCheck on the loaded tab bar (a HUDTotal::LobbyTab value); nothing when not loaded.
  virtual void TabOpenCheck(int32_t lobbyTab) = 0;
  // PageLobbyBattle::Set with the newest stage on the loaded stage browser; nothing when not loaded.
  virtual void RefreshStageBrowser(int32_t stageIdx) = 0;
};

class ITrainingRoom {
 public:
  virtual ~ITrainingRoom() = default;
  // WorkshopSystem::LevelUpValue: one level more of a training-room upgrade.
  virtual void LevelUpValue(int32_t upgradeIdx) = 0;
};

// The registered services; null while a library has registered none. Owned by whoever registers them.
struct RewardServices {
  ITutorialService* tutorials = nullptr;
  ILobbyScreens* lobby = nullptr;
  ITrainingRoom* trainingRoom = nullptr;
};

}  // namespace Quorvane
