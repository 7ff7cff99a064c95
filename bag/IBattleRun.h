#pragma once
// What the tray asks of the running battle (InGameBattle).
//
// Neutral default: the run is not the player's first battle.

namespace Quorvane {

class IBattleRun {
 public:
  virtual ~IBattleRun() = default;
  // True during the player's very first battle.
  virtual bool IsFirstStartBattle() = 0;
};

}  // namespace Quorvane
