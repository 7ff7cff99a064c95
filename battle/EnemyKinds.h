#pragma once
// The three enemy kinds beside the plain melee enemy, each the one enemy component of its template.
//
// LongDistanceEnemy stops once the player's unit is nearer than AttackRadius and throws from BulletTr, one
// projectile per swing of its throw clip. ArangeHealEnemy keeps walking after it touches the player and then
// heals every enemy within its HealRange (itself included) once a second. DustUnitEnemy travels underground,
// where it cannot be hit or targeted, and surfaces when it touches the player.

#include "battle/EnemyUnitBase.h"

namespace engine {
class Animator;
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
  // One throw at the player's unit, through the director's EnemyThrow.
  void LongDistanceAttack();
};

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

class DustUnitEnemy final : public EnemyUnitBase {
 public:
  engine::Ref<engine::Animator> GroundDustAnim;  // the dust trail

  void Bind(engine::Fields& f) override;
  void Awake() override;
  void Set(int32_t enemyidx, engine::GameObject* target, int32_t order) override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  // The end of the surfacing clip.
  void AttackStart() { ChangeState(UnitState::Attack); }
};

}  // namespace Quorvane
