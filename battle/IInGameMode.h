#pragma once
// What the battle host asks of a game-mode scene's mode object.

namespace Quorvane {

class IInGameMode {
 public:
  virtual ~IInGameMode() = default;
  virtual void Load() = 0;
  virtual void UnLoad(bool nextStage) = 0;
};

}  // namespace Quorvane
