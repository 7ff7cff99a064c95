/*
 * Adds a burrowing phase to the base enemy as a chain of states: Set puts it in DustDown, contact
 * with the player moves it to DustShow, and the "AttackStart" message moves it to Attack. The dust
 * trail is shown only for the first of these.
 */
#include "battle/DustUnitEnemy.h"

#include "battle/EnemyView.h"
#include "core/QvUtility.h"
#include "engine/anim/Animator.h"
#include "engine/objects/Fields.h"
#include "engine/objects/GameObject.h"

namespace Quorvane {

void DustUnitEnemy::Bind(engine::Fields& f) {
  EnemyUnitBase::Bind(f);
  f("GroundDustAnim", GroundDustAnim);
}

void DustUnitEnemy::Awake() {
  EnemyUnitBase::Awake();
  OnMessage("AttackStart", [this](const engine::MessageArg&) { AttackStart(); });
}

void DustUnitEnemy::Set(int32_t enemyidx, engine::GameObject* target, int32_t order) {
  EnemyUnitBase::Set(enemyidx, target, order);
  if (GroundDustAnim.Get() != nullptr) QvUtility::SetActiveCheck(GroundDustAnim->gameObject(), true);
  View().HoldClip("DustShow");
  ChangeState(UnitState::DustDown);
}

void DustUnitEnemy::OnTriggerEnter2D(engine::Collider2D* other) {
  // An enemy waiting to die no longer surfaces, and contact with other colliders is ignored.
  if (IsDeathWaitCheck || !IsPlayerCollider(other)) return;
  ChangeState(UnitState::DustShow);
  if (GroundDustAnim.Get() != nullptr) QvUtility::SetActiveCheck(GroundDustAnim->gameObject(), false);
}

}  // namespace Quorvane
