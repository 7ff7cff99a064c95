/*
 * Adds a timed area heal to the base enemy: the trigger turns IsHealOn on, Update counts the time,
 * and ArangeHeal does the healing. Set turns it off again, so an enemy set up anew waits for its
 * next touch.
 */
#include "battle/ArangeHealEnemy.h"

#include <cmath>
#include <unordered_set>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/time/Time.h"

namespace Quorvane {

void ArangeHealEnemy::Set(int32_t enemyidx, engine::GameObject* target, int32_t order) {
  EnemyUnitBase::Set(enemyidx, target, order);
  IsHealOn = false;
  HealTime = 1;
  Healdeltatime = 0;
}

void ArangeHealEnemy::Update() {
  // Runs first, so a death that happens in the base update stops the heal in the same frame.
  EnemyUnitBase::Update();
  if (!IsHealOn || IsDeath() || IsDeathWaitCheck) return;
  Healdeltatime += engine::Time::deltaTime();
  if (Healdeltatime >= HealTime) {
    ArangeHeal();
    // The overshoot is dropped: with frames of 0.3 s the heal comes at 1.2 s and counting restarts
    // from 0.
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
  // The fraction is cut off, so 7.9 heals 7.
  const int32_t heal = static_cast<int32_t>(std::trunc(Info.AttackDamage));
  std::unordered_set<const engine::GameObject*> healed;
  for (engine::Collider2D* collider : engine::Physics2D::OverlapCircleAll({at.x, at.y}, Info.HealRange, ~0)) {
    engine::GameObject* object = collider != nullptr ? collider->gameObject() : nullptr;
    // An object with several colliders in the circle is healed only once. The query covers all
    // layers, so the component test below picks out the enemies.
    if (object == nullptr || !healed.insert(object).second) continue;
    if (EnemyUnitBase* unit = object->GetComponent<EnemyUnitBase>()) unit->HpHeal(heal);
  }
}

}  // namespace Quorvane
