#pragma once
// One enemy of a wave: a pooled scene object of the battle carrying exactly one EnemyUnitBase (or one of its
// kinds). The wave director takes it from its pool or builds it from the enemy's template, parks it, calls
// Set, places it and shows it; from then on it walks at the player's unit, attacks on contact, takes the
// player's hits through Damage and leaves the battle when it dies.
//
// What the player's side reads: the object's activity, CurState, IsDeathWaitCheck, the body object, the
// position (the transform), Hp / StartHp and IsBoss. Every hit the player's side lands goes through Damage.
//
// Every Set begins a new life (Life). Delayed steps (the switch to Move, the animator's attack speed, the
// end of a hit flash, the hide after death) remember the life they were scheduled in and do nothing once
// the pool has handed the enemy out again. The template's animation events call, by name: "Attack" (each
// swing of "Atk"), "LongDistanceAttack" (each throw of "Atk_Throw"), "AttackStart" (the end of
// "DustShow") and "Dead" (the end of "Death" and "Death_Boss").
//
// The component is the enemy's state machine and its timers. Its numbers (stats, shield, debuffs, what a
// hit does to them) are an EnemyStats, Info and CurProtectedShiled naming its values; its look (clips,
// tints, flash, bars, effects, the drop's picture) is an EnemyView on the template's authored parts.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "battle/EnemyStats.h"
#include "core/ConfigEnums.h"
#include "engine/math/Vector.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"

namespace engine {
class Animator;
class ParticleSystem;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Quorvane {

class EnemyView;
class InGameBattle;
class InGameEnemyHpProgress;
class InGameHpProgressMiddle;
class InGamePlayerBuffValue;

class EnemyUnitBase : public engine::Component {
  // Declared first: Info and CurProtectedShiled below name its values.
  EnemyStats stats_;

 public:
  enum class UnitState : int32_t {
    Idle = 0,
    Attack = 1,
    Move = 2,
    Death = 3,
    KnockBack = 4,
    DeathWeaponWait = 5,
    ResurrectionKnockBack = 6,
    DustDown = 7,
    DustShow = 8,
    Sturn = 9,
  };

  // EnemyInfo type values with their own rules.
  static constexpr int32_t kTypeBoss = 4;
  static constexpr int32_t kTypeThrow = 5;
  static constexpr int32_t kTypeNoAutoMove = 6;
  static constexpr int32_t kTypeMiddleBoss = 11;
  static constexpr int32_t kTypeRevivalSpared = 12;

  // The stats, what they are computed from and one debuff entry: the enemy's numbers (EnemyStats).
  using UnitInfo = EnemyStats::UnitInfo;
  using StatInput = EnemyStats::StatInput;
  using EnemyDebuffData = EnemyStats::EnemyDebuffData;

  // Authored on the template.
  engine::Ref<engine::Animator> Anim;
  engine::Ref<engine::GameObject> BodyObj;
  engine::Ref<engine::Transform> DamageTr;
  engine::Ref<engine::Transform> HpProgressTr;
  engine::Ref<engine::SpriteRenderer> RewardWeaponImg;
  engine::Ref<engine::SpriteRenderer> WeaponImg;  // shown: the enemy carries a drop
  engine::Ref<engine::GameObject> WeaponObj;      // the drop on the ground after death
  std::vector<engine::Ref<engine::SpriteRenderer>> SolidSpriteList;
  std::vector<engine::Ref<engine::SpriteRenderer>> UnitSpriteList;
  engine::Ref<engine::Transform> ShiledRoot;
  engine::Ref<engine::ParticleSystem> Particle_Item_1;
  engine::Ref<engine::ParticleSystem> Particle_Item_2;

  int32_t EnemyIdx = 0;
  UnitInfo& Info = stats_.Info;
  UnitState CurState = UnitState::Idle;
  UnitState BeforeState = UnitState::Idle;
  // Set when a hit or a poison tick killed the enemy: it no longer touches, attacks or is targeted.
  bool IsDeathWaitCheck = false;
  int32_t UnitCountOrder = 0;
  int32_t RewardWeaponIdx = -1;
  int32_t RewardWeaponLevel = -1;
  float KnockBackTime = 0.3f;
  float ResurrectionKnockBackTime = 0.75f;
  float KnockBackDelTime = 0;
  int32_t EnemyType = 0;
  engine::Vec3 KnockBackDirection;
  int32_t& CurProtectedShiled = stats_.Shield;
  bool IsDamageDirect = false;  // a hit flash is showing
  // The floating widgets, loaded the first time the enemy needs one and kept for its whole life: the
  // health bar (the mid-boss's own for a mid-boss; a boss uses the bag screen's) and the shield badge.
  engine::Ref<InGameEnemyHpProgress> InGameHpProgress;
  engine::Ref<InGameHpProgressMiddle> InGameMiddleHpProgress;
  engine::Ref<InGamePlayerBuffValue> InGameProtectedBuff;

