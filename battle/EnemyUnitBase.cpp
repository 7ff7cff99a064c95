#include "battle/EnemyUnitBase.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/BattleServices.h"
#include "battle/BossHpProgress.h"
#include "battle/CardSystem.h"
#include "battle/IBagScreens.h"
#include "battle/InGameBattle.h"
#include "battle/InGameEnemyHpProgress.h"
#include "battle/InGameHpProgressMiddle.h"
#include "battle/InGamePlayerBuffValue.h"
#include "battle/InGameSystem.h"
#include "battle/InGameUnitSystem.h"
#include "battle/RootSystemOf.h"
#include "battle/StartBuffSystem.h"
#include "battle/StartWeaponSystem.h"
#include "battle/UnitSystem.h"
#include "battle/WorkshopSystem.h"
#include "core/Config.h"
#include "core/Define.h"
#include "core/EffectSystem.h"
#include "core/GameRoot.h"
#include "core/QvUtility.h"
#include "core/SoundPlayer.h"
#include "core/Tables.h"
#include "core/UISystem.h"
#include "core/effects/DamageTextEffect.h"
#include "core/effects/PlainEffectTypes.h"
#include "data/IUserDataMode.h"
#include "data/ProjectUtility.h"
#include "data/UserDataSystem.h"
#include "data/tables/EnemyInfo.h"
#include "data/tables/StageInfo.h"
#include "data/tables/WeaponInfo.h"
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

