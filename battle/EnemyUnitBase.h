#pragma once
// One enemy of a wave: a pooled scene object of the battle carrying exactly one EnemyUnitBase (or one of its
// kinds). The wave director takes it from its pool or builds it from the enemy's template, parks it, calls
// Set, places it and shows it; from then on it walks at the player's unit, attacks on contact, takes the
// player's hits through Damage and leaves the battle when it dies.
//
// What the player's side reads: the object's activity, CurState, IsDeathWaitCheck, the body object, the
// position (the transform), Hp / StartHp and IsBoss. Every hit the player's side lands goes through Damage.

#include <cstdint>

#include "core/ConfigEnums.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine {
class GameObject;
}

namespace Quorvane {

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

  // Authored on the template.
  engine::Ref<engine::GameObject> BodyObj;

  int32_t EnemyIdx = 0;
  UnitInfo Info;
  UnitState CurState = UnitState::Idle;
  UnitState BeforeState = UnitState::Idle;
  // Set when a hit killed the enemy: it no longer touches, attacks or is targeted.
  bool IsDeathWaitCheck = false;
  int32_t UnitCountOrder = 0;
  int32_t EnemyType = 0;

  void Bind(engine::Fields& f) override;

  // The one entry of every hit the player's side lands. special: the slow percent for Slow, the tick
  // damage for Poison; debufftime: the poison's or the stun's seconds.
  void Damage(double damage, ConfigEnums::WeaponStatusType type, int32_t special, bool iscriticalcheck,
              float debufftime);

  // Enters the state and starts its clip; KnockBack and ResurrectionKnockBack push the enemy away from the
  // player's unit.
  void ChangeState(UnitState state);
  void RevivalKnockBack() { ChangeState(UnitState::ResurrectionKnockBack); }

  bool IsDeath() const { return CurState == UnitState::Death || CurState == UnitState::DeathWeaponWait; }
  bool IsDustDown() const { return CurState == UnitState::DustDown; }
  bool IsBoss() const { return EnemyType == kTypeBoss; }
  int32_t GetEnemyIdx() const { return EnemyIdx; }
  engine::GameObject* GetBodyObj() const { return BodyObj.Get(); }
  double Hp() const { return Info.Hp; }
  double MaxHp() const { return Info.StartHp; }
};

}  // namespace Quorvane
