/*
 * Turns the enemy component's state into what the player sees. The view holds no battle numbers:
 * each call reads the component's fields (type, health, shield, template parts) at that moment and
 * passes them to sprites, the animator, floating widgets or effects. NewLife clears what the
 * previous life left on the sprites, so it belongs before any tint, flash or drop of the new one.
 * PrepareBars and PlayStateClip branch on EnemyType, which must be set before them. Small bars and
 * the shield badge load through callbacks and stay on the component for reuse, while the boss bar
 * is fetched from the bag screen at each use.
 */
#include "battle/EnemyView.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "battle/BattleServices.h"
#include "battle/BossHpProgress.h"
#include "battle/IBagScreens.h"
#include "battle/InGameEnemyHpProgress.h"
#include "battle/InGameHpProgressMiddle.h"
#include "battle/InGamePlayerBuffValue.h"
#include "core/Config.h"
#include "core/EffectSystem.h"
#include "core/QvUtility.h"
#include "core/RootSystemOf.h"
#include "core/SoundPlayer.h"
#include "core/UISystem.h"
#include "core/effects/DamageTextEffect.h"
#include "core/effects/PlainEffectTypes.h"
#include "data/tables/WeaponInfoData.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace Quorvane {
namespace {

using UnitState = EnemyUnitBase::UnitState;

constexpr float kFlashAlpha = 0.7f;
constexpr float kEffectLife = 1.0f;

// The shortest decimal form of a damage number: "12", "12.5".
std::string DamageText(double value) {
  // Whole numbers, nearly every hit, skip the printf-style conversion: a bomb on a crowd writes hundreds.
  if (std::abs(value) < 1e15 && value == std::trunc(value) && !(value == 0 && std::signbit(value)))
    return fmt::format_int(static_cast<int64_t>(value)).str();
  // to_string writes six decimals, so 12.5 arrives as "12.500000" and the loop cuts it back to
  // "12.5".
  std::string text = std::to_string(value);
  // Without a point there is no fraction to trim, and zeros at the end would belong to the number
  // itself.
  if (text.find('.') != std::string::npos) {
    while (!text.empty() && text.back() == '0') text.pop_back();
    // A fraction too small for six decimals loses all its digits: 12.0000001 becomes "12.000000",
    // then "12.", and here "12".
    if (!text.empty() && text.back() == '.') text.pop_back();
  }
  return text;
}

BossHpProgress* BossBar() { return BattleServices::Get().Service<IBagScreens>().BossHpProgress(); }

}  // namespace

void EnemyView::PrepareFlashOverlays() {
  for (const auto& ref : unit_.SolidSpriteList) {
    if (engine::SpriteRenderer* overlay = ref.Get()) {
      overlay->material().SetFloat("_SelfIllum", 1);
      overlay->material().SetColor("_Color", engine::Color{1, 1, 1, 0});
    }
  }
}

// Writes the material directly instead of through SetTint, which skips the work when the
// remembered tint matches and does nothing without a Config.
void EnemyView::NewLife() {
  slowTint_ = false;
  const Config* config = Config::Instance();
  for (const auto& ref : unit_.UnitSpriteList) {
    if (engine::SpriteRenderer* r = ref.Get())
      r->material() = config != nullptr ? config->DefaultMat : engine::Material{};
  }
  // Unknown equals no tint that SetTint is asked for in normal use, so without a Config here the
  // next successful SetTint still writes its material.
  tint_ = config != nullptr ? Tint::Default : Tint::Unknown;
  // The previous life may have ended in mid-flash, and its delayed flash end does nothing once a
  // new life has begun, so the overlays are cleared here.
  for (const auto& ref : unit_.SolidSpriteList) {
    if (engine::SpriteRenderer* overlay = ref.Get()) {
      overlay->material().SetColor("_Color", engine::Color{1, 1, 1, 0});
      QvUtility::SetActiveCheck(overlay->gameObject(), false);
    }
  }
  if (InGamePlayerBuffValue* badge = unit_.InGameProtectedBuff.Get()) {
    badge->Show();
    badge->SetValueText(InGamePlayerBuffValue::Type::shiled, 0);
  }
  PlayAnim("Idle");
  // This also resets the drop: CarriesDrop answers from this object's active flag.
  if (unit_.WeaponImg.Get() != nullptr) QvUtility::SetActiveCheck(unit_.WeaponImg->gameObject(), false);
  QvUtility::SetActiveCheck(unit_.BodyObj, true);
  QvUtility::SetActiveCheck(unit_.WeaponObj, false);
}

