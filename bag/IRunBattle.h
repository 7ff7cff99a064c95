#pragma once
// What the run popups ask of the battle that the battle does not offer yet: the revival of the player's
// character (InGameBattle::PopupRevival: the run's revival count +1, every active enemy knocked back, the
// character revived), the revival's damage to the enemies (InGameBattle::RevivalDamage), the supply crate
// (InGameBattle::SupplieActive) and the battle camera's shake (PanAndZoom::SelectCamShake). The battle
// registers it in BagServices once those calls exist.
//
// Neutral default: the shake goes to the battle camera of the registered battle mode (none: noted in the
// log); the other calls are noted in the log and change nothing, so a revival taken without a battle
// revives no one and the run's revival count stays as it was.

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
