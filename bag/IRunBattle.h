#pragma once
// What the run popups ask of the battle: the revival of the player's character (InGameBattle::PopupRevival:
// the run's revival count +1, every active enemy knocked back, the character revived), the revival's
// damage to the enemies (InGameBattle::RevivalDamage), the supply crate (InGameBattle::SupplieActive) and
// the battle camera's shake (PanAndZoom::SelectCamShake). Tests register a recording battle.
//
// Neutral default: the calls go to the registered battle mode's wave director and camera; without a
// running battle they are noted in the log and change nothing.

#include <cstdint>

namespace Quorvane {

class IRunBattle {
 public:
  virtual ~IRunBattle() = default;
  virtual void PopupRevival() = 0;
  // Every active enemy that is not dead, dying or exempt loses percent of its start health.
  virtual void RevivalDamage(int32_t percent) = 0;
  virtual void SupplieActive(bool active) = 0;
  virtual void SelectCamShake(float duration, float strength, int32_t vibrato, float randomness) = 0;
};

}  // namespace Quorvane