void EnemyView::SetAttackSpeed(float speed) {
  if (unit_.Anim.Get() != nullptr) unit_.Anim->SetFloat("AttackSpeed", speed);
}

// A clip the template's animator lacks is skipped and the current one plays on. The animator's
// speed is left alone, so after HoldClip it stays 0 until PlayStateClip raises it.
void EnemyView::PlayAnim(const char* clip) {
  engine::Animator* anim = unit_.Anim.Get();
  if (anim != nullptr && anim->HasState(clip)) anim->Play(clip);
}

void EnemyView::PlayStateClip(UnitState state) {
  // A state's own clip plays at full speed. Only underground is the animator held still (a burrower keeps
  // its surfacing clip at its first frame): a burrower pushed out of the ground by a knock-back walks on,
  // and killed there it must still finish its death clip, or it would never leave its wave.
  const char* clip = nullptr;
  switch (state) {
    case UnitState::Attack:
      clip = unit_.EnemyType == EnemyUnitBase::kTypeThrow ? "Atk_Throw" : "Atk";
      break;
    case UnitState::Move:
      clip = "Move";
      break;
    case UnitState::Death:
      clip = unit_.EnemyType == EnemyUnitBase::kTypeBoss ? "Death_Boss" : "Death";
      break;
    case UnitState::Idle:
      clip = "Idle";
      break;
    case UnitState::DustShow:
      clip = "DustShow";
      break;
    case UnitState::Sturn:
      clip = "Stun";
      break;
    case UnitState::KnockBack:
    case UnitState::ResurrectionKnockBack:
    case UnitState::DeathWeaponWait:
    case UnitState::DustDown:
      // Returns before the speed is touched, so entering DustDown does not release a clip that
      // HoldClip has frozen.
      return;
  }
  PlayAnim(clip);
  if (unit_.Anim.Get() != nullptr) unit_.Anim->speed = 1;
}

void EnemyView::HoldClip(const char* clip) {
  engine::Animator* anim = unit_.Anim.Get();
  // Checked before the speed changes: a missing clip must not freeze whatever is playing now.
  if (anim == nullptr || !anim->HasState(clip)) return;
  anim->Play(clip);
  anim->speed = 0;
}

// ---- bars and badge ----

void EnemyView::PrepareBars(int32_t enemyRow) {
  // The three kinds exclude each other: type 4 uses the shared boss bar, type 11 the mid-boss bar,
  // and every other type the ordinary small bar.
  if (unit_.EnemyType == EnemyUnitBase::kTypeBoss) {
    if (BossHpProgress* bar = BossBar()) {
      bar->gameObject()->SetActive(true);
      bar->StartBossHp(static_cast<int32_t>(unit_.Info.StartHp), enemyRow);
    } else {
      engine::Log::Warning("EnemyUnitBase: the bag screen has no boss bar; boss {} fights without one", unit_.EnemyIdx);
    }
  } else if (unit_.EnemyType == EnemyUnitBase::kTypeMiddleBoss) {
    PrepareBar(&EnemyUnitBase::InGameMiddleHpProgress, &EnemyView::middleLoading_);
  } else {
    PrepareBar(&EnemyUnitBase::InGameHpProgress, &EnemyView::hpLoading_);
  }
}

