/*
 * Runs one pooled enemy through its lives: Set starts a life, Update moves it and steps its
 * debuffs, and Damage or a poison tick may end it. The numbers live in stats_ and the visuals go
 * through view_, so methods here change the first and then tell the second. DieNow books the death
 * and its rewards at once, while Dead later takes the enemy off the wave's live list and hides its
 * body. Delayed steps carry the life number they were scheduled in, and one whose number is out of
 * date does nothing.
 */
#include "battle/EnemyUnitBase.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleServices.h"
#include "battle/EnemyView.h"
#include "battle/IBagScreens.h"
#include "battle/InGameBattle.h"
#include "battle/InGameSystem.h"
#include "battle/InGameUnitSystem.h"
#include "battle/UnitSystem.h"
#include "core/Config.h"
#include "core/CoreRows.h"
#include "core/Define.h"
#include "core/GameRoot.h"
#include "core/QvUtility.h"
#include "core/RootSystemOf.h"
#include "core/SoundPlayer.h"
#include "data/IUserDataMode.h"
#include "data/ProjectUtility.h"
#include "data/Rows.h"
#include "data/UserDataSystem.h"
#include "data/tables/EnemyInfoData.h"
#include "data/tables/StageInfoData.h"
#include "data/tables/WeaponInfoData.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/log/Log.h"
#include "engine/objects/Fields.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/random/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routines/Routine.h"
#include "engine/time/Time.h"
#include "progression/CardSystem.h"
#include "progression/StartBuffSystem.h"
#include "progression/StartWeaponSystem.h"
#include "progression/WorkshopSystem.h"

