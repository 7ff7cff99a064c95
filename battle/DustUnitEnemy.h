#pragma once
// The burrower: it travels underground (DustDown), where it cannot be hit or targeted, and surfaces when it
// touches the player; the end of the surfacing clip ("AttackStart") starts its attack.

#include "battle/EnemyUnitBase.h"

namespace engine {
class Animator;
}  // namespace engine

namespace Quorvane {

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