// One body serves both small bars: the member pointers choose the component's field to fill and
// the loading flag that guards it.
template <class Bar>
void EnemyView::PrepareBar(engine::Ref<Bar> EnemyUnitBase::*bar, bool EnemyView::*loading) {
  if (Bar* existing = (unit_.*bar).Get()) {
    // A bar kept from an earlier life is hidden and given the new health; it appears only when
    // RefreshBars is called with true.
    existing->Hide();
    existing->SetHpText(unit_.Info.Hp, unit_.Info.StartHp);
    existing->Init(unit_.HpProgressTr.Get());
    return;
  }
  UISystem* ui = RootSystemOf<UISystem>();
  // A second request while the first load is still running would create a second widget for the
  // same enemy.
  if (ui == nullptr || this->*loading) return;
  this->*loading = true;
  // The view lives as long as its enemy: the enemy's handle says whether both are still there.
  ui->LoadFloatingUI<Bar>(
      [self = engine::Ref<EnemyUnitBase>(&unit_), view = this, bar, loading](Bar* loaded) {
        EnemyUnitBase* unit = self.Get();
        // Must come before any use of view: the component owns the view, so an expired handle
        // means the view pointer dangles too.
        if (unit == nullptr || loaded == nullptr) return;
        view->*loading = false;
        unit->*bar = loaded;
        loaded->Init(unit->HpProgressTr.Get());
        // Health is read when the widget arrives, not when it was requested, so hits taken during
        // the load are already counted.
        loaded->SetHpText(unit->Info.Hp, unit->Info.StartHp);
        loaded->Hide();
      },
      false, 1.0f);
}

// A bar that has not loaded is passed over. The boss bar is not touched here; ShowBossHp updates
// that one.
void EnemyView::RefreshBars(bool show) {
  auto refresh = [&](InGameHpProgressBase* bar) {
    if (bar == nullptr) return;
    if (!show) {
      bar->Hide();
      return;
    }
    // Show runs only for a bar that is hidden or inactive, while the text is renewed on every
    // call.
    if (bar->isHide || !bar->gameObject()->activeSelf()) bar->Show();
    bar->SetHpText(unit_.Info.Hp, unit_.Info.StartHp);
  };
  refresh(unit_.InGameHpProgress.Get());
  refresh(unit_.InGameMiddleHpProgress.Get());
}

void EnemyView::ShowBossHp() {
  if (BossHpProgress* bar = BossBar()) {
    bar->gameObject()->SetActive(true);
    bar->SetHpText(static_cast<int32_t>(unit_.Info.Hp), static_cast<int32_t>(unit_.Info.StartHp));
  }
}

void EnemyView::HideBossBar() {
  if (BossHpProgress* bar = BossBar()) bar->gameObject()->SetActive(false);
}

void EnemyView::PrepareShieldWidget() {
  if (unit_.InGameProtectedBuff.Get() != nullptr) {
    ShowShield();
    return;
  }
  UISystem* ui = RootSystemOf<UISystem>();
  if (ui == nullptr || shieldLoading_) return;
  shieldLoading_ = true;
  ui->LoadFloatingUI<InGamePlayerBuffValue>(
      [self = engine::Ref<EnemyUnitBase>(&unit_), view = this](InGamePlayerBuffValue* badge) {
        EnemyUnitBase* unit = self.Get();
        if (unit == nullptr || badge == nullptr) return;
        view->shieldLoading_ = false;
        // Stored before ShowShield, which finds the badge through this field. The shield value
        // shown is therefore the one held at load time.
        unit->InGameProtectedBuff = badge;
        badge->Init(unit->ShiledRoot.Get());
        badge->StartInit();
        view->ShowShield();
      },
      false, 1.0f);
}

void EnemyView::ShowShield() {
  if (InGamePlayerBuffValue* badge = unit_.InGameProtectedBuff.Get())
    badge->SetValueText(InGamePlayerBuffValue::Type::shiled, unit_.CurProtectedShiled);
}

void EnemyView::HideBadge() {
  if (InGamePlayerBuffValue* badge = unit_.InGameProtectedBuff.Get()) badge->Hide();
}

void EnemyView::HideWidgets() {
  HideBadge();
  RefreshBars(false);
}

// ---- hits ----

void EnemyView::SetTint(Tint tint) {
  const Config* config = Config::Instance();
  // Leaves slowTint_ and tint_ as they were, so the record still matches what the sprites carry.
  if (config == nullptr) return;
  // The poison tint does not cover the slow tint; the normal material clears both.
  if (tint == Tint::Poison && slowTint_) return;
  // Slow then Poison stays Slow, Poison then Slow becomes Slow, and Default drops the mark so that
  // a later Poison shows again.
  slowTint_ = tint == Tint::Slow;
  if (tint == tint_) return;
  tint_ = tint;
  const engine::Material& material = tint == Tint::Slow     ? config->SlowColdMat
                                     : tint == Tint::Poison ? config->PoisonMat
                                                            : config->DefaultMat;
  for (const auto& ref : unit_.UnitSpriteList) {
    if (engine::SpriteRenderer* r = ref.Get()) r->material() = material;
  }
}

