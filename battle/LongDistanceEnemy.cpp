/*
 * Adds a ranged attack to the base enemy: Update only switches the state, and the throw itself
 * waits for the "LongDistanceAttack" message.
 */
#include "battle/LongDistanceEnemy.h"

#include "engine/objects/Fields.h"
#include "engine/objects/Transform.h"

namespace Quorvane {

void LongDistanceEnemy::Bind(engine::Fields& f) {
  EnemyUnitBase::Bind(f);
  f("AttackRadius", AttackRadius)("BulletTr", BulletTr);
}

void LongDistanceEnemy::Awake() {
  EnemyUnitBase::Awake();
  OnMessage("LongDistanceAttack", [this](const engine::MessageArg&) { LongDistanceAttack(); });
}

void LongDistanceEnemy::Update() {
  EnemyUnitBase::Update();
  // The comparison is strict: with a radius of 6, an enemy at exactly 6 keeps walking and one at
  // 5.9 attacks.
  if (Target() != nullptr && CurState == UnitState::Move && DistanceToTarget() < AttackRadius)
    ChangeState(UnitState::Attack);
}

void LongDistanceEnemy::LongDistanceAttack() {
  // The target may vanish or the enemy may die between the start of the swing and its message.
  if (Target() == nullptr || IsDeathWaitCheck || IsDeath()) return;
  ThrowAtPlayer();
}

}  // namespace Quorvane
