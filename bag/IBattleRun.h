#pragma once
// What the tray asks of the running battle (InGameBattle).

namespace Quorvane {

class IBattleRun {
 public:
  virtual ~IBattleRun() = default;
  // True during the player's very first battle.
  virtual bool IsFirstStartBattle() = 0;
};

}  // namespace Quorvane
