#pragma once
// What the wave director asks of the player's unit, attached once by the unit when it is set up
// (InGameBattle::AttachPlayer). Without one, a melee swing hurts nobody, a throw launches nothing, the
// revival only moves the enemies and a run start has no unit to set up.

namespace Quorvane {

class EnemyUnitBase;

class IBattlePlayer {
 public:
  virtual ~IBattlePlayer() = default;
  // A melee enemy's swing lands on the player's unit; damage is already whole.
  virtual void PlayerDamage(double damage, EnemyUnitBase& enemy) = 0;
  // A ranged enemy's throw: one enemy projectile from the thrower towards the player's unit.
  virtual void EnemyThrow(EnemyUnitBase& thrower) = 0;
  // The revival of the player's unit itself.
  virtual void PlayerRevival() = 0;
  // The unit is set up for a run (start or continue).
  virtual void PlayerInit() = 0;
};

}  // namespace Quorvane