void EnemyView::Flash(bool on) {
  for (const auto& ref : unit_.SolidSpriteList) {
    if (engine::SpriteRenderer* overlay = ref.Get()) {
      QvUtility::SetActiveCheck(overlay->gameObject(), on);
      overlay->material().SetColor("_Color", engine::Color{1, 1, 1, on ? kFlashAlpha : 0.0f});
    }
  }
}

void EnemyView::PlayHitEffect() {
  if (EffectSystem* effects = RootSystemOf<EffectSystem>()) {
    effects->MultiPlay<EnemyHitEffect>(unit_.transform()->position(), [this](EnemyHitEffect* e) {
      e->SetAutoRemove(true, kEffectLife);
      // Parented to the enemy, so the effect moves along with it for its one second.
      e->gameObject()->SetParent(unit_.gameObject());
    });
  }
}

void EnemyView::PlayHealEffect() {
  if (EffectSystem* effects = RootSystemOf<EffectSystem>()) {
    effects->MultiPlay<HealEffect>(unit_.transform()->position(), [this](HealEffect* e) {
      e->SetAutoRemove(true, kEffectLife);
      e->gameObject()->SetParent(unit_.gameObject());
    });
  }
}

void EnemyView::ShowDamageNumber(double value, bool critical) {
  EffectSystem* effects = RootSystemOf<EffectSystem>();
  if (effects == nullptr) return;
  // Templates without a damage anchor show the number at the enemy's own position. Unlike the hit
  // effect, the number is not parented and does not follow the enemy.
  const engine::Vec3 at = unit_.DamageTr.Get() != nullptr ? unit_.DamageTr->position() : unit_.transform()->position();
  const std::string text = DamageText(value);
  // The text is captured by value, so the callback does not depend on this function's locals.
  effects->MultiPlay<DamageTextEffect>(at, [text, critical](DamageTextEffect* e) {
    e->SetAutoRemove(true, kEffectLife);
    e->SetText(text, critical ? DamageTextEffect::DamageState::Critical : DamageTextEffect::DamageState::Damage, false);
  });
}

// ---- the drop ----

void EnemyView::ShowCarriedDrop(const WeaponInfoData& weapon) {
  Config* config = Config::Instance();
  const engine::Sprite* sprite = config != nullptr ? config->GetInGameImg(weapon.ingame_img) : nullptr;
  if (unit_.WeaponImg.Get() != nullptr) {
    // Activated even when no sprite was found: this flag marks the enemy as carrying a drop,
    // whatever the picture.
    QvUtility::SetActiveCheck(unit_.WeaponImg->gameObject(), true);
    unit_.WeaponImg->sprite = sprite;
  }
  if (unit_.RewardWeaponImg.Get() != nullptr) unit_.RewardWeaponImg->sprite = sprite;
  const char* colour = nullptr;
  switch (weapon.grade) {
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
    if (unit_.Particle_Item_1.Get() != nullptr) unit_.Particle_Item_1->startColor = config->GetImageColor(colour);
    // The second particle takes a colour key of its own: grade 2 gives "BgColor_Grade_Epic" for
    // the first and "BgColor_Grade_Epic_Alpha" for this one.
    if (unit_.Particle_Item_2.Get() != nullptr)
      unit_.Particle_Item_2->startColor = config->GetImageColor(std::string(colour) + "_Alpha");
  }
}

bool EnemyView::CarriesDrop() const {
  // activeSelf reads the object's own flag, so hiding a parent does not change the answer.
  return unit_.WeaponImg.Get() != nullptr && unit_.WeaponImg->gameObject()->activeSelf();
}

void EnemyView::ShowDropOnGround() { QvUtility::SetActiveCheck(unit_.WeaponObj, true); }

void EnemyView::PlayDropSound() {
  if (SoundPlayer* sound = SoundPlayer::Instance()) sound->PlaySound("effect_item_drop");
}

void EnemyView::ShowBody(bool shown) { QvUtility::SetActiveCheck(unit_.BodyObj, shown); }

}  // namespace Quorvane
