#pragma once
// The buffs a run's stat block and firing intervals count: the equipped skill cards' (CardSystem) and
// the training room's (WorkshopSystem).
//
// Neutral default: no card and no upgrade; both answer 1 when multi is set and 0 otherwise.

#include <cstdint>

#include "core/ConfigEnums.h"

namespace Quorvane {

class IRunBuffs {
 public:
  virtual ~IRunBuffs() = default;
  // The equipped skill cards' buff of a buff id; 1 (multi) or 0 for a card the player has not equipped.
  virtual double CardBuff(int32_t buffId, bool multi) = 0;
  // The training room's value of an upgrade id; 1 (multi) or 0 for a missing upgrade.
  virtual double TrainingValue(int32_t upgradeId, bool multi) = 0;

  // The same by name: a card's buff id is the id of the training-room upgrade it adds to.
  double CardBuff(ConfigEnums::WorkShopIdx buff, bool multi) { return CardBuff(static_cast<int32_t>(buff), multi); }
  double TrainingValue(ConfigEnums::WorkShopIdx upgrade, bool multi) {
    return TrainingValue(static_cast<int32_t>(upgrade), multi);
  }
};

}  // namespace Quorvane