namespace Quorvane {
namespace {

using Status = ConfigEnums::WeaponStatusType;

constexpr float kMoveSwitchDelay = 0.5f;
constexpr float kAttackSpeedDelay = 1.0f;
constexpr float kFlashTime = 0.2f;
constexpr float kHideAfterDeath = 5.0f;
constexpr float kKnockBackSpeed = 10.0f;
constexpr float kNearlyZero = 0.00001f;

// Skill-card buff n of the equipped cards and training-room value n: as multipliers 1 when missing, else 0.
double CardBuff(int32_t n, bool multi) {
  const CardSystem* cards = RootSystemOf<CardSystem>();
  return cards != nullptr ? cards->GetCardbuff(n, multi, true) : (multi ? 1.0 : 0.0);
}
double TrainingBuff(int32_t n, bool multi) {
  const WorkshopSystem* workshop = RootSystemOf<WorkshopSystem>();
  return workshop != nullptr ? workshop->GetBuffValue(n, multi) : (multi ? 1.0 : 0.0);
}

const EnemyInfoData* EnemyRow(int32_t idx) {
  const Tables* tables = Tables::Instance();
  const EnemyInfo* enemies = tables != nullptr ? tables->GetTable<EnemyInfo>() : nullptr;
  return enemies != nullptr ? enemies->GetData(idx) : nullptr;
}

StageData* RunStage() {
  UserDataSystem* store = RootSystemOf<UserDataSystem>();
  return store != nullptr ? &store->ActiveMode().StageData() : nullptr;
}

// The unit vector from a to b; zero when they are closer than a hundred-thousandth.
engine::Vec3 Direction(engine::Vec3 from, engine::Vec3 to) {
  const engine::Vec3 d = to - from;
  const float length = d.Length();
  return length < kNearlyZero ? engine::Vec3{} : d * (1.0f / length);
}

// The shortest decimal form of a damage number: "12", "12.5".
std::string DamageText(double value) {
  // Whole numbers, nearly every hit, skip the printf-style conversion: a bomb on a crowd writes hundreds.
  if (std::abs(value) < 1e15 && value == std::trunc(value) && !(value == 0 && std::signbit(value)))
    return fmt::format_int(static_cast<int64_t>(value)).str();
  std::string text = std::to_string(value);
  if (text.find('.') != std::string::npos) {
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
  }
  return text;
}

// The step of AfterInThisLife: the root's own wait, then fn while the enemy is in the same life.
engine::Routine AfterInLife(engine::Ref<EnemyUnitBase> self, uint32_t life, float seconds, bool realtime,
                            void (*fn)(EnemyUnitBase&)) {
  co_await (realtime ? engine::WaitRealtime(seconds) : engine::Wait(seconds));
  EnemyUnitBase* unit = self.Get();
  if (unit != nullptr && unit->Life() == life) fn(*unit);
}

}  // namespace

void EnemyUnitBase::Bind(engine::Fields& f) {
  f("Anim", Anim)("BodyObj", BodyObj)("DamageTr", DamageTr)("HpProgressTr", HpProgressTr);
  f("RewardWeaponImg", RewardWeaponImg)("WeaponImg", WeaponImg)("WeaponObj", WeaponObj);
  f("SolidSpriteList", SolidSpriteList)("UnitSpriteList", UnitSpriteList)("ShiledRoot", ShiledRoot);
  f("Particle_Item_1", Particle_Item_1)("Particle_Item_2", Particle_Item_2);
  f("KnockBackTime", KnockBackTime)("ResurrectionKnockBackTime", ResurrectionKnockBackTime);
}

void EnemyUnitBase::Awake() {
  // The flash overlays: each its own copy of the flash material, white and see-through until a hit.
  for (const auto& ref : SolidSpriteList) {
    if (engine::SpriteRenderer* overlay = ref.Get()) {
      overlay->material().SetFloat("_SelfIllum", 1);
      overlay->material().SetColor("_Color", engine::Color{1, 1, 1, 0});
    }
  }
  OnMessage("Attack", [this](const engine::MessageArg&) { Attack(); });
  OnMessage("Dead", [this](const engine::MessageArg&) { Dead(); });
}

// ---- the numbers ----

int32_t EnemyUnitBase::WaveFactor(int32_t wave) {
  const int a = static_cast<int>(static_cast<float>(wave + 3) * 0.5f);
  const int b = static_cast<int>(static_cast<float>(wave + 5) * 0.5f);
  const float sum =
      static_cast<float>(QvUtility::FibonacciDynamic(a)) + static_cast<float>(QvUtility::FibonacciDynamic(b));
  return static_cast<int32_t>(std::floor(sum)) + 100;
}

int32_t EnemyUnitBase::WrapProduct(int64_t a, int64_t b, int64_t c) {
  // Wrapped through unsigned arithmetic, which is defined for every value.
  const uint64_t product = static_cast<uint64_t>(a) * static_cast<uint64_t>(b) * static_cast<uint64_t>(c);
  return static_cast<int32_t>(static_cast<uint32_t>(product));
}

EnemyUnitBase::UnitInfo EnemyUnitBase::ComputeStats(const EnemyInfoData& row, const StatInput& in) {
  UnitInfo info;
  const int32_t f = WaveFactor(in.wave);
  const int32_t s = in.newestStage;
  info.StartHp = WrapProduct(static_cast<int64_t>(row.hp_value_stage) * s + 100, f, row.hp_value) / 10000.0;
  info.Hp = info.StartHp - ProjectUtility::CalcPercentGetValue(info.StartHp, static_cast<float>(in.hpDecrease));
  info.AttackDamage = WrapProduct(row.power_value, f, static_cast<int64_t>(row.power_value_stage) * s + 100) / 10000.0;
  info.AttackSpeed = static_cast<float>(row.attack_speed) / 100.0f;
  const float m = static_cast<float>(row.move_speed) / 100.0f;
  info.MoveSpeed = m - static_cast<float>(static_cast<double>(m) * in.moveDecrease / 100.0);
  info.HealRange = static_cast<float>(row.atk_range_factor) / 100.0f;
  if (in.runWaveCount <= 10) {
    info.Hp *= in.shortWave;
    info.AttackDamage *= in.shortWave;
  }
  return info;
}

double EnemyUnitBase::CriticalHit(double damage, double criticalDamage) {
  return std::nearbyint(damage * criticalDamage / 100.0);  // the default rounding mode: halves to even
}

double EnemyUnitBase::ShieldAbsorb(double damage, int32_t& shield) {
  if (damage <= shield) {
    shield = static_cast<int32_t>(shield - damage);
    return 0;
  }
  const double loss = damage - shield;
  shield = 0;
  return loss;
}

float EnemyUnitBase::SlowedSpeed(float speed, int32_t percent, float floor) {
  const float slowed = speed - speed * static_cast<float>(percent) / 100.0f;
  return std::max(slowed, floor);
}

float EnemyUnitBase::DropChance(int32_t order, int32_t waveUnits, int32_t waveItems) {
  return static_cast<float>(order) / static_cast<float>(waveUnits - waveItems);
}

// ---- a life ----

engine::GameObject* EnemyUnitBase::Target() const { return target_.Get(); }
InGameBattle* EnemyUnitBase::Battle() const { return battle_.Get(); }

void EnemyUnitBase::AfterInThisLife(float seconds, void (*fn)(EnemyUnitBase&), bool realtime) {
  GameRoot* root = GameRoot::GetInstance();
  if (root == nullptr || fn == nullptr) return;
  root->StartRoutine(AfterInLife(engine::Ref<EnemyUnitBase>(this), life_, seconds, realtime, fn));
}

void EnemyUnitBase::Set(int32_t enemyidx, engine::GameObject* target, int32_t order) {
  ++life_;
  deadDone_ = false;
  slowTint_ = false;
  IsDamageDirect = false;
  const Config* config = Config::Instance();
  for (const auto& ref : UnitSpriteList) {
    if (engine::SpriteRenderer* r = ref.Get())
      r->material() = config != nullptr ? config->DefaultMat : engine::Material{};
  }
  tint_ = config != nullptr ? Tint::Default : Tint::Unknown;
  for (const auto& ref : SolidSpriteList) {
    if (engine::SpriteRenderer* overlay = ref.Get()) {
      overlay->material().SetColor("_Color", engine::Color{1, 1, 1, 0});
      QvUtility::SetActiveCheck(overlay->gameObject(), false);
    }
  }
  target_ = target;
  EnemyIdx = enemyidx;
  UnitCountOrder = order;
  if (InGamePlayerBuffValue* badge = InGameProtectedBuff.Get()) {
    badge->Show();
    badge->SetValueText(InGamePlayerBuffValue::Type::shiled, 0);
  }
  if (battle_.Get() == nullptr) battle_ = gameObject()->GetComponentInParent<InGameBattle>();

  PlayAnim("Idle");
  RewardWeaponIdx = -1;
  RewardWeaponLevel = -1;
  if (WeaponImg.Get() != nullptr) QvUtility::SetActiveCheck(WeaponImg->gameObject(), false);
  QvUtility::SetActiveCheck(BodyObj, true);
  QvUtility::SetActiveCheck(WeaponObj, false);
  IsDeathWaitCheck = false;
  // A new life starts with no debuff: a slow or poison of an earlier life neither tints nor cuts this one.
  debuffs_.clear();

  const EnemyInfoData* row = EnemyRow(enemyidx);
  if (row == nullptr) {
    engine::Log::Error("EnemyUnitBase: enemy {} has no EnemyInfo row; it keeps no stats", enemyidx);
    return;
  }
  if (row->type != kTypeNoAutoMove) {
    AfterInThisLife(kMoveSwitchDelay, [](EnemyUnitBase& unit) { unit.ChangeState(UnitState::Move); });
  }

  EnemyType = row->type;
  StatInput in;
  if (StageData* stage = RunStage()) {
    in.wave = stage->WaveIdxProperty.Value();
    in.newestStage = stage->StageIdx;
    const Tables* tables = Tables::Instance();
    const StageInfo* stages = tables != nullptr ? tables->GetTable<StageInfo>() : nullptr;
    const StageInfoData* stageRow = stages != nullptr ? stages->GetData(stage->StartWaveStageIdx) : nullptr;
    in.runWaveCount = stageRow != nullptr ? stageRow->wave_count : 0;
  }
  if (const StartBuffSystem* buffs = RootSystemOf<StartBuffSystem>()) {
    in.hpDecrease = buffs->CurStartGetBuff(2);
    in.moveDecrease = buffs->CurStartGetBuff(1);
  }
  if (const UnitSystem* units = RootSystemOf<UnitSystem>()) in.shortWave = units->difficult_shortwave();
  Info = ComputeStats(*row, in);
  AfterInThisLife(kAttackSpeedDelay, [](EnemyUnitBase& unit) {
    if (unit.Anim.Get() != nullptr) unit.Anim->SetFloat("AttackSpeed", unit.Info.AttackSpeed);
  });
  if (EnemyType == kTypeBoss) {
    BossHpProgress* bar = BattleServices::Get().Service<IBagScreens>().BossHpProgress();
    if (bar != nullptr) {
      bar->gameObject()->SetActive(true);
      bar->StartBossHp(static_cast<int32_t>(Info.StartHp), row->enemy_idx);
    } else {
      engine::Log::Warning("EnemyUnitBase: the bag screen has no boss bar; boss {} fights without one", enemyidx);
    }
  } else if (EnemyType == kTypeMiddleBoss) {
    PrepareBar(&EnemyUnitBase::InGameMiddleHpProgress, &EnemyUnitBase::middleLoading_);
  } else {
    PrepareBar(&EnemyUnitBase::InGameHpProgress, &EnemyUnitBase::hpLoading_);
  }
  GetWeaponReward();
  CurProtectedShiled = std::max(row->protect_value, 0);
  PrepareShieldWidget();
}

template <class Bar>
void EnemyUnitBase::PrepareBar(engine::Ref<Bar> EnemyUnitBase::*bar, bool EnemyUnitBase::*loading) {
  if (Bar* existing = (this->*bar).Get()) {
    existing->Hide();
    existing->SetHpText(Info.Hp, Info.StartHp);
    existing->Init(HpProgressTr.Get());
    return;
  }
  UISystem* ui = RootSystemOf<UISystem>();
  if (ui == nullptr || this->*loading) return;
  this->*loading = true;
  ui->LoadFloatingUI<Bar>(
      [self = engine::Ref<EnemyUnitBase>(this), bar, loading](Bar* loaded) {
        EnemyUnitBase* unit = self.Get();
        if (unit == nullptr || loaded == nullptr) return;
        unit->*loading = false;
        unit->*bar = loaded;
        loaded->Init(unit->HpProgressTr.Get());
        loaded->SetHpText(unit->Info.Hp, unit->Info.StartHp);
        loaded->Hide();
      },
      false, 1.0f);
}

void EnemyUnitBase::PrepareShieldWidget() {
  if (InGameProtectedBuff.Get() != nullptr) {
    ShowShield();
    return;
  }
  UISystem* ui = RootSystemOf<UISystem>();
  if (ui == nullptr || shieldLoading_) return;
  shieldLoading_ = true;
  ui->LoadFloatingUI<InGamePlayerBuffValue>(
      [self = engine::Ref<EnemyUnitBase>(this)](InGamePlayerBuffValue* badge) {
        EnemyUnitBase* unit = self.Get();
        if (unit == nullptr || badge == nullptr) return;
        unit->shieldLoading_ = false;
        unit->InGameProtectedBuff = badge;
        badge->Init(unit->ShiledRoot.Get());
        badge->StartInit();
        unit->ShowShield();
      },
      false, 1.0f);
}

void EnemyUnitBase::ShowShield() {
  if (InGamePlayerBuffValue* badge = InGameProtectedBuff.Get())
    badge->SetValueText(InGamePlayerBuffValue::Type::shiled, CurProtectedShiled);
}

void EnemyUnitBase::RefreshBars(bool show) {
  auto refresh = [&](InGameHpProgressBase* bar) {
    if (bar == nullptr) return;
    if (!show) {
      bar->Hide();
      return;
    }
    if (bar->isHide || !bar->gameObject()->activeSelf()) bar->Show();
    bar->SetHpText(Info.Hp, Info.StartHp);
  };
  refresh(InGameHpProgress.Get());
  refresh(InGameMiddleHpProgress.Get());
}

void EnemyUnitBase::HideWidgets() {
  if (InGamePlayerBuffValue* badge = InGameProtectedBuff.Get()) badge->Hide();
  RefreshBars(false);
}

void EnemyUnitBase::GetWeaponReward() {
  const StageData* stage = RunStage();
  const InGameUnitSystem* units = RootSystemOf<InGameUnitSystem>();
  InGameBattle* battle = battle_.Get();
  if (stage == nullptr || units == nullptr || battle == nullptr) return;
  const float r = engine::Random::Range(0.0f, 1.0f);
  if (DropChance(UnitCountOrder, stage->WaveStartUnitCount, units->wave_item_count()) < r) return;
  if (battle->WaveItemCount <= 0) return;
  --battle->WaveItemCount;
  if (!BattleServices::Get().Service<IBagScreens>().IsMergeInventoryLoaded()) return;
  int32_t idx = -1;
  int32_t level = -1;
  if (!ProjectUtility::GetGachaWeaponIdx(idx, level)) return;
  RewardWeaponIdx = idx;
  RewardWeaponLevel = level;
  const Tables* tables = Tables::Instance();
  const WeaponInfo* weapons = tables != nullptr ? tables->GetTable<WeaponInfo>() : nullptr;
  const WeaponInfoData* weapon = weapons != nullptr ? weapons->GetData({idx, level}) : nullptr;
  if (weapon == nullptr) return;
  Config* config = Config::Instance();
  const engine::Sprite* sprite = config != nullptr ? config->GetInGameImg(weapon->ingame_img) : nullptr;
  if (WeaponImg.Get() != nullptr) {
    QvUtility::SetActiveCheck(WeaponImg->gameObject(), true);
    WeaponImg->sprite = sprite;
  }
  if (RewardWeaponImg.Get() != nullptr) RewardWeaponImg->sprite = sprite;
  const char* colour = nullptr;
  switch (weapon->grade) {
    case 3:
      colour = "BgColor_Grade_Legendary";
      break;
    case 2:
      colour = "BgColor_Grade_Epic";
      break;
    case 1:
      colour = "BgColor_Grade_Rare";
      break;
    default:
      break;
  }
  if (colour != nullptr && config != nullptr) {
    if (Particle_Item_1.Get() != nullptr) Particle_Item_1->startColor = config->GetImageColor(colour);
    if (Particle_Item_2.Get() != nullptr)
      Particle_Item_2->startColor = config->GetImageColor(std::string(colour) + "_Alpha");
  }
}

bool EnemyUnitBase::CarriesDrop() const { return WeaponImg.Get() != nullptr && WeaponImg->gameObject()->activeSelf(); }

// ---- states and movement ----

void EnemyUnitBase::PlayAnim(const char* clip) {
  if (Anim.Get() != nullptr && Anim->HasState(clip)) Anim->Play(clip);
}

void EnemyUnitBase::ChangeState(UnitState state) {
  CurState = state;
  // A state's own clip plays at full speed. Only underground is the animator held still (a burrower keeps
  // its surfacing clip at its first frame): a burrower pushed out of the ground by a knock-back walks on,
  // and killed there it must still finish its death clip, or it would never leave its wave.
  auto play = [this](const char* clip) {
    PlayAnim(clip);
    if (Anim.Get() != nullptr) Anim->speed = 1;
  };
  switch (state) {
    case UnitState::Attack:
      play(EnemyType == kTypeThrow ? "Atk_Throw" : "Atk");
      break;
    case UnitState::Move:
      play("Move");
      break;
    case UnitState::Death:
      play(EnemyType == kTypeBoss ? "Death_Boss" : "Death");
      break;
    case UnitState::Idle:
      play("Idle");
      break;
    case UnitState::KnockBack:
    case UnitState::ResurrectionKnockBack: {
      const engine::GameObject* target = target_.Get();
      KnockBackDirection =
          target != nullptr ? Direction(target->transform()->position(), transform()->position()) : engine::Vec3{};
      KnockBackDelTime = 0;
      break;
    }
    case UnitState::DustShow:
      play("DustShow");
      break;
    case UnitState::Sturn:
      play("Stun");
      break;
    case UnitState::DeathWeaponWait:
    case UnitState::DustDown:
      break;
  }
}

bool EnemyUnitBase::IsPaused() const {
  const StageData* stage = RunStage();
  const InGameSystem* host = RootSystemOf<InGameSystem>();
  return stage == nullptr || !stage->IsStartBattle.Value() || (host != nullptr && host->IsIngamaPause);
}

float EnemyUnitBase::DistanceToTarget() const {
  const engine::GameObject* target = target_.Get();
  return target != nullptr ? engine::Vec3::Distance(target->transform()->position(), transform()->position()) : 0;
}

void EnemyUnitBase::Update() {
  if (IsPaused() || IsDeath()) return;
  if (Info.Hp <= 0) Dead();
  const float dt = engine::Time::deltaTime();
  engine::GameObject* target = target_.Get();
  if ((CurState == UnitState::DustDown || CurState == UnitState::Move) && target != nullptr) {
    const engine::Vec3 here = transform()->position();
    const engine::Vec3 there = target->transform()->position();
    transform()->SetLocalScale({there.x < here.x ? 1.0f : -1.0f, 1, transform()->localScale().z});
    const InGameSystem* host = RootSystemOf<InGameSystem>();
    const float timeScale = host != nullptr ? host->InGameTimeScale : 1.0f;
    transform()->Translate(Direction(here, there) * (Info.MoveSpeed * timeScale * dt));
  } else if (CurState == UnitState::KnockBack || CurState == UnitState::ResurrectionKnockBack) {
    KnockBackDelTime += dt;
    const float length = CurState == UnitState::KnockBack ? KnockBackTime : ResurrectionKnockBackTime;
    if (KnockBackDelTime >= length)
      ChangeState(UnitState::Move);
    else
      transform()->Translate(KnockBackDirection * (kKnockBackSpeed * dt));
  }
  RunDebuffTimers(dt);
}

bool EnemyUnitBase::IsPlayerCollider(const engine::Collider2D* other) const {
  const engine::GameObject* target = target_.Get();
  return other != nullptr && target != nullptr && other->transform() == target->transform();
}

void EnemyUnitBase::OnTriggerEnter2D(engine::Collider2D* other) {
  if (IsDeathWaitCheck || !IsPlayerCollider(other)) return;
  ChangeState(UnitState::Attack);
}

void EnemyUnitBase::Attack() {
  if (IsPaused() || IsDeath() || IsDeathWaitCheck) return;
  InGameBattle* battle = battle_.Get();
  if (battle != nullptr) battle->PlayerDamage(std::trunc(Info.AttackDamage), *this);
}

void EnemyUnitBase::HpHeal(int32_t heal) {
  if (Info.Hp <= 0) return;
  Info.Hp = std::min(Info.StartHp, Info.Hp + heal);
  if (EffectSystem* effects = RootSystemOf<EffectSystem>()) {
    effects->MultiPlay<HealEffect>(transform()->position(), [this](HealEffect* e) {
      e->SetAutoRemove(true, 1.0f);
      e->gameObject()->SetParent(gameObject());
    });
  }
}

// ---- hits ----

uint64_t EnemyUnitBase::NewBlast() {
  static uint64_t blasts = 0;
  return ++blasts;
}

bool EnemyUnitBase::FirstHitOfBlast(uint64_t blast) {
  if (lastBlast_ == blast) return false;
  lastBlast_ = blast;
  return true;
}

bool EnemyUnitBase::IsCritical() const {
  UserDataSystem* store = RootSystemOf<UserDataSystem>();
  if (store == nullptr) return false;
  const double percent = store->ActiveMode().InGamePlayerData().CriticalPercent;
  if (percent <= 1.0) return false;
  const float r = engine::Random::Range(0.0f, 100.0f);
  const StartWeaponSystem* run = RootSystemOf<StartWeaponSystem>();
  const double waveBuffs =
      run != nullptr ? static_cast<double>(run->GetWaveBuff(202)) + static_cast<double>(run->GetWaveBuff(102)) : 0;
  return percent + waveBuffs >= r;
}

bool EnemyUnitBase::IsChewValue() const {
  const InGameUnitSystem* units = RootSystemOf<InGameUnitSystem>();
  const int32_t percent = units != nullptr ? units->chew_appear_percent() : 0;
  const float r = engine::Random::Range(0.0f, 100.0f);
  const int64_t card = static_cast<int64_t>(CardBuff(19, true) * 100);
  const int64_t threshold = card * percent / 100 + static_cast<int64_t>(TrainingBuff(19, false));
  return r <= static_cast<float>(threshold);
}

void EnemyUnitBase::SetTint(Tint tint) {
  const Config* config = Config::Instance();
  if (config == nullptr) return;
  // The poison tint does not cover the slow tint; the normal material clears both.
  if (tint == Tint::Poison && slowTint_) return;
  slowTint_ = tint == Tint::Slow;
  if (tint == tint_) return;
  tint_ = tint;
  const engine::Material& material = tint == Tint::Slow     ? config->SlowColdMat
                                     : tint == Tint::Poison ? config->PoisonMat
                                                            : config->DefaultMat;
  for (const auto& ref : UnitSpriteList) {
    if (engine::SpriteRenderer* r = ref.Get()) r->material() = material;
  }
}

void EnemyUnitBase::ApplyDebuff(Status type, int32_t value, float time) {
  if (type != Status::Slow && type != Status::Poison && type != Status::Stun) return;
  const int32_t key = static_cast<int32_t>(type);
  auto [it, added] = debuffs_.try_emplace(key, EnemyDebuffData{key, value, time, 0});
  EnemyDebuffData& entry = it->second;
  const bool changed = added || entry.BuffValue != value;
  entry.Time = time;
  entry.BuffValue = value;
  // A slow cuts the speed once for each new percent; the same percent again changes nothing.
  if (type == Status::Slow && changed) {
    const UnitSystem* units = RootSystemOf<UnitSystem>();
    Info.MoveSpeed = SlowedSpeed(Info.MoveSpeed, value, units != nullptr ? units->unit_speed_min() : 0.0f);
  }
}

void EnemyUnitBase::RunDebuffTimers(float dt) {
  for (auto& [key, entry] : debuffs_) {
    if (entry.Time <= 0) continue;
    if (key == static_cast<int32_t>(Status::Stun)) {
      entry.Time -= dt;
      if (entry.Time <= 0) ChangeState(BeforeState);
    } else if (key == static_cast<int32_t>(Status::Poison)) {
      entry.Time -= dt;
      entry.DebuffDelTime += dt;
      if (entry.DebuffDelTime > 1.0f) {
        entry.DebuffDelTime = 0;
        entry.Time -= 1.0f;
        PoisonDamage(entry.BuffValue);
      }
      if (entry.Time <= 0) {
        entry.Time = -1;
        SetTint(Tint::Default);
      }
    }
    if (IsDeathWaitCheck) break;  // a poison kill stopped every timer
  }
}

void EnemyUnitBase::ShowDamageNumber(double value, bool critical) {
  EffectSystem* effects = RootSystemOf<EffectSystem>();
  if (effects == nullptr) return;
  const engine::Vec3 at = DamageTr.Get() != nullptr ? DamageTr->position() : transform()->position();
  const std::string text = DamageText(value);
  effects->MultiPlay<DamageTextEffect>(at, [text, critical](DamageTextEffect* e) {
    e->SetAutoRemove(true, 1.0f);
    e->SetText(text, critical ? DamageTextEffect::DamageState::Critical : DamageTextEffect::DamageState::Damage, false);
  });
}

void EnemyUnitBase::Damage(double damage, Status type, int32_t special, bool iscriticalcheck, float debufftime) {
  if (Info.Hp <= 0 || IsDeath() || IsDustDown() || !gameObject()->activeSelf()) return;
  const bool critical = iscriticalcheck && IsCritical();

  if (type == Status::Stun) {
    // A stun on a stunned enemy renews it; the enemy still goes back to what it did before the first.
    if (CurState != UnitState::Sturn) BeforeState = CurState;
    ChangeState(UnitState::Sturn);
  } else if (type == Status::Poison) {
    SetTint(Tint::Poison);
  } else if (type == Status::Slow) {
    SetTint(Tint::Slow);
  }
  ApplyDebuff(type, special, debufftime);

  if (CardBuff(8, true) > 1.0 && TrainingBuff(8, true) >= engine::Random::Range(0.0f, 100.0f))
    ChangeState(UnitState::KnockBack);

  double d = damage;
  if (critical) {
    UserDataSystem* store = RootSystemOf<UserDataSystem>();
    d = CriticalHit(d, store != nullptr ? store->ActiveMode().InGamePlayerData().CriticalDamage : 100.0);
  }
  const int32_t shieldBefore = CurProtectedShiled;
  Info.Hp -= ShieldAbsorb(d, CurProtectedShiled);
  // No shield before or after: the badge is hidden already.
  if (shieldBefore > 0 || CurProtectedShiled > 0) ShowShield();

  if (!IsDamageDirect) {
    IsDamageDirect = true;
    for (const auto& ref : SolidSpriteList) {
      if (engine::SpriteRenderer* overlay = ref.Get()) {
        QvUtility::SetActiveCheck(overlay->gameObject(), true);
        overlay->material().SetColor("_Color", engine::Color{1, 1, 1, 0.7f});
      }
    }
    AfterInThisLife(kFlashTime, [](EnemyUnitBase& unit) {
      for (const auto& ref : unit.SolidSpriteList) {
        if (engine::SpriteRenderer* overlay = ref.Get()) {
          QvUtility::SetActiveCheck(overlay->gameObject(), false);
          overlay->material().SetColor("_Color", engine::Color{1, 1, 1, 0});
        }
      }
      unit.IsDamageDirect = false;
    });
  }
  RefreshBars(true);
  if (EnemyType == kTypeBoss) {
    if (BossHpProgress* bar = BattleServices::Get().Service<IBagScreens>().BossHpProgress()) {
      bar->gameObject()->SetActive(true);
      bar->SetHpText(static_cast<int32_t>(Info.Hp), static_cast<int32_t>(Info.StartHp));
    }
  }
  if (Info.Hp <= 0) {
    IsDeathWaitCheck = true;
    DieNow();
  }
  if (EffectSystem* effects = RootSystemOf<EffectSystem>()) {
    effects->MultiPlay<EnemyHitEffect>(transform()->position(), [this](EnemyHitEffect* e) {
      e->SetAutoRemove(true, 1.0f);
      e->gameObject()->SetParent(gameObject());
    });
  }
  ShowDamageNumber(d, critical);
}

void EnemyUnitBase::PoisonDamage(int32_t tick) {
  if (Info.Hp <= 1.0) return;
  ShowDamageNumber(tick, false);
  Info.Hp -= tick;
  if (Info.Hp <= 0) {
    // A poison kill stops the enemy as a hit kill does: no walking on, no touching, no swing.
    IsDeathWaitCheck = true;
    DieNow();
  }
}

void EnemyUnitBase::DieNow() {
  for (auto& [key, entry] : debuffs_) entry.Time = -1;
  StageData* stage = RunStage();
  if (stage != nullptr && EnemyType != kTypeBoss)
    stage->WaveDeathCountProerty.SetValue(stage->WaveDeathCountProerty.Value() + 1);
  if (stage != nullptr && IsChewValue())
    stage->InGameBoneRewardProperty.SetValue(stage->InGameBoneRewardProperty.Value() + 1);
  const bool drops = CarriesDrop();
  if (drops) QvUtility::SetActiveCheck(WeaponObj, true);
  RefreshBars(false);
  if (EnemyType == kTypeBoss) {
    if (BossHpProgress* bar = BattleServices::Get().Service<IBagScreens>().BossHpProgress())
      bar->gameObject()->SetActive(false);
  }
  ChangeState(UnitState::Death);
  if (EnemyType == kTypeBoss && stage != nullptr) {
    UserDataSystem* store = RootSystemOf<UserDataSystem>();
    const int32_t n = stage->StartWaveStageIdx;
    if (store != nullptr && store->GetRecordCount(Config::RecordCountKeys::FirstClearBoss, n) == 0) {
      store->AddRecordCount(Config::RecordCountKeys::FirstClearBoss, 1, n);
      const Tables* tables = Tables::Instance();
      const Define* define = tables != nullptr ? tables->GetTable<Define>() : nullptr;
      stage->BossClearRewardGem += define != nullptr ? define->GetValue("boss_gem") : 0;
      store->Save(false);
    }
  }
  if (drops) {
    CurState = UnitState::DeathWeaponWait;
    if (SoundPlayer* sound = SoundPlayer::Instance()) sound->PlaySound("effect_item_drop");
  }
}

void EnemyUnitBase::Dead() {
  if (deadDone_) return;
  deadDone_ = true;
  if (InGamePlayerBuffValue* badge = InGameProtectedBuff.Get()) badge->Hide();
  if (InGameBattle* battle = battle_.Get()) battle->DissableEnemy(this);
  QvUtility::SetActiveCheck(BodyObj, false);
  if (CarriesDrop()) {
    ChangeState(UnitState::DeathWeaponWait);
    return;
  }
  AfterInThisLife(
      kHideAfterDeath,
      [](EnemyUnitBase& unit) {
        unit.gameObject()->SetActive(false);
        unit.ChangeState(UnitState::Death);
      },
      true);
}

void EnemyUnitBase::ClearUnit() {
  ++life_;  // whatever this life had scheduled stays undone
  HideWidgets();
  ChangeState(UnitState::Death);
  QvUtility::SetActiveCheck(BodyObj, false);
  gameObject()->SetActive(false);
}

void EnemyUnitBase::EnemyDeadWeaponGacha() {
  if (RewardWeaponIdx < 0) return;
  IBagScreens& bag = BattleServices::Get().Service<IBagScreens>();
  if (!bag.IsMergeInventoryLoaded()) return;
  bag.EnemyKillAddWeapon(RewardWeaponIdx, RewardWeaponLevel);
}

void EnemyUnitBase::WaveClearAction() {
  if (!gameObject()->activeSelf()) return;
  EnemyDeadWeaponGacha();
  ++life_;
  gameObject()->SetActive(false);
  ChangeState(UnitState::Death);
}

}  // namespace Quorvane