  EnemyUnitBase();
  ~EnemyUnitBase() override;

  void Bind(engine::Fields& f) override;
  void Awake() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

  // A new life for a parked enemy: stats from its row, the stage and the wave, a drop roll, the switch to
  // Move 0.5 s later (unless its type waits). target: the player's unit.
  virtual void Set(int32_t enemyidx, engine::GameObject* target, int32_t order);
  // One melee swing at the player's unit.
  virtual void Attack();

  // The one entry of every hit the player's side lands. special: the slow percent for Slow, the tick
  // damage for Poison; debufftime: the poison's or the stun's seconds.
  void Damage(double damage, ConfigEnums::WeaponStatusType type, int32_t special, bool iscriticalcheck,
              float debufftime);

  // Enters the state and starts its clip; KnockBack and ResurrectionKnockBack push the enemy away from the
  // player's unit.
  void ChangeState(UnitState state);
  void RevivalKnockBack() { ChangeState(UnitState::ResurrectionKnockBack); }
  void PlayAnim(const char* clip);

  // Takes a dead enemy off the battle: off the active list, body hidden; with a drop it waits on the ground,
  // without one it is hidden 5 s later (real time).
  void Dead();
  // The end of a run: hidden, Death.
  void ClearUnit();
  // The end of the wave, after its drop flew to the player: the drop goes into the bag, the enemy is hidden.
  void WaveClearAction();
  // An explosion hits each enemy once however many of its colliders it covers: each blast takes a new
  // number, and the enemy remembers the last blast that hit it (no set of the enemies hit per blast).
  static uint64_t NewBlast();
  // True the first time this blast asks, false after.
  bool FirstHitOfBlast(uint64_t blast);
  void HpHeal(int32_t heal);
  void PoisonDamage(int32_t tick);

  bool IsDeath() const { return CurState == UnitState::Death || CurState == UnitState::DeathWeaponWait; }
  bool IsDustDown() const { return CurState == UnitState::DustDown; }
  bool IsBoss() const { return EnemyType == kTypeBoss; }
  bool CarriesDrop() const;
  int32_t GetEnemyIdx() const { return EnemyIdx; }
  engine::GameObject* GetBodyObj() const { return BodyObj.Get(); }
  double Hp() const { return Info.Hp; }
  double MaxHp() const { return Info.StartHp; }
  uint32_t Life() const { return life_; }
  const std::map<int32_t, EnemyDebuffData>& Debuffs() const { return stats_.Debuffs(); }

 protected:
  // The player's unit (what Set was given).
  engine::GameObject* Target() const;
  InGameBattle* Battle() const;
  // Runs fn after seconds of scaled time (or real time), only while this life lasts. A routine of the game
  // root, so a hidden enemy's step still comes; a plain function, so a hit's flash allocates no closure.
  void AfterInThisLife(float seconds, void (*fn)(EnemyUnitBase&), bool realtime = false);
  bool IsPlayerCollider(const engine::Collider2D* other) const;
  bool IsPaused() const;
  float DistanceToTarget() const;
  EnemyView& View() { return *view_; }
  // One throw at the player's unit through the battle's hook (the ranged kind).
  void ThrowAtPlayer();

 private:
  friend class InGameBattle;
  friend class EnemySpawner;

  // One melee hit on the player's unit through the battle's hook.
  void HitPlayer(double damage);
  void RunDebuffTimers(float dt);
  bool IsCritical() const;
  bool IsChewValue() const;
  void GetWeaponReward();
  void EnemyDeadWeaponGacha();
  // The kill counters and rewards of a death; then the clip and the state (hit and poison kills alike).
  void DieNow();

  std::unique_ptr<EnemyView> view_;
  engine::Ref<engine::GameObject> target_;
  engine::Ref<InGameBattle> battle_;
  uint32_t life_ = 0;
  uint64_t lastBlast_ = 0;
  bool deadDone_ = false;
};

}  // namespace Quorvane
