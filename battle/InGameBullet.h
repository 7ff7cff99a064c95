#pragma once
// A projectile of the battlefield, kept in the wave director's pools and free while inactive. The player's
// firing takes one of a move type, sets it with the weapon, the damage, the effect and the target, and
// shows it: it flies straight and homing, in an arc, as an arrow, or hops up and down over the player (a
// marker for effects that hit nobody). It reacts only to a contact with its own target, applies its one
// effect to it (or, for the explosions, to every enemy inside the blast once), runs the attack action the
// launcher gave it and hides, which returns it to its pool.
//
// A projectile never outlives its purpose: when its target is gone (destroyed, hidden, dead or taken by
// the pool for another life) it hides at once, and when its contact has not come by the time the flight
// reaches the target it hides then, so the pools do not fill with projectiles that will never land.

#include <cstdint>
#include <functional>
#include <vector>

#include "core/ConfigEnums.h"
#include "engine/math/Vector.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tween.h"

namespace engine {
class BoxCollider2D;
class Collider2D;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Quorvane {

class CollisionEventCheck;
class EnemyUnitBase;

class InGameBullet : public engine::Component {
 public:
  // The WeaponInfo column atk_type.
  enum class WeaponMoveType : int32_t { Straight = 1, Parabolic = 2, Player = 3, Arrow = 4, Enemy = 999, None = 1000 };
  using StatusType = ConfigEnums::WeaponStatusType;

  // A contact that has not come this long after the flight reached its target will not come.
  static constexpr float kContactGrace = 0.1f;

  // Authored.
  engine::AnimationCurve easeInCurve = DefaultEaseInOut();
  engine::Ref<engine::SpriteRenderer> Image;
  float Maxheighty = 4;
  engine::Ref<engine::BoxCollider2D> collider;
  engine::Ref<CollisionEventCheck> CollisionEvent;
  float rotationOffset = 90;

  engine::Ref<engine::Transform> DirectionTr;
  engine::Ref<engine::Transform> Target;
  WeaponMoveType CurWeaponMoveType = WeaponMoveType::None;
  StatusType WeaponStatusType = StatusType::Damage;
  int32_t WeaponIdx = 0;
  int32_t Level = 0;
  engine::Vec3 startPos;
  float startTime = 0;
  int32_t SpecialValue = 0;
  int32_t SpecialValue2 = 0;
  double Damage = 0;
  float MoveSpeed = 2;
  std::function<void()> AttackAction;
  int32_t WeaponGrade = 1;
  std::vector<engine::Tween> RotateTweenList;

  void Bind(engine::Fields& f) override;
  void Update() override;
  void OnDisable() override;

  virtual void Set(int32_t weaponidx, int32_t level, double damage, StatusType statustype, engine::Transform* target,
                   engine::Transform* rotatetr, WeaponMoveType type, std::function<void()> attackaction);
  virtual void CollisionAction(engine::Collider2D* collision);
  // The base hit on the target, without a contact.
  virtual void Attack();

  WeaponMoveType GetWeaponMoverType() const { return CurWeaponMoveType; }
  void AdjustColliderSize();
  // The blast radius of Bomb and PoisionExplosion: arrange_base x TR(7) x CB(7).
  static float ExplosionRadius();
  static engine::Vec3 ParabolicLerp(engine::Vec3 start, engine::Vec3 mid, engine::Vec3 end, float t);
  static engine::AnimationCurve DefaultEaseInOut();

 protected:
  // The flight of the current move type for this frame; false once the projectile gave up and hid.
  virtual bool Fly();
  // Back to the pool: hidden, its attack action dropped.
  void Hide();
  // Places the projectile at the launch point and resets its turn and the last flight's tweens.
  void Launch(engine::Transform* rotatetr);
  void SpinCollider(float secondsPerTurn);
  void RunAttackAction();
  // Whether the contact's collider belongs to the target's object (or to an object under it).
  bool IsTargetContact(const engine::Collider2D* collision) const;
  // The target's enemy, or null when the target carries none.
  EnemyUnitBase* TargetEnemy() const;
  // The target can no longer be hit: gone, hidden, dead, or in another life than at launch.
  virtual bool TargetLost() const;
  // Seconds from launch after which an unanswered flight gives up.
  float GiveUpAfter() const { return giveUpAfter_; }
  void SetGiveUpAfter(float seconds) { giveUpAfter_ = seconds; }

 private:
  void FaceTarget(float offset);
  void Explode(double damage, StatusType hitType, int32_t special, float debuffTime, bool onlyTarget);
  void GradeEffect(engine::Vec3 position) const;

  float giveUpAfter_ = 0;
  bool rowMissing_ = false;  // set without a row: shown by the launcher, hidden at its first frame
};

}  // namespace Quorvane
