#pragma once
// The calls the player data makes into higher libraries: the run-state reset reaches the game-speed
// service of the battle, the run snapshot asks the bag screen for its pieces, and the run's stat block and
// firing intervals ask the skill cards and the training room for their buffs. Those libraries fill
// the hooks in their registration functions; an empty hook is skipped (the snapshot then records no
// pieces, as when the bag screen is not loaded).

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace Quorvane {

struct DataHooks {
  // A piece placed on the bag's board, in the bag screen's piece order.
  struct BagPiece {
    int32_t weaponIdx = 0;
    int32_t equipOrder = 0;  // the anchor tile's order
    int32_t weaponLevel = 0;
  };
  // What the bag screen holds for the run snapshot.
  struct BagSnapshot {
    std::vector<BagPiece> pieces;
    int32_t rerollCount = 0;
  };

  // The game-speed service's initial and current speed values back to 1.
  std::function<void()> resetGameSpeedValues;
  // The game-speed boost flag off.
  std::function<void()> stopGameSpeedBoost;
  // The bag screen's placed pieces and reroll count; nullopt while the bag screen is not loaded.
  std::function<std::optional<BagSnapshot>()> bagSnapshot;
  // The equipped skill cards' buff of a buff id, and the training room's value of an upgrade id. Both
  // answer 1 for a missing card or upgrade when multi is set and 0 otherwise; so do the empty hooks.
  std::function<double(int32_t buffId, bool multi)> cardBuff;
  std::function<double(int32_t upgradeId, bool multi)> trainingValue;

  // The hooks above, or their neutral answer while empty.
  static double CardBuff(int32_t buffId, bool multi);
  static double TrainingValue(int32_t upgradeId, bool multi);

  static DataHooks& Get();
  // Back to nothing registered (tests).
  static void Reset() { Get() = DataHooks{}; }
};

}  // namespace Quorvane
