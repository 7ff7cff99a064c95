/*
 * Flies a pooled projectile from a launch point towards one target and applies its weapon's effect
 * on contact. Set loads the weapon row, resets the pose, clock and tweens left by the previous
 * flight and starts the movement; Update then moves the object through Fly until CollisionAction
 * meets the target's own collider or the flight is given up. Damage goes out through
 * EnemyUnitBase::Damage, to the target alone or, by way of Explode, to the enemies around the
 * projectile. Hiding the object ends the flight, so Set has to run again before it is shown for
 * another shot.
 */
#include "battle/InGameBullet.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "battle/BattleCameraShake.h"
#include "battle/EnemyUnitBase.h"
#include "battle/InGameBattle.h"
#include "battle/InGamePlayerMath.h"
#include "battle/UnitSystem.h"
#include "core/Config.h"
#include "core/EffectSystem.h"
#include "core/RootSystemOf.h"
#include "core/SoundPlayer.h"
#include "core/effects/PlainEffectTypes.h"
#include "core/presentation/CollisionEventCheck.h"
#include "data/DataServices.h"
#include "data/IRunBuffs.h"
#include "data/ProjectUtility.h"
#include "data/Rows.h"
#include "data/tables/WeaponInfoData.h"
#include "engine/log/Log.h"
#include "engine/objects/Fields.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"

