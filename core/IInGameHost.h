#pragma once
// The battle's host (InGameSystem): prepares stages, switches the play mode's scene and holds the battle
// mode object whose camera the root's pause and resume touch.
//
// Neutral default: no stage is prepared; ChangeMode loads the mode's scene through the root's SceneSystem;
// no battle mode object is registered, so there is no camera to clear.

#include <functional>

#include "core/GameType.h"

namespace Quorvane {

class IInGameHost {
 public:
  virtual ~IInGameHost() = default;
  // The first launch prepares its stage with (init true, nextStage false).
  virtual void NextGameStage(bool init, bool nextStage) = 0;
  // Loads the play mode's scene; loaded runs once it has loaded.
  virtual void ChangeMode(GameType type, std::function<void()> loaded) = 0;
  // Whether a battle mode object is registered (InGameSystem::CurInGame).
  virtual bool HasCurInGame() = 0;
  // The battle camera's touching flag off, when a battle mode object is registered.
  virtual void ClearBattleTouch() = 0;
};

}  // namespace Quorvane
