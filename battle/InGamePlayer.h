#pragma once
// The player's character on the battlefield, a component of the stage template. It never moves. By day it
// fires every weapon piece on the bag board, each on its own cooldown, at enemies inside its attack
// radius, through the weapon-effect interpreter Shoot; it takes the enemies' hits through Damage (armour,
// evasion, reflection, shield, health), regenerates by day, and at death hands over to the revival offer or
// to the lost result after 1.8 s. Init runs at every run start, continue and revival.
//
// Invariants: the floating health bar and buff widget are each loaded once and then reused, and nothing is
// written to either before its load completed. Steps scheduled for later (the death decision, the
// revival's heal) belong to the run and the life they were scheduled in: they do nothing once that run has
// ended, a new one has started or the unit was set up again.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "battle/IBattlePlayer.h"
#include "battle/InGameHpProgress.h"
#include "battle/InGamePlayerBuffValue.h"
#include "core/ConfigEnums.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/reactive/Subscription.h"
#include "engine/routines/Routine.h"

namespace engine {
class Animator;
class GameObject;
class LineRenderer;
class SpriteRenderer;
class Transform;
class WorldText;
}  // namespace engine

namespace Quorvane {

class EnemyUnitBase;
class EquipWeaponData;
class InGameBattle;
class TweenScriptComponent;
struct InGamePlayerData;
struct WeaponInfoData;

class InGamePlayer final : public engine::Component, public IBattlePlayer {
 public:
  using StatusType = ConfigEnums::WeaponStatusType;
  // The WeaponInfo column target.
  enum class WeaponTargetType : int32_t {
    ClosetEnemy = 1,
    FarthestEnemy = 2,
    LowerHpEnemy = 3,
    HightHpEnemy = 4,
    RandomAttackEnemy = 5,
    HealPlayer = 11,
  };
  using BuffLine = InGamePlayerBuffValue::Type;

  static constexpr float kDeathDecisionSeconds = 1.8f;
  static constexpr float kRevivalSeconds = 1.0f;
  static constexpr float kHitFaceSeconds = 0.3f;
  static constexpr float kScale = 1.3f;
  static constexpr const char* kHead = "Ingame_Cha_Local_Head";
  static constexpr const char* kHeadHit = "Ingame_Cha_Local_Head_Hit";
  static constexpr const char* kHeadSmile = "Ingame_Cha_Local_Head_Smile";

  // Authored (the stage template).
  engine::Ref<engine::Animator> Anim;
  engine::Ref<InGameBattle> Battle;
  engine::Ref<engine::Transform> BodyTr;
  engine::Ref<engine::Transform> HpRoot;
  engine::Ref<engine::Transform> ShieldRoot;
  engine::Ref<engine::Transform> DamageRoot;
  engine::Ref<engine::LineRenderer> AttackRangeRenderer;
  engine::Ref<engine::GameObject> HitParticleObj;
  std::vector<engine::Ref<TweenScriptComponent>> TweenComponentList;
  engine::Ref<engine::SpriteRenderer> HeadImg;
  engine::Ref<engine::GameObject> MsgObj;
  engine::Ref<engine::WorldText> DayText;
  int32_t segments = 100;

  engine::Ref<EnemyUnitBase> Target;
  InGamePlayerData* Info = nullptr;
  engine::Ref<InGameHpProgress> HpProgress;
  engine::Ref<InGamePlayerBuffValue> InGamePlayerBuff;
  int32_t UnitIdx = 1;
  engine::SubscriptionBag disposables;
  int32_t MaxShiledValue = 999;
  engine::RoutineHandle HitCol;
  int32_t LastWaveIdx = 0;
  std::string CurAniName;
  bool IsBossStage = false;
  float healthregentime = 0;

  void Bind(engine::Fields& f) override;
  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  void Init();
  // Runs one weapon's effect columns; true: it fired and restarts its cooldown.
  bool Shoot(EquipWeaponData& weapondata);
  void PlayAnim(std::string_view animname);
  void CreateCircle();
  void SetDayText(const std::string& daystr);
  void FlipBasedOnPlayerPosition(const engine::Transform* target);
  void LifeSteal(engine::Transform* target, double damage);

  // One enemy hit; enemy may be null (a thrower already gone), which only skips the reflections.
  void Damage(double damage, EnemyUnitBase* enemy);
  bool IsEvasion() const;
  void HpHeal(int32_t value);
  void PlayerRevival() override;

  // What the director and its enemies reach of the unit.
  void PlayerDamage(double damage, EnemyUnitBase& enemy) override { Damage(damage, &enemy); }
  void EnemyThrow(EnemyUnitBase& thrower) override;
  void PlayerInit() override { Init(); }
  // The regeneration step of a frame of dt scaled seconds.
  void RegenTick(float dt);

  // What the widgets were last told.
  double ShownShield() const { return shownShield_; }
  double ShownHp() const { return shownHp_; }
  double ShownMaxHp() const { return shownMaxHp_; }
  int32_t ShownBuff(BuffLine line) const { return shownBuff_[static_cast<size_t>(line)]; }

 private:
  engine::Routine HitCorutine();
  void DeathDecision();
  void NightText(bool isnight);
  // The shot loop of a projectile column; false when a shot found no target.
  bool ShootProjectiles(EquipWeaponData& weapondata, const WeaponInfoData& row, StatusType t, int32_t v);
  // A projectile at BodyTr that only marks an effect on the unit; false when the row does not aim at the
  // unit or the pool had none.
  bool LaunchMarker(const WeaponInfoData& row, EquipWeaponData& weapondata, double amount, StatusType t);
  bool TargetInRange(const WeaponInfoData& row);
  EnemyUnitBase* FindTarget(int32_t type);
  bool IsNight() const;
  void SetHead(const char* sprite);
  void LoadWidgets();
  // Hands the director the unit's object and the unit itself, through which the enemies and the run reach it.
  void AttachToBattle();
  void ShowHp();
  void ShowBuff(BuffLine line, double value);
  // The number of the run this unit plays in; a run's end or a new set-up makes older steps stale.
  uint64_t life_ = 0;
  bool hpLoading_ = false;
  bool buffLoading_ = false;
  double shownShield_ = 0;
  double shownHp_ = 0;
  double shownMaxHp_ = 0;
  int32_t shownBuff_[3] = {0, 0, 0};
};

}  // namespace Quorvane
