#pragma once
// An enemy's projectile, pooled by the wave director apart from the player's. A ranged enemy throws it in
// an arc at the player's unit; it hurts the player on contact with the unit (tag "PlayerUnit") with the
// thrower's projectile damage, whole, and the player's damage intake may reflect part of it back to the
// thrower. It keeps flying when its thrower dies; when the player's unit is gone or the contact never
// came it hides once the arc has reached the unit, as every projectile does.

#include <cstdint>

#include "battle/InGameBullet.h"
#include "engine/objects/Ref.h"

namespace Quorvane {

class EnemyUnitBase;

class EnemyInGameBullet final : public InGameBullet {
 public:
  static constexpr float kThrowSpeed = 8;

  engine::Ref<EnemyUnitBase> IngameEnemy;

  // Prepares the projectile for a throw of enemy enemyidx from launch at target. Without the enemy's
  // EnemyInfo row nothing is set.
  void Set(int32_t enemyidx, engine::Transform* target, engine::Transform* launch, WeaponMoveType type,
           EnemyUnitBase* thrower);
  void CollisionAction(engine::Collider2D* collision) override;
  void Attack() override;

  // The projectile damage of an enemy row's power at wave w on newest stage s (no short-stage multiplier).
  static double ThrowDamage(int32_t powerValue, int32_t powerValueStage, int32_t wave, int32_t stage);

 protected:
  bool TargetLost() const override;
};

}  // namespace Quorvane
