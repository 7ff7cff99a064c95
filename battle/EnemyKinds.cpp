/*
 * Gives three enemy kinds their own behaviour on top of EnemyUnitBase: one attacks from a
 * distance, one heals the units around it, one burrows until it touches the player. Each override
 * runs the base version first where it calls it, then adds its own step. Messages, contacts and
 * the frame update trigger these steps, so each checks again that the enemy is still fit to act.
 */
#include "battle/EnemyKinds.h"

#include <cmath>
#include <unordered_set>

#include "battle/InGameBattle.h"
#include "core/QvUtility.h"
#include "engine/anim/Animator.h"
#include "engine/objects/Fields.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/time/Time.h"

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
  // Only a moving enemy starts an attack, so one already attacking in range is not sent into the
  // state again each frame.
  if (Target() != nullptr && CurState == UnitState::Move && DistanceToTarget() < AttackRadius)
    ChangeState(UnitState::Attack);
}

void LongDistanceEnemy::LongDistanceAttack() {
  // The message comes later than the decision to attack, and by then the target may be gone or
  // this enemy dying.
  if (Target() == nullptr || IsDeathWaitCheck || IsDeath()) return;
  InGameBattle* battle = Battle();
  if (battle != nullptr && battle->EnemyThrow) battle->EnemyThrow(*this);
}

// The heal state is reset on each Set because units are reused; otherwise a healer could start
// healing before it has touched the player.
void ArangeHealEnemy::Set(int32_t enemyidx, engine::GameObject* target, int32_t order) {
  EnemyUnitBase::Set(enemyidx, target, order);
  IsHealOn = false;
  HealTime = 1;
  Healdeltatime = 0;
}

void ArangeHealEnemy::Update() {
  EnemyUnitBase::Update();
  if (!IsHealOn || IsDeath() || IsDeathWaitCheck) return;
  Healdeltatime += engine::Time::deltaTime();
  if (Healdeltatime >= HealTime) {
    ArangeHeal();
    // Time beyond the interval is dropped, not carried over: with frames of 0.6 seconds a heal
    // comes at 1.2 and the count starts again from 0.
    Healdeltatime = 0;
  }
}

void ArangeHealEnemy::OnTriggerEnter2D(engine::Collider2D* other) {
  if (IsDeathWaitCheck || !IsPlayerCollider(other)) return;
  PlayAnim("Idle");
  IsHealOn = true;
}

void ArangeHealEnemy::ArangeHeal() {
  const engine::Vec3 at = transform()->position();
  // The amount healed is the attack damage without its fraction: 12.9 heals 12.
  const int32_t heal = static_cast<int32_t>(std::trunc(Info.AttackDamage));
  std::unordered_set<const engine::GameObject*> healed;
  for (engine::Collider2D* collider : engine::Physics2D::OverlapCircleAll({at.x, at.y}, Info.HealRange, ~0)) {
    engine::GameObject* object = collider != nullptr ? collider->gameObject() : nullptr;
    // A unit with several colliders in range turns up once for each, so the set lets it be healed
    // only once per pulse.
    if (object == nullptr || !healed.insert(object).second) continue;
    if (EnemyUnitBase* unit = object->GetComponent<EnemyUnitBase>()) unit->HpHeal(heal);
  }
}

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
  if (Anim.Get() != nullptr && Anim->HasState("DustShow")) {
    Anim->Play("DustShow");
    // Speed 0 right after Play holds the clip at its start, keeping the enemy in its buried pose.
    Anim->speed = 0;
  }
  ChangeState(UnitState::DustDown);
}

void DustUnitEnemy::OnTriggerEnter2D(engine::Collider2D* other) {
  if (IsDeathWaitCheck || !IsPlayerCollider(other)) return;
  ChangeState(UnitState::DustShow);
  if (GroundDustAnim.Get() != nullptr) QvUtility::SetActiveCheck(GroundDustAnim->gameObject(), false);
}

}  // namespace Quorvane
