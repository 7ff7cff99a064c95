#pragma once
// The healer: once it touches the player it plays its idle pose but keeps walking, and heals every enemy
// within its HealRange (itself included) once a second.

#include "battle/EnemyUnitBase.h"

namespace Quorvane {

class ArangeHealEnemy final : public EnemyUnitBase {
 public:
  bool IsHealOn = false;
  float HealTime = 1;
  float Healdeltatime = 0;

  void Set(int32_t enemyidx, engine::GameObject* target, int32_t order) override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  // One area heal of AttackDamage to every enemy within HealRange.
  void ArangeHeal();
};

}  // namespace Quorvane
