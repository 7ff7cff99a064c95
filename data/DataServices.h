#pragma once
// The services the player data calls in higher libraries: the run-state reset reaches the battle's game
// speed, the run snapshot asks the bag screen for its pieces, and the run's stat block and firing
// intervals ask the skill cards and the training room for their buffs, and content rewards refresh the
// lobby's screens and raise the training room's speed upgrade. Those libraries register their
// implementations at start (see ServiceRegistry); while none is registered, each interface's neutral
// default answers.

#include "core/ServiceRegistry.h"
#include "data/IBagSnapshotSource.h"
#include "data/IGameSpeed.h"
#include "data/ILobbyScreens.h"
#include "data/IRunBuffs.h"
#include "data/ITrainingRoom.h"

namespace Quorvane {

class DataServices final
    : public ServiceRegistry<IRunBuffs, IBagSnapshotSource, IGameSpeed, ILobbyScreens, ITrainingRoom> {
 public:
  static DataServices& Get();
  // Back to nothing registered (tests, and the app's end).
  void Reset();

 private:
  DataServices();
};

}  // namespace Quorvane
