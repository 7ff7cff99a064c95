#pragma once
// The ranged enemy: it stops once the player's unit is nearer than AttackRadius and throws from BulletTr,
// one projectile per swing of its throw clip (the "LongDistanceAttack" event).

#include "battle/EnemyUnitBase.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Quorvane {

class LongDistanceEnemy final : public EnemyUnitBase {
 public:
  float AttackRadius = 6;
  engine::Ref<engine::Transform> BulletTr;  // the launch point

  void Bind(engine::Fields& f) override;
  void Awake() override;
  void Update() override;
  // One throw at the player's unit, through the battle's hook.
  void LongDistanceAttack();
};

}  // namespace Quorvane