namespace Quorvane {

namespace {

using Buff = ConfigEnums::WorkShopIdx;

constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;
// How long a hit effect stays before it removes itself.
constexpr float kEffectSeconds = 1.8f;

// Without an EffectSystem the effect is skipped; the hit itself does not depend on it.
template <class T>
void PlayEffect(engine::Vec3 position) {
  if (EffectSystem* effects = RootSystemOf<EffectSystem>()) {
    effects->MultiPlay<T>(position, [](T* effect) { effect->SetAutoRemove(true, kEffectSeconds); });
  }
}

}  // namespace

void InGameBullet::Bind(engine::Fields& f) {
  f("easeInCurve", easeInCurve)("Image", Image)("Maxheighty", Maxheighty)("collider", collider);
  f("CollisionEvent", CollisionEvent)("rotationOffset", rotationOffset)("CurWeaponMoveType", CurWeaponMoveType);
  f("MoveSpeed", MoveSpeed);
}

// Samples the smoothstep t * t * (3 - 2t) at 17 evenly spaced keys, from (0, 0) to (1, 1). At t =
// 0.25 the value is 0.0625 * 2.5 = 0.15625 and at t = 0.5 it is 0.5, so the flight starts and ends
// slowly.
engine::AnimationCurve InGameBullet::DefaultEaseInOut() {
  std::vector<engine::AnimationCurve::Key> keys;
  for (int i = 0; i <= 16; ++i) {
    const float t = static_cast<float>(i) / 16.0f;
    keys.push_back({t, t * t * (3.0f - 2.0f * t)});
  }
  return engine::AnimationCurve(std::move(keys));
}

engine::Vec3 InGameBullet::ParabolicLerp(engine::Vec3 start, engine::Vec3 mid, engine::Vec3 end, float t) {
  return InGamePlayerMath::ParabolicLerp(start, mid, end, t);
}

// Does nothing without a collider, a picture or a sprite, in which case the box keeps the size of
// its previous use.
void InGameBullet::AdjustColliderSize() {
  engine::BoxCollider2D* box = collider.Get();
  const engine::SpriteRenderer* picture = Image.Get();
  if (box != nullptr && picture != nullptr && picture->sprite != nullptr) box->SetSizeFromSprite(picture->sprite);
}

// Puts the projectile at the launch transform and takes over its rotation; with a null one it
// starts from where it already stands. startPos and startTime are the base of the arc and of the
// give-up time in Fly, so both must be fresh for each shot.
void InGameBullet::Launch(engine::Transform* rotatetr) {
  if (rotatetr != nullptr) {
    startPos = rotatetr->position();
    transform()->SetPosition(startPos);
    transform()->SetLocalEulerAngles({0, 0, rotatetr->rotationZ()});
  } else {
    startPos = transform()->position();
  }
  startTime = static_cast<float>(engine::Time::time());
  // A spin from the previous flight leaves the collider at some odd angle, so it is set straight
  // again.
  if (engine::BoxCollider2D* box = collider.Get()) box->transform()->SetLocalEulerAngles({});
  for (engine::Tween& tween : RotateTweenList) tween.Kill();
  RotateTweenList.clear();
}

// Turns only the collider's transform, endlessly, one full turn in secondsPerTurn. The tween goes
// into RotateTweenList because nothing else would ever stop it.
void InGameBullet::SpinCollider(float secondsPerTurn) {
  engine::BoxCollider2D* box = collider.Get();
  if (box == nullptr) return;
  RotateTweenList.push_back(engine::LocalRotateBy(box->transform(), {0, 0, -360}, secondsPerTurn)
                                .SetEase(engine::Ease::Linear)
                                .SetLoops(-1, engine::LoopType::Incremental));
}

void InGameBullet::Set(int32_t weaponidx, int32_t level, double damage, StatusType statustype,
                       engine::Transform* target, engine::Transform* rotatetr, WeaponMoveType type,
                       std::function<void()> attackaction) {
  AttackAction = std::move(attackaction);
  WeaponStatusType = statustype;
  WeaponIdx = weaponidx;
  Level = level;
  const WeaponInfoData* row = Rows::Weapon(weaponidx, level);
  // Hiding the object here would be undone by a caller that shows it after Set, so the flag is
  // kept and the first Update hides it instead.
  rowMissing_ = row == nullptr;
  if (row == nullptr) {
    engine::Log::Warning("InGameBullet: weapon {} level {} has no WeaponInfo row; the projectile is not fired",
                         weaponidx, level);
    return;
  }
  Damage = damage;
  // The row stores hundredths: a projectiel_spd of 450 becomes 4.5 units per second.
  MoveSpeed = static_cast<float>(row->projectiel_spd / 100.0);
  SpecialValue = row->special_value / 100;
  SpecialValue2 = row->special_value_2 / 100;
  WeaponGrade = row->grade;
  Target = target;
  DirectionTr = rotatetr;
  if (engine::SpriteRenderer* picture = Image.Get()) {
    if (Config* config = Config::Instance()) picture->sprite = config->GetInGameImg(row->bullet_img);
  }
  // Has to follow the sprite assignment above, since the box takes its size from the new picture.
  AdjustColliderSize();
  CurWeaponMoveType = type;
  // Has to come before the switch below: Launch kills the tweens in the list, and the ones started
  // there would die with the old ones. It also sets startPos, which the next line reads.
  Launch(rotatetr);
  const float y0 = startPos.y;
  if (engine::SpriteRenderer* picture = Image.Get()) {
    // FaceTarget points the object's right axis at the target. Turning the picture by -90 degrees
    // makes its upper end point along a straight flight.
    picture->transform()->SetLocalEulerAngles({0, 0, type == WeaponMoveType::Straight ? -90.0f : 0.0f});
  }
  switch (type) {
    case WeaponMoveType::Straight:
      if (row->atk_type == 1 && row->weapon_type == 22) {
        if (engine::BoxCollider2D* box = collider.Get()) box->transform()->SetLocalEulerAngles({});
      }
      FaceTarget(0);
      break;
    case WeaponMoveType::Parabolic:
      SpinCollider(1.0f);
      break;
    case WeaponMoveType::Player: {
      SpinCollider(3.0f);
      engine::Transform* self = transform();
      engine::Ref<engine::GameObject> object(gameObject());
      // This type ignores the target while moving: it rises 4 units in half a second, falls back
      // to 0.1 above its starting height in another half, and hides itself. From y = 1 it goes up
      // to 5 and down to 1.1. Fly leaves it alone, so these two tweens are its whole flight.
      RotateTweenList.push_back(
          engine::MoveYTo(self, startPos.y + 4, 0.5f)
              .SetEase(engine::Ease::OutExpo)
              .OnComplete([this, self, object, y0] {
                // The object may have been destroyed by the time the tween completes; the Ref is
                // checked before any member is touched.
                if (object.Get() == nullptr) return;
                // The falling tween joins the list as well, so that hiding the projectile during
                // the fall stops it.
                RotateTweenList.push_back(
                    engine::MoveYTo(self, y0 + 0.1f, 0.5f).SetEase(engine::Ease::InQuad).OnComplete([this, object] {
                      if (object.Get() != nullptr) Hide();
                    }));
              }));
      break;
    }
    case WeaponMoveType::Arrow:
      FaceTarget(rotationOffset);
      break;
    default:
      break;
  }
  // Arcs reach the target when the eased progress does; straight shots home in at their speed. Either
  // gives up a little after that if the contact never came.
  const engine::Transform* aim = Target.Get();
  const float distance = aim != nullptr ? engine::Vec3::Distance(startPos, aim->position()) : 0.0f;
  // At distance 5 and speed 10 the flight takes 0.5 s, so the limit is 0.625 s plus kContactGrace.
  // A speed of 0 would divide by zero and gets the grace alone.
  SetGiveUpAfter(MoveSpeed > 0 ? distance / MoveSpeed * 1.25f + kContactGrace : kContactGrace);
  if (CollisionEventCheck* relay = CollisionEvent.Get()) {
    relay->CollisionAction = [this](engine::Collider2D* other) { CollisionAction(other); };
  }
  if (SoundPlayer* sound = SoundPlayer::Instance(); sound != nullptr && !row->sfx.empty()) sound->PlaySound(row->sfx);
}

// Turns the object around z so that its right axis points at the target, plus offset in degrees. A
// target 3 to the right and 3 up gives 45 + offset.
void InGameBullet::FaceTarget(float offset) {
  const engine::Transform* aim = Target.Get();
  if (aim == nullptr) return;
  const engine::Vec3 d = aim->position() - transform()->position();
  // On top of the target there is no direction, and atan2(0, 0) would snap the object to angle 0,
  // so the last heading is kept.
  if (d.x == 0 && d.y == 0) return;
  transform()->SetLocalEulerAngles({0, 0, std::atan2(d.y, d.x) * kRadToDeg + offset});
}

void InGameBullet::Update() {
  if (rowMissing_) {
    Hide();
    return;
  }
  if (Target.Get() == nullptr && CurWeaponMoveType == WeaponMoveType::Player) return;
  Fly();
}

// The target counts as lost when it is destroyed, hidden or dying. One without an EnemyUnitBase
// can only be lost through the first check.
bool InGameBullet::TargetLost() const {
  const engine::Transform* aim = Target.Get();
  if (aim == nullptr || !aim->gameObject()->activeInHierarchy()) return true;
  const EnemyUnitBase* enemy = TargetEnemy();
  return enemy != nullptr && (enemy->IsDeath() || enemy->IsDustDown() || enemy->IsDeathWaitCheck);
}

// Moves the projectile by one frame. False means that it has just been hidden and the caller must
// not go on with this flight; Player and None are not moved here and report true.
bool InGameBullet::Fly() {
  if (CurWeaponMoveType == WeaponMoveType::Player || CurWeaponMoveType == WeaponMoveType::None) return true;
  if (TargetLost() || static_cast<float>(engine::Time::time()) - startTime > GiveUpAfter()) {
    Hide();
    return false;
  }
  // Get() cannot be null here, because TargetLost has already ruled that out.
  const engine::Vec3 aim = Target.Get()->position();
  switch (CurWeaponMoveType) {
    case WeaponMoveType::Straight: {
      // The step follows the heading set at the end of the previous frame, and FaceTarget corrects
      // it afterwards. That is how a straight shot homes in on a moving target.
      const float angle = transform()->rotationZ() / kRadToDeg;
      const engine::Vec3 right{std::cos(angle), std::sin(angle), 0};
      transform()->Translate(right * (MoveSpeed * engine::Time::deltaTime()));
      FaceTarget(0);
      break;
    }
    case WeaponMoveType::Parabolic:
    case WeaponMoveType::Arrow:
    case WeaponMoveType::Enemy: {
      const float dist = engine::Vec3::Distance(startPos, aim);
      const float elapsed = static_cast<float>(engine::Time::time()) - startTime;
      // Progress is the distance covered at MoveSpeed over the distance from the start to where
      // the target is now: 0.25 s at speed 10 over 5 units gives 0.5, which the curve then eases.
      // A distance of 0 counts as arrived, which avoids the division.
      const float t = easeInCurve.Evaluate(dist > 0 ? elapsed * MoveSpeed / dist : 1.0f);
      // The arc's middle and end are worked out anew each frame from the target's current
      // position, so the curve bends after a target that walks.
      const engine::Vec3 mid = InGamePlayerMath::ArcMid(startPos, aim, Maxheighty);
      transform()->SetPosition(ParabolicLerp(startPos, mid, aim, t));
      if (CurWeaponMoveType == WeaponMoveType::Arrow) FaceTarget(rotationOffset);
      break;
    }
    default:
      break;
  }
  return true;
}

// The collider may sit on a child of the target, so the parents are walked up to the target's
// transform. Contacts with other enemies on the way do not match and are ignored.
bool InGameBullet::IsTargetContact(const engine::Collider2D* collision) const {
  const engine::Transform* aim = Target.Get();
  if (collision == nullptr || aim == nullptr) return false;
  for (const engine::Transform* t = collision->transform(); t != nullptr; t = t->parent()) {
    if (t == aim) return true;
  }
  return false;
}

EnemyUnitBase* InGameBullet::TargetEnemy() const {
  const engine::Transform* aim = Target.Get();
  return aim != nullptr ? aim->GetComponent<EnemyUnitBase>() : nullptr;
}

void InGameBullet::Hide() {
  AttackAction = nullptr;
  gameObject()->SetActive(false);
}

// Runs however the object gets hidden, not only through Hide. Without it the endless collider spin
// would go on turning a free object in the pool.
void InGameBullet::OnDisable() {
  for (engine::Tween& tween : RotateTweenList) tween.Kill();
  RotateTweenList.clear();
}

void InGameBullet::RunAttackAction() {
  std::function<void()> action = std::move(AttackAction);
  AttackAction = nullptr;
  if (action) action();
}

// Only grade 3 also shakes the camera; a grade outside 1 to 3 shows nothing.
void InGameBullet::GradeEffect(engine::Vec3 position) const {
  switch (WeaponGrade) {
    case 3:
      PlayEffect<EnemyExplosionLegendHitEffect>(position);
      ShakeBattleCamera();
      break;
    case 2:
      PlayEffect<EnemyExplosionEpicHitEffect>(position);
      break;
    case 1:
      PlayEffect<EnemyExplosionRareHitEffect>(position);
      break;
    default:
      break;
  }
}

// The unit system's base range times the training factor and the card factor: a base of 2 with
// factors 1.5 and 1.2 gives 3.6. Without a UnitSystem the radius is 0.
float InGameBullet::ExplosionRadius() {
  const UnitSystem* units = RootSystemOf<UnitSystem>();
  IRunBuffs& buffs = DataServices::Get().Service<IRunBuffs>();
  const float base = units != nullptr ? units->arrange_base() : 0.0f;
  return base * static_cast<float>(buffs.TrainingValue(Buff::ExplosionRadius, true)) *
         static_cast<float>(buffs.CardBuff(Buff::ExplosionRadius, true));
}

// Damages each enemy found in the circle around the projectile, or with onlyTarget just the
// target. The effects and sounds follow WeaponStatusType, while hitType is what the enemies
// receive: a PoisionExplosion weapon deals Poison hits.
void InGameBullet::Explode(double damage, StatusType hitType, int32_t special, float debuffTime, bool onlyTarget) {
  const engine::Vec3 centre = transform()->position();
  // An enemy with several colliders in the circle turns up several times. The blast number lets
  // FirstHitOfBlast accept it once, so it is not damaged twice.
  const uint64_t blast = EnemyUnitBase::NewBlast();
  bool first = true;
  for (engine::Collider2D* other : engine::Physics2D::OverlapCircleAll(centre.xy(), ExplosionRadius())) {
    if (onlyTarget && !IsTargetContact(other)) continue;
    EnemyUnitBase* enemy = nullptr;
    // The collider found may belong to a child object, so the nearest EnemyUnitBase is looked for
    // upwards from it.
    for (engine::Transform* t = other->transform(); t != nullptr && enemy == nullptr; t = t->parent()) {
      enemy = t->GetComponent<EnemyUnitBase>();
    }
    if (enemy == nullptr || !enemy->FirstHitOfBlast(blast)) continue;
    // The hit effect is shown once per explosion, at the first enemy hit, however many are caught.
    if (first) {
      if (WeaponStatusType == StatusType::PoisionExplosion) {
        PlayEffect<EnemyExplosionPoisionHitEffect>(enemy->transform()->position());
      } else {
        GradeEffect(enemy->transform()->position());
      }
      first = false;
    }
    enemy->Damage(damage, hitType, special, true, debuffTime);
  }
  if (WeaponStatusType == StatusType::Bomb) {
    if (SoundPlayer* sound = SoundPlayer::Instance()) sound->PlaySound("effect_weapon_bomb");
  } else if (WeaponStatusType == StatusType::PoisionExplosion) {
    ShakeBattleCamera();  // with or without an enemy hit
  }
}

void InGameBullet::CollisionAction(engine::Collider2D* collision) {
  // Hide deactivates the object, so further contacts reported for the same shot stop here and the
  // hit is not applied twice.
  if (!gameObject()->activeInHierarchy() || Target.Get() == nullptr || !IsTargetContact(collision)) return;
  // Direct hits use ToInt and explosions RoundEven. The two need not agree on a fractional damage,
  // so they are not interchangeable.
  const double d = static_cast<double>(InGamePlayerMath::ToInt(Damage));
  const double rounded = InGamePlayerMath::RoundEven(Damage);
  EnemyUnitBase* enemy = TargetEnemy();
  switch (WeaponStatusType) {
    case StatusType::Damage:
      // A target that is no enemy leaves the projectile flying until Fly gives it up; the cases
      // for Slow and Poison hide it either way.
      if (enemy == nullptr) return;
      enemy->Damage(d, StatusType::Damage, 0, true, 0);
      Hide();
      RunAttackAction();
      break;
    case StatusType::Bomb:
      Explode(rounded, StatusType::Bomb, 0, 0, false);
      Hide();
      RunAttackAction();
      break;
    case StatusType::Slow:
      if (enemy != nullptr) enemy->Damage(d, StatusType::Slow, SpecialValue, true, 0);
      Hide();
      break;
    case StatusType::Poison:
      // Poison takes its strength from SpecialValue2 and its duration from SpecialValue, whereas
      // Slow passes SpecialValue as its strength and a time of 0.
      if (enemy != nullptr) enemy->Damage(d, StatusType::Poison, SpecialValue2, true, static_cast<float>(SpecialValue));
      Hide();
      break;
    case StatusType::KnockBack: {
      if (enemy != nullptr) enemy->Damage(d, StatusType::Damage, 0, true, 0);
      Hide();
      RunAttackAction();
      // A hit that killed the enemy leaves it dead: only a living enemy is pushed back.
      if (enemy != nullptr && ProjectUtility::IsKnockBack(SpecialValue) && !enemy->IsDeath() &&
          !enemy->IsDeathWaitCheck && !enemy->IsDustDown() && enemy->gameObject()->activeInHierarchy()) {
        enemy->ChangeState(EnemyUnitBase::UnitState::KnockBack);
      }
      break;
    }
    case StatusType::PoisionExplosion:
      Explode(rounded, StatusType::Poison, SpecialValue2, static_cast<float>(SpecialValue), false);
      Hide();
      break;
    default:
      break;
  }
}

// Applies the hit without any contact check, to the target as it stands. Damage, Slow and Bomb are
// handled; any other type returns with the projectile still shown.
void InGameBullet::Attack() {
  if (!gameObject()->activeInHierarchy()) return;
  const double d = static_cast<double>(InGamePlayerMath::ToInt(Damage));
  EnemyUnitBase* enemy = TargetEnemy();
  switch (WeaponStatusType) {
    case StatusType::Damage:
      if (enemy == nullptr) return;
      enemy->Damage(d, StatusType::Damage, 0, true, 0);
      break;
    case StatusType::Slow:
      if (enemy != nullptr) enemy->Damage(d, StatusType::Slow, SpecialValue, true, 0);
      Hide();
      return;
    case StatusType::Bomb:
      // onlyTarget is true here, unlike on contact: the bomb hurts the target alone, and only if
      // one of its colliders lies within the explosion radius.
      Explode(InGamePlayerMath::RoundEven(Damage), StatusType::Bomb, 0, 0, true);
      break;
    default:
      return;
  }
  Hide();
  RunAttackAction();
}

}  // namespace Quorvane