namespace Quorvane {
namespace {

using Status = ConfigEnums::WeaponStatusType;
using Tint = EnemyView::Tint;

constexpr float kMoveSwitchDelay = 0.5f;
constexpr float kAttackSpeedDelay = 1.0f;
constexpr float kFlashTime = 0.2f;
constexpr float kHideAfterDeath = 5.0f;
// Distance per second, unlike the times in seconds above.
constexpr float kKnockBackSpeed = 10.0f;
constexpr float kNearlyZero = 0.00001f;

// Skill-card buff n of the equipped cards and training-room value n: as multipliers 1 when missing, else 0.
double CardBuff(Config::WorkShopIdx buff, bool multi) {
  const CardSystem* cards = RootSystemOf<CardSystem>();
  return cards != nullptr ? cards->GetCardbuff(static_cast<int32_t>(buff), multi, true) : (multi ? 1.0 : 0.0);
}
double TrainingBuff(Config::WorkShopIdx buff, bool multi) {
  const WorkshopSystem* workshop = RootSystemOf<WorkshopSystem>();
  return workshop != nullptr ? workshop->GetBuffValue(static_cast<int32_t>(buff), multi) : (multi ? 1.0 : 0.0);
}

// Looked up again at each call instead of being kept, so the result always belongs to the mode
// active now. Callers must handle null.
StageData* RunStage() {
  UserDataSystem* store = RootSystemOf<UserDataSystem>();
  return store != nullptr ? &store->ActiveMode().StageData() : nullptr;
}

// What the stats of an enemy set now are computed from: the run's wave and stages, the start buffs.
EnemyStats::StatInput StatInputNow() {
  EnemyStats::StatInput in;
  if (StageData* stage = RunStage()) {
    in.wave = stage->WaveIdxProperty.Value();
    in.newestStage = stage->StageIdx;
    const StageInfoData* stageRow = Rows::Stage(stage->StartWaveStageIdx);
    // A missing stage row counts as 0 waves, which ComputeStats treats as a short stage.
    in.runWaveCount = stageRow != nullptr ? stageRow->wave_count : 0;
  }
  if (const StartBuffSystem* buffs = RootSystemOf<StartBuffSystem>()) {
    in.hpDecrease = buffs->CurStartGetBuff(StartBuffSystem::StartBuffType::EnemyHpDecrease);
    in.moveDecrease = buffs->CurStartGetBuff(StartBuffSystem::StartBuffType::EnemyMoveDecrease);
  }
  if (const UnitSystem* units = RootSystemOf<UnitSystem>()) in.shortWave = units->difficult_shortwave();
  return in;
}

// The unit vector from a to b; zero when they are closer than a hundred-thousandth.
engine::Vec3 Direction(engine::Vec3 from, engine::Vec3 to) {
  const engine::Vec3 d = to - from;
  const float length = d.Length();
  return length < kNearlyZero ? engine::Vec3{} : d * (1.0f / length);
}

// The step of AfterInThisLife: the root's own wait, then fn while the enemy is in the same life.
engine::Routine AfterInLife(engine::Ref<EnemyUnitBase> self, uint32_t life, float seconds, bool realtime,
                            void (*fn)(EnemyUnitBase&)) {
  // The unit may be gone or already in another life after the wait, so both are checked before fn
  // touches it. fn is a plain function pointer and can capture nothing, so no stale pointer
  // crosses the wait.
  co_await (realtime ? engine::WaitRealtime(seconds) : engine::Wait(seconds));
  EnemyUnitBase* unit = self.Get();
  if (unit != nullptr && unit->Life() == life) fn(*unit);
}

}  // namespace

EnemyUnitBase::EnemyUnitBase() : view_(std::make_unique<EnemyView>(*this)) {}
// Defined here, where EnemyView is a complete type, as the unique_ptr's deleter needs.
EnemyUnitBase::~EnemyUnitBase() = default;

void EnemyUnitBase::Bind(engine::Fields& f) {
  f("Anim", Anim)("BodyObj", BodyObj)("DamageTr", DamageTr)("HpProgressTr", HpProgressTr);
  f("RewardWeaponImg", RewardWeaponImg)("WeaponImg", WeaponImg)("WeaponObj", WeaponObj);
  f("SolidSpriteList", SolidSpriteList)("UnitSpriteList", UnitSpriteList)("ShiledRoot", ShiledRoot);
  f("Particle_Item_1", Particle_Item_1)("Particle_Item_2", Particle_Item_2);
  f("KnockBackTime", KnockBackTime)("ResurrectionKnockBackTime", ResurrectionKnockBackTime);
}

void EnemyUnitBase::Awake() {
  view_->PrepareFlashOverlays();
  // The swing lands when the Attack message arrives, not when the Attack state begins. Dead
  // likewise waits for its message, unless Update finds the health gone first.
  OnMessage("Attack", [this](const engine::MessageArg&) { Attack(); });
  OnMessage("Dead", [this](const engine::MessageArg&) { Dead(); });
}

// ---- a life ----

engine::GameObject* EnemyUnitBase::Target() const { return target_.Get(); }
InGameBattle* EnemyUnitBase::Battle() const { return battle_.Get(); }

void EnemyUnitBase::AfterInThisLife(float seconds, void (*fn)(EnemyUnitBase&), bool realtime) {
  GameRoot* root = GameRoot::GetInstance();
  if (root == nullptr || fn == nullptr) return;
  // The life number is taken now, so a later Set, ClearUnit or WaveClearAction cancels the step
  // just by raising life_. Without a GameRoot the step is dropped.
  root->StartRoutine(AfterInLife(engine::Ref<EnemyUnitBase>(this), life_, seconds, realtime, fn));
}

void EnemyUnitBase::Set(int32_t enemyidx, engine::GameObject* target, int32_t order) {
  // Raised before anything is scheduled: steps left from the previous life no longer match, while
  // those started below carry the new number.
  ++life_;
  deadDone_ = false;
  IsDamageDirect = false;
  target_ = target;
  EnemyIdx = enemyidx;
  UnitCountOrder = order;
  // Looked up through the parents once and then kept for later lives.
  if (battle_.Get() == nullptr) battle_ = gameObject()->GetComponentInParent<InGameBattle>();
  RewardWeaponIdx = -1;
  RewardWeaponLevel = -1;
  view_->NewLife();
  IsDeathWaitCheck = false;
  // A new life starts with no debuff: a slow or poison of an earlier life neither tints nor cuts this one.
  stats_.ClearDebuffs();

  const EnemyInfoData* row = Rows::Enemy(enemyidx);
  if (row == nullptr) {
    engine::Log::Error("EnemyUnitBase: enemy {} has no EnemyInfo row; it keeps no stats", enemyidx);
    return;
  }
  // The other types start walking half a second after Set; this one stays in its state until
  // something else changes it.
  if (row->type != kTypeNoAutoMove) {
    AfterInThisLife(kMoveSwitchDelay, [](EnemyUnitBase& unit) { unit.ChangeState(UnitState::Move); });
  }

  EnemyType = row->type;
  // Must come before the bars and the shield widget are prepared, so that they find this life's
  // health and shield and not those of the last one.
  stats_.Start(*row, StatInputNow());
  AfterInThisLife(kAttackSpeedDelay, [](EnemyUnitBase& unit) { unit.view_->SetAttackSpeed(unit.Info.AttackSpeed); });
  view_->PrepareBars(row->enemy_idx);
  GetWeaponReward();
  view_->PrepareShieldWidget();
}

void EnemyUnitBase::GetWeaponReward() {
  const StageData* stage = RunStage();
  const InGameUnitSystem* units = RootSystemOf<InGameUnitSystem>();
  InGameBattle* battle = battle_.Get();
  if (stage == nullptr || units == nullptr || battle == nullptr) return;
  const float r = engine::Random::Range(0.0f, 1.0f);
  // With 12 units and 2 items, the fifth enemy carries a drop on a roll up to 0.5. From the tenth
  // on the chance is at least 1, so no roll can fail and the remaining items go to the last
  // enemies.
  if (EnemyStats::DropChance(UnitCountOrder, stage->WaveStartUnitCount, units->wave_item_count()) < r) return;
  if (battle->WaveItemCount <= 0) return;
  // Counted off before the inventory and gacha checks, so an enemy that fails either still uses up
  // one of the wave's items.
  --battle->WaveItemCount;
  if (!BattleServices::Get().Service<IBagScreens>().IsMergeInventoryLoaded()) return;
  int32_t idx = -1;
  int32_t level = -1;
  if (!ProjectUtility::GetGachaWeaponIdx(idx, level)) return;
  RewardWeaponIdx = idx;
  RewardWeaponLevel = level;
  if (const WeaponInfoData* weapon = Rows::Weapon(idx, level)) view_->ShowCarriedDrop(*weapon);
}

bool EnemyUnitBase::CarriesDrop() const { return view_->CarriesDrop(); }

// ---- states and movement ----

void EnemyUnitBase::PlayAnim(const char* clip) { view_->PlayAnim(clip); }

void EnemyUnitBase::ChangeState(UnitState state) {
  CurState = state;
  if (state == UnitState::KnockBack || state == UnitState::ResurrectionKnockBack) {
    // A knock-back keeps the clip that plays.
    const engine::GameObject* target = target_.Get();
    // Points from the target to the enemy, so the push is away from the player. It is fixed here
    // and not aimed again during the knock-back; with no target it is zero and the enemy waits out
    // the time in place.
    KnockBackDirection =
        target != nullptr ? Direction(target->transform()->position(), transform()->position()) : engine::Vec3{};
    // Restarted each time, so a knock-back during another one runs its full length.
    KnockBackDelTime = 0;
    return;
  }
  view_->PlayStateClip(state);
}

// Missing stage data counts as paused, while a missing InGameSystem does not.
bool EnemyUnitBase::IsPaused() const {
  const StageData* stage = RunStage();
  const InGameSystem* host = RootSystemOf<InGameSystem>();
  return stage == nullptr || !stage->IsStartBattle.Value() || (host != nullptr && host->IsIngamaPause);
}

// Without a target the distance is 0, the same as standing on it.
float EnemyUnitBase::DistanceToTarget() const {
  const engine::GameObject* target = target_.Get();
  return target != nullptr ? engine::Vec3::Distance(target->transform()->position(), transform()->position()) : 0;
}

void EnemyUnitBase::Update() {
  // The return also skips the debuff timers, so poison and stun stand still while the battle is
  // paused.
  if (IsPaused() || IsDeath()) return;
  if (stats_.IsDead()) Dead();
  const float dt = engine::Time::deltaTime();
  engine::GameObject* target = target_.Get();
  if ((CurState == UnitState::DustDown || CurState == UnitState::Move) && target != nullptr) {
    const engine::Vec3 here = transform()->position();
    const engine::Vec3 there = target->transform()->position();
    // Mirrors the enemy towards its target: x is 1 with the target on the left and -1 otherwise.
    // The z scale is kept.
    transform()->SetLocalScale({there.x < here.x ? 1.0f : -1.0f, 1, transform()->localScale().z});
    const InGameSystem* host = RootSystemOf<InGameSystem>();
    const float timeScale = host != nullptr ? host->InGameTimeScale : 1.0f;
    // Speed 2 at time scale 2 and a frame of 0.02 seconds moves 0.08. The knock-back below does
    // not use the time scale.
    transform()->Translate(Direction(here, there) * (Info.MoveSpeed * timeScale * dt));
  } else if (CurState == UnitState::KnockBack || CurState == UnitState::ResurrectionKnockBack) {
    KnockBackDelTime += dt;
    const float length = CurState == UnitState::KnockBack ? KnockBackTime : ResurrectionKnockBackTime;
    if (KnockBackDelTime >= length)
      ChangeState(UnitState::Move);
    else
      transform()->Translate(KnockBackDirection * (kKnockBackSpeed * dt));
  }
  // Comes after the movement, so an enemy killed by poison has still taken this frame's step.
  RunDebuffTimers(dt);
}

bool EnemyUnitBase::IsPlayerCollider(const engine::Collider2D* other) const {
  const engine::GameObject* target = target_.Get();
  // Only a collider on the target object itself matches; one on a child of it has another
  // transform.
  return other != nullptr && target != nullptr && other->transform() == target->transform();
}

void EnemyUnitBase::OnTriggerEnter2D(engine::Collider2D* other) {
  if (IsDeathWaitCheck || !IsPlayerCollider(other)) return;
  ChangeState(UnitState::Attack);
}

void EnemyUnitBase::Attack() {
  // Checked again here because the message can arrive after the battle was paused or the enemy was
  // killed.
  if (IsPaused() || IsDeath() || IsDeathWaitCheck) return;
  // The fraction is dropped: an attack of 12.9 hits for 12.
  HitPlayer(std::trunc(Info.AttackDamage));
}

void EnemyUnitBase::HpHeal(int32_t heal) {
  // The effect also plays at full health, since Heal refuses only the dead.
  if (stats_.Heal(heal)) view_->PlayHealEffect();
}

// ---- the player's side ----
// The battle passes these to the player's unit; without one attached, a swing hurts nobody and a
// throw launches nothing.

void EnemyUnitBase::HitPlayer(double damage) {
  InGameBattle* battle = battle_.Get();
  if (battle != nullptr) battle->PlayerDamage(damage, *this);
}

void EnemyUnitBase::ThrowAtPlayer() {
  InGameBattle* battle = battle_.Get();
  if (battle != nullptr) battle->EnemyThrow(*this);
}

// ---- hits ----

uint64_t EnemyUnitBase::NewBlast() {
  // One counter shared by all enemies, starting at 1, so two blasts never get the same number.
  static uint64_t blasts = 0;
  return ++blasts;
}

bool EnemyUnitBase::FirstHitOfBlast(uint64_t blast) {
  // Only the latest number is kept: hits from blasts 7, 7 and 8 count as first, repeat and first.
  if (lastBlast_ == blast) return false;
  lastBlast_ = blast;
  return true;
}

bool EnemyUnitBase::IsCritical() const {
  UserDataSystem* store = RootSystemOf<UserDataSystem>();
  if (store == nullptr) return false;
  const double percent = store->ActiveMode().InGamePlayerData().CriticalPercent;
  if (percent <= 1.0) return false;  // no roll drawn
  const float r = engine::Random::Range(0.0f, 100.0f);
  const StartWeaponSystem* run = RootSystemOf<StartWeaponSystem>();
  const double waveBuffs =
      run != nullptr
          ? static_cast<double>(run->GetWaveBuff(static_cast<int32_t>(Config::WeaponStatusType::WaveCriticalBuff))) +
                static_cast<double>(run->GetWaveBuff(static_cast<int32_t>(Config::WeaponStatusType::CriticalBuff)))
          : 0;
  // With 10 percent and buffs of 5 in total, a roll of 12 is critical.
  return EnemyStats::CriticalRoll(percent, waveBuffs, r);
}

bool EnemyUnitBase::IsChewValue() const {
  const InGameUnitSystem* units = RootSystemOf<InGameUnitSystem>();
  const int32_t percent = units != nullptr ? units->chew_appear_percent() : 0;
  const float r = engine::Random::Range(0.0f, 100.0f);
  // Without card or workshop systems the buffs are 1 and 0, so the threshold is just the appear
  // percent.
  return EnemyStats::ChewRoll(CardBuff(Config::WorkShopIdx::UpgradeMaterial, true), percent,
                              TrainingBuff(Config::WorkShopIdx::UpgradeMaterialChance, false), r);
}

void EnemyUnitBase::RunDebuffTimers(float dt) {
  const EnemyStats::DebuffStep step = stats_.RunDebuffTimers(dt);
  if (step.poisonTicked) {
    view_->ShowDamageNumber(step.poisonTick, false);
    if (step.killed) {
      // A poison kill stops the enemy as a hit kill does: no walking on, no touching, no swing.
      IsDeathWaitCheck = true;
      DieNow();
    }
  }
  if (step.poisonEnded) view_->SetTint(Tint::Default);
  // Cannot follow a kill in the same step: the timers stop at a killing poison tick before they
  // reach the stun, so the Death state is not overwritten.
  if (step.stunEnded) ChangeState(BeforeState);
}

void EnemyUnitBase::Damage(double damage, Status type, int32_t special, bool iscriticalcheck, float debufftime) {
  if (stats_.IsDead() || IsDeath() || IsDustDown() || !gameObject()->activeSelf()) return;
  // The flag is tested first, so a hit that cannot be critical draws no random number.
  const bool critical = iscriticalcheck && IsCritical();

  if (type == Status::Stun) {
    // A stun on a stunned enemy renews it; the enemy still goes back to what it did before the first.
    if (CurState != UnitState::Sturn) BeforeState = CurState;
    ChangeState(UnitState::Sturn);
  } else if (type == Status::Poison) {
    view_->SetTint(Tint::Poison);
  } else if (type == Status::Slow) {
    view_->SetTint(Tint::Slow);
  }
  const UnitSystem* units = type == Status::Slow ? RootSystemOf<UnitSystem>() : nullptr;
  // The meaning of special depends on the type: the percent for a slow, the health lost per tick
  // for a poison. The speed floor matters only to a slow, so it is 0 for the others.
  stats_.ApplyDebuff(type, special, debufftime, units != nullptr ? units->unit_speed_min() : 0.0f);

  // The knock-back roll is drawn only when the equipped cards give a multiplier above 1; the
  // training value is then the chance in percent.
  if (CardBuff(Config::WorkShopIdx::KnockbackChance, true) > 1.0 &&
      TrainingBuff(Config::WorkShopIdx::KnockbackChance, true) >= engine::Random::Range(0.0f, 100.0f))
    ChangeState(UnitState::KnockBack);

  double d = damage;
  if (critical) {
    UserDataSystem* store = RootSystemOf<UserDataSystem>();
    // Applied before the shield, so the shield has to absorb the raised damage.
    d = EnemyStats::CriticalHit(d, store != nullptr ? store->ActiveMode().InGamePlayerData().CriticalDamage : 100.0);
  }
  const int32_t shieldBefore = stats_.Shield;
  stats_.TakeHit(d);
  // No shield before or after: the badge is hidden already.
  if (shieldBefore > 0 || stats_.Shield > 0) view_->ShowShield();

  // Hits within the 0.2 seconds of a running flash do not restart it. A new life drops the step
  // that clears the flag, which is why Set clears it too.
  if (!IsDamageDirect) {
    IsDamageDirect = true;
    view_->Flash(true);
    AfterInThisLife(kFlashTime, [](EnemyUnitBase& unit) {
      unit.view_->Flash(false);
      unit.IsDamageDirect = false;
    });
  }
  view_->RefreshBars(true);
  if (IsBoss()) view_->ShowBossHp();
  if (stats_.IsDead()) {
    // Set before DieNow, so that touches and swings are refused from here on, even where DieNow
    // leaves the enemy waiting with a drop.
    IsDeathWaitCheck = true;
    DieNow();
  }
  view_->PlayHitEffect();
  // Shows the whole hit, including what the shield took: 30 damage against a shield of 20 shows 30
  // though only 10 health is lost.
  view_->ShowDamageNumber(d, critical);
}

// One tick outside the debuff timers. It goes straight to the health past the shield, and an enemy
// with 1 health or less is left alone.
void EnemyUnitBase::PoisonDamage(int32_t tick) {
  if (!stats_.PoisonHit(tick)) return;
  view_->ShowDamageNumber(tick, false);
  if (stats_.IsDead()) {
    // A poison kill stops the enemy as a hit kill does: no walking on, no touching, no swing.
    IsDeathWaitCheck = true;
    DieNow();
  }
}

void EnemyUnitBase::DieNow() {
  stats_.StopDebuffTimers();
  StageData* stage = RunStage();
  // Bosses are left out of the wave's death count, but the material roll below is made for them
  // too.
  if (stage != nullptr && EnemyType != kTypeBoss)
    stage->WaveDeathCountProerty.SetValue(stage->WaveDeathCountProerty.Value() + 1);
  if (stage != nullptr && IsChewValue())
    stage->InGameBoneRewardProperty.SetValue(stage->InGameBoneRewardProperty.Value() + 1);
  const bool drops = view_->CarriesDrop();
  if (drops) view_->ShowDropOnGround();
  view_->RefreshBars(false);
  if (IsBoss()) view_->HideBossBar();
  ChangeState(UnitState::Death);
  if (EnemyType == kTypeBoss && stage != nullptr) {
    UserDataSystem* store = RootSystemOf<UserDataSystem>();
    const int32_t n = stage->StartWaveStageIdx;
    // The record is both the test and the mark: a stage's first boss kill adds it, so later kills
    // there pay no gems. The save follows the reward so that both are stored together.
    if (store != nullptr && store->GetRecordCount(Config::RecordCountKeys::FirstClearBoss, n) == 0) {
      store->AddRecordCount(Config::RecordCountKeys::FirstClearBoss, 1, n);
      const Define* define = CoreRows::Constants();
      stage->BossClearRewardGem += define != nullptr ? define->GetValue("boss_gem") : 0;
      store->Save(false);
    }
  }
  if (drops) {
    // Set directly and not through ChangeState, so no new clip is started over the death clip.
    CurState = UnitState::DeathWeaponWait;
    view_->PlayDropSound();
  }
}

void EnemyUnitBase::Dead() {
  // Both the Dead message and Update can lead here; the flag lets the rest run once per life, and
  // Set clears it.
  if (deadDone_) return;
  deadDone_ = true;
  view_->HideBadge();
  if (InGameBattle* battle = battle_.Get()) battle->DissableEnemy(this);
  view_->ShowBody(false);
  if (view_->CarriesDrop()) {
    // An enemy with a drop stays active, because WaveClearAction skips inactive ones and would not
    // hand over its weapon.
    ChangeState(UnitState::DeathWeaponWait);
    return;
  }
  // Five seconds of real time, whatever the game speed. If the pool uses the enemy again before
  // that, the life number has changed and the new life is not switched off.
  AfterInThisLife(
      kHideAfterDeath,
      [](EnemyUnitBase& unit) {
        unit.gameObject()->SetActive(false);
        unit.ChangeState(UnitState::Death);
      },
      true);
}

// Ends the life without any reward: no death is counted and a carried weapon is not handed over.
void EnemyUnitBase::ClearUnit() {
  ++life_;  // whatever this life had scheduled stays undone
  view_->HideWidgets();
  ChangeState(UnitState::Death);
  view_->ShowBody(false);
  gameObject()->SetActive(false);
}

void EnemyUnitBase::EnemyDeadWeaponGacha() {
  // Set puts -1 here, which stands for no weapon carried.
  if (RewardWeaponIdx < 0) return;
  IBagScreens& bag = BattleServices::Get().Service<IBagScreens>();
  if (!bag.IsMergeInventoryLoaded()) return;
  bag.EnemyKillAddWeapon(RewardWeaponIdx, RewardWeaponLevel);
}

void EnemyUnitBase::WaveClearAction() {
  // The object is switched off below, so a second call stops here and the weapon is given only
  // once.
  if (!gameObject()->activeSelf()) return;
  EnemyDeadWeaponGacha();
  ++life_;
  gameObject()->SetActive(false);
  ChangeState(UnitState::Death);
}

}  // namespace Quorvane
