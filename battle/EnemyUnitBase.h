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

#include <cstdint>
#include <map>
#include <vector>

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

class InGameBattle;
class InGameEnemyHpProgress;
class InGameHpProgressMiddle;
class InGamePlayerBuffValue;
struct EnemyInfoData;

class EnemyUnitBase : public engine::Component {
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

  // The current stats; every Set rewrites them.
  struct UnitInfo {
    double Hp = 0;
    double StartHp = 0;
    double AttackDamage = 0;
    float MoveSpeed = 0;
    float AttackSpeed = 0;
    float HealRange = 0;
  };

  // What the stats are computed from, read at Set.
  struct StatInput {
    int32_t wave = 0;          // the current wave index
    int32_t newestStage = 1;   // the newest unlocked stage
    int32_t runWaveCount = 0;  // wave_count of the run's stage
    int32_t hpDecrease = 0;    // the start buff's health cut, percent
    int32_t moveDecrease = 0;  // the start buff's speed cut, percent
    double shortWave = 1;      // health and attack multiplier on stages of at most 10 waves
  };

  // One debuff entry: Slow (percent), Poison (tick damage) or Stun, by WeaponStatusType.
  struct EnemyDebuffData {
    int32_t DebuffIdx = 0;
    int32_t BuffValue = 0;
    float Time = -1;  // seconds left; 0 or less: not running
    float DebuffDelTime = 0;
  };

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
  UnitInfo Info;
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
  int32_t CurProtectedShiled = 0;
  bool IsDamageDirect = false;  // a hit flash is showing
  // The floating widgets, loaded the first time the enemy needs one and kept for its whole life: the
  // health bar (the mid-boss's own for a mid-boss; a boss uses the bag screen's) and the shield badge.
  engine::Ref<InGameEnemyHpProgress> InGameHpProgress;
  engine::Ref<InGameHpProgressMiddle> InGameMiddleHpProgress;
  engine::Ref<InGamePlayerBuffValue> InGameProtectedBuff;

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
  const std::map<int32_t, EnemyDebuffData>& Debuffs() const { return debuffs_; }

  // ---- the numbers ----
  // 100 + Fib(floor((wave + 7) / 2)).
  static int32_t WaveFactor(int32_t wave);
  // (a x b x c) as a 32-bit integer: computed wide, then wrapped.
  static int32_t WrapProduct(int64_t a, int64_t b, int64_t c);
  static UnitInfo ComputeStats(const EnemyInfoData& row, const StatInput& in);
  // d x critical percent / 100, halves to even.
  static double CriticalHit(double damage, double criticalDamage);
  // The shield takes what it can; returns the health lost, shield updated.
  static double ShieldAbsorb(double damage, int32_t& shield);
  // The speed after a slow of percent, never below the floor.
  static float SlowedSpeed(float speed, int32_t percent, float floor);
  // The weapon-drop chance of the enemy of this spawn order.
  static float DropChance(int32_t order, int32_t waveUnits, int32_t waveItems);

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

 private:
  friend class InGameBattle;

  void ApplyDebuff(ConfigEnums::WeaponStatusType type, int32_t value, float time);
  void RunDebuffTimers(float dt);
  // Unknown: the sprites carry what the template gave them.
  enum class Tint { Unknown, Default, Slow, Poison };
  void SetTint(Tint tint);
  bool IsCritical() const;
  bool IsChewValue() const;
  void GetWeaponReward();
  void EnemyDeadWeaponGacha();
  // The kill counters and rewards of a death; then the clip and the state (hit and poison kills alike).
  void DieNow();
  void ShowDamageNumber(double value, bool critical);
  template <class Bar>
  void PrepareBar(engine::Ref<Bar> EnemyUnitBase::*bar, bool EnemyUnitBase::*loading);
  void PrepareShieldWidget();
  void ShowShield();
  // The small bars that exist: shown when asked and told the health, or hidden.
  void RefreshBars(bool show);
  void HideWidgets();

  engine::Ref<engine::GameObject> target_;
  engine::Ref<InGameBattle> battle_;
  std::map<int32_t, EnemyDebuffData> debuffs_;
  uint32_t life_ = 0;
  uint64_t lastBlast_ = 0;
  bool deadDone_ = false;
  bool hpLoading_ = false;
  bool middleLoading_ = false;
  bool shieldLoading_ = false;
  bool slowTint_ = false;
  // The material the unit sprites were last given; only Set and SetTint give them one, so a hit that asks
  // for the tint they already show copies nothing.
  Tint tint_ = Tint::Unknown;
};

}  // namespace Quorvane
