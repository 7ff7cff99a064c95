// The three skill objects: lightning, rhino and meteor.

#include <cstdint>
#include <vector>

#include "battle/BattleCameraShake.h"
#include "battle/EnemyUnitBase.h"
#include "battle/InGameBattle.h"
#include "battle/InGamePlayerMath.h"
#include "battle/InGameSkillLightning.h"
#include "battle/InGameSkillMeteor.h"
#include "battle/InGameSkillRhino.h"
#include "core/GameRoot.h"
#include "data/ProjectUtility.h"
#include "engine/anim/Animator.h"
#include "engine/objects/Fields.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/time/Time.h"

namespace Quorvane {

namespace {

// The enemy a collider belongs to: on its object or above it.
EnemyUnitBase* EnemyOf(const engine::Collider2D* collider) {
  // The walk starts at the collider's own transform and the nearest EnemyUnitBase wins. A null
  // collider, such as an expired weak handle gives, ends the loop before it starts and answers
  // null.
  for (engine::Transform* t = collider != nullptr ? collider->transform() : nullptr; t != nullptr; t = t->parent()) {
    if (EnemyUnitBase* enemy = t->GetComponent<EnemyUnitBase>()) return enemy;
  }
  return nullptr;
}

}  // namespace

// Targets are chosen at the cast and damaged kStrikeDelay later. An enemy that walks out of the
// circle meanwhile is still struck, and one that walks in is not. With a radius of 0 or less the
// list stays empty, but the vibration and the wait still happen.
void InGameSkillLightning::Set(double damage, float sturntime, float radius) {
  Damage = damage;
  SturnTime = sturntime;
  std::vector<engine::Ref<engine::Collider2D>> struck;
  if (radius > 0) {
    for (engine::Collider2D* c : engine::Physics2D::OverlapCircleAll(transform()->position().xy(), radius)) {
      struck.emplace_back(c);
    }
  }
  ProjectUtility::Vibrate();
  // Rounded before the wait, so the callback carries plain values and never touches this skill
  // object, which may be gone by the time the strike lands.
  const double hit = InGamePlayerMath::RoundEven(damage);
  GameRoot* root = GameRoot::GetInstance();
  if (root == nullptr) return;
  // The colliders are kept by weak handle: one destroyed meanwhile is skipped.
  root->WaitTimeAndCallback(kStrikeDelay, [struck = std::move(struck), hit, sturntime] {
    for (const auto& ref : struck) {
      if (EnemyUnitBase* enemy = EnemyOf(ref.Get())) {
        enemy->Damage(hit, ConfigEnums::WeaponStatusType::Stun, 0, false, sturntime);
      }
    }
  });
}

void InGameSkillRhino::Bind(engine::Fields& f) { f("MoveSpeed", MoveSpeed); }

// Prepares the same object for another run: the set of enemies already hit is emptied, so each can
// be hit again, and the start position is copied in local space.
void InGameSkillRhino::Set(int32_t damage, const engine::Transform* starttr, int32_t direction) {
  Damage = damage;
  ColliderAllies.clear();
  if (starttr != nullptr) transform()->SetLocalPosition(starttr->localPosition());
  // Only 1 selects Right; any other value, 0 included, selects Left. Right travels toward negative
  // x at normal scale, Left toward positive x with the x scale mirrored.
  CurDirection = direction == 1 ? Direction::Right : Direction::Left;
  if (CurDirection == Direction::Left) {
    DirectionVec = {1, 0, 0};
    transform()->SetLocalScale({-1, 1, 1});
  } else {
    DirectionVec = {-1, 0, 0};
    transform()->SetLocalScale({1, 1, 1});
  }
  // Must come before the new Run starts: a routine left from an earlier run would otherwise reach
  // its final step and hide the rhino in the middle of this one.
  StopAllRoutines();
  // Shown by the director right after Set; the run's timing starts with it.
  gameObject()->SetActive(true);
  StartRoutine(Run());
}

engine::Routine InGameSkillRhino::Run() {
  co_await engine::Wait(kShakeDelay);
  ProjectUtility::Vibrate();
  ShakeBattleCamera(0.3f, 0.35f, 10, 15);
  // Waits only for the remainder, so the two waits together last kLifeSeconds, counted from the
  // start of the run.
  co_await engine::Wait(kLifeSeconds - kShakeDelay);
  gameObject()->SetActive(false);
}

void InGameSkillRhino::Update() { transform()->Translate(DirectionVec * (MoveSpeed * engine::Time::deltaTime())); }

void InGameSkillRhino::OnTriggerEnter2D(engine::Collider2D* other) {
  if (other == nullptr || !other->gameObject()->CompareTag("Enemy")) return;
  // Counted by the enemy, so an enemy with two colliders is still hit once.
  EnemyUnitBase* enemy = EnemyOf(other);
  // The set is keyed by the enemy's object, or by the collider's own object when no enemy is found
  // above it. A failed insert means this run has already dealt with that object.
  const engine::GameObject* hit = enemy != nullptr ? enemy->gameObject() : other->gameObject();
  if (!ColliderAllies.insert(hit).second || enemy == nullptr) return;
  enemy->Damage(Damage, ConfigEnums::WeaponStatusType::Damage, 0, false, 0);
}

void InGameSkillMeteor::Bind(engine::Fields& f) { f("Anim", Anim); }

// The blast is not timed here: it waits for a message named exactly "OnSkillBomob", so the
// sender's spelling has to match this one.
void InGameSkillMeteor::Awake() {
  OnMessage("OnSkillBomob", [this](const engine::MessageArg&) { OnSkillBomob(); });
}

// Rearms the meteor for another fall. Stopping the routines cancels a Leave still pending from the
// previous blast, which would otherwise hide the new meteor on its way down.
void InGameSkillMeteor::Set(double damage, const engine::Transform* meteortr) {
  Damage = damage;
  exploded_ = false;
  if (meteortr != nullptr) transform()->SetPosition(meteortr->position());
  StopAllRoutines();
  gameObject()->SetActive(true);
  if (engine::Animator* anim = Anim.Get()) anim->Play("Fall", 0, 0);
}

void InGameSkillMeteor::OnSkillBomob() {
  // A second message during the same fall, or one that arrives while the meteor is hidden, does
  // nothing. Set clears the flag again.
  if (exploded_ || !gameObject()->activeInHierarchy()) return;
  exploded_ = true;
  ProjectUtility::Vibrate();
  ShakeBattleCamera(0.5f, 0.35f, 10, 15);
  const double hit = InGamePlayerMath::RoundEven(Damage);
  // One id covers the whole explosion. An enemy found through several colliders is asked about the
  // same id each time and is damaged only when FirstHitOfBlast answers true.
  const uint64_t blast = EnemyUnitBase::NewBlast();
  for (engine::Collider2D* c : engine::Physics2D::OverlapCircleAll(transform()->position().xy(), kRadius)) {
    EnemyUnitBase* enemy = EnemyOf(c);
    if (enemy == nullptr || !enemy->FirstHitOfBlast(blast)) continue;
    enemy->Damage(hit, ConfigEnums::WeaponStatusType::Bomb, 0, true, 0);
  }
  StartRoutine(Leave());
}

engine::Routine InGameSkillMeteor::Leave() {
  co_await engine::Wait(kLeaveSeconds);
  gameObject()->SetActive(false);
}

}  // namespace Quorvane
