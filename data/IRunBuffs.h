#pragma once
// The buffs a run's stat block and firing intervals count: the equipped skill cards' (CardSystem) and
// the training room's (WorkshopSystem).
//
// Neutral default: no card and no upgrade; both answer 1 when multi is set and 0 otherwise.

#include <cstdint>

namespace Quorvane {

class IRunBuffs {
 public:
  virtual ~IRunBuffs() = default;
  // The equipped skill cards' buff of a buff id; 1 (multi) or 0 for a card the player has not equipped.
  virtual double CardBuff(int32_t buffId, bool multi) = 0;
  // The training room's value of an upgrade id; 1 (multi) or 0 for a missing upgrade.
  virtual double TrainingValue(int32_t upgradeId, bool multi) = 0;
};

}  // namespace Quorvane
