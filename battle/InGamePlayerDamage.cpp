// The defensive half of the player unit: hits, heals, regeneration, death and revival.

#include <cmath>
#include <string>

#include "battle/BattleServices.h"
#include "battle/EnemyUnitBase.h"
#include "battle/IBagScreens.h"
#include "battle/InGameBattle.h"
#include "battle/InGamePlayer.h"
#include "battle/InGamePlayerMath.h"
#include "core/ConfigEnums.h"
#include "core/CoreRows.h"
#include "core/EffectSystem.h"
#include "core/GameRoot.h"
#include "core/Localize.h"
#include "core/LocalizeExtention.h"
#include "core/RootSystemOf.h"
#include "core/Tables.h"
#include "core/effects/DamageTextEffect.h"
#include "core/effects/LifeStealEffect.h"
#include "core/effects/LifeStealTextEffect.h"
#include "core/effects/MissTextEffect.h"
#include "core/effects/PlainEffectTypes.h"
#include "core/effects/ProtectEffect.h"
#include "core/presentation/TweenScriptComponent.h"
#include "data/DataServices.h"
#include "data/IRunBuffs.h"
#include "data/IUserDataMode.h"
#include "data/InGamePlayerData.h"
#include "data/ProjectUtility.h"
#include "data/UserDataSystem.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/random/Random.h"
#include "progression/ContentsOpenSystem.h"

namespace Quorvane {

namespace {

using Buff = ConfigEnums::WorkShopIdx;

// Lifetimes in seconds that the effects below are given through SetAutoRemove.
constexpr float kTextSeconds = 1.0f;
constexpr float kProtectSeconds = 1.0f;
constexpr float kRevivalEffectSeconds = 3.0f;
constexpr float kLifeStealSeconds = 1.0f;
constexpr float kLifeStealTextSeconds = 3.0f;

std::string TextOf(std::string_view key) { return LocalizeExtention::GetString(CoreRows::Texts(), key); }

// Cuts the fraction instead of rounding, so 12.9 is shown as 12.
std::string Whole(double value) { return std::to_string(static_cast<long long>(value)); }

void PlayProtect(engine::Vec3 position, engine::Transform* enemy) {
  EffectSystem* effects = RootSystemOf<EffectSystem>();
  if (effects == nullptr) return;
  // The enemy is kept as a Ref and resolved only when the effect's callback runs, so no raw
  // pointer is stored in the lambda.
  engine::Ref<engine::Transform> toward(enemy);
  effects->MultiPlay<ProtectEffect>(position, [toward](ProtectEffect* effect) {
    effect->SetAutoRemove(true, kProtectSeconds);
    effect->Init(toward.Get());
  });
}

}  // namespace

bool InGamePlayer::IsEvasion() const {
  // Values of 1 or less return before a random number is drawn. With 30, a draw of 30 or below
  // evades.
  if (Info == nullptr || Info->EvasionValue <= 1) return false;
  return InGamePlayerMath::Evades(Info->EvasionValue, engine::Random::Range(0.0f, 100.0f));
}

void InGamePlayer::HpHeal(int32_t value) {
  // A unit at 0 health takes no heal, so regeneration or a late life steal cannot bring it back
  // between death and the death decision.
  if (Info == nullptr || Info->CurHp.Value() <= 0) return;
  const double start = Info->StartHp.Value();
  const double healed = Info->CurHp.Value() + value;
  // Capped at the starting health: 90 of 100 healed by 25 ends at 100.
  Info->CurHp.SetValue(healed >= start ? start : healed);
}

// The order is armour, evasion, reflection by buffs, shield, health, then death. A hit of 50
// against armour 10 becomes 35; a shield of 20 takes its part and drops to 0, and 15 reaches
// health. Once health is 0 further hits return at the top, so a death is handled once per life.
void InGamePlayer::Damage(double damage, EnemyUnitBase* enemy) {
  if (Info == nullptr || Info->CurHp.Value() <= 0 || Info->IsInvincible) return;
  if (engine::GameObject* particle = HitParticleObj.Get()) {
    // Switched off first, so that an object still active from the last hit goes through a new
    // activation.
    particle->SetActive(false);
    particle->SetActive(true);
  }
  IRunBuffs& buffs = DataServices::Get().Service<IRunBuffs>();
  const double armour =
      buffs.TrainingValue(Buff::AbsoluteDefense, false) + buffs.CardBuff(Buff::AbsoluteDefense, false);
  double d = InGamePlayerMath::AfterArmour(damage, armour);
  bool evaded = false;
  if (Info->EvasionValue > 0 && IsEvasion()) {
    evaded = true;
    d = 0;
  }
  // Kept before the shield takes its part: the floating number is the hit after armour and
  // evasion, even when the shield absorbs all of it.
  const double shown = d;
  engine::Transform* enemyTr = enemy != nullptr ? enemy->transform() : nullptr;
  const double factor = buffs.TrainingValue(Buff::ReflectDamage, false) + buffs.CardBuff(Buff::ReflectDamage, false);
  // Works on the hit before the shield, so a shielded hit is reflected in full proportion: 35 with
  // a factor of 0.25 sends back 9. An evaded hit is 0 by now and sends nothing.
  if (const int32_t back = InGamePlayerMath::ReflectedByBuffs(d, factor); back > 0 && enemy != nullptr) {
    enemy->Damage(back, StatusType::Damage, 0, false, 0);
    PlayProtect(transform()->position(), enemyTr);
  }
  double rest = d;
  const double shield = Info->CurShiledValueProperty.Value();
  if (shield > 0) {
    if (Info->ReflectionValue > 0) {
      // Any share sends a hit, also one that truncates to 0: the attacker still flashes, shows its number
      // and rolls its critical and knock-back.
      if (const double back = InGamePlayerMath::ReflectedByShield(d, Info->ReflectionValue);
          back > 0 && enemy != nullptr) {
        enemy->Damage(InGamePlayerMath::ToInt(back), StatusType::Damage, 0, true, 0);
      }
      // Plays for a shielded unit with a reflection value on each hit, also when the attacker is
      // gone or the hit was evaded.
      PlayProtect(transform()->position(), enemyTr);
    }
    // Equality belongs to this branch: a shield of 35 against a hit of 35 ends at 0 and health
    // stays untouched.
    if (shield >= d) {
      Info->CurShiledValueProperty.SetValue(shield - d);
      rest = 0;
    } else {
      Info->CurShiledValueProperty.SetValue(0.0);
      rest = d - shield;
    }
  }
  if (rest > 0) ProjectUtility::Vibrate();
  Info->CurHp.SetValue(Info->CurHp.Value() - rest);
  // Nothing reached health, whether through evasion, armour or shield.
  if (rest == 0) {
    SetHead(kHeadSmile);
  } else if (!HitCol.IsRunning()) {
    SetHead(kHeadHit);
    // While the hit face is still showing, further hits neither prolong it nor restart the tweens;
    // quick hits share one reaction.
    HitCol = StartRoutine(HitCorutine());
    for (const auto& tween : TweenComponentList) {
      if (TweenScriptComponent* component = tween.Get()) component->Restart();
    }
  }
  if (EffectSystem* effects = RootSystemOf<EffectSystem>()) {
    const engine::Vec3 at = DamageRoot.Get() != nullptr ? DamageRoot.Get()->position() : transform()->position();
    // A shown value of 0 has two causes, and the flag tells them apart: an evaded hit reads as a
    // miss, one brought to 0 by armour as a block.
    if (shown == 0) {
      const std::string text = TextOf(evaded ? "str_ingame_miss" : "str_desc_block");
      effects->MultiPlay<MissTextEffect>(at, [text](MissTextEffect* effect) {
        effect->SetAutoRemove(true, kTextSeconds);
        effect->SetText(text);
      });
    } else {
      const std::string text = Whole(shown);
      effects->MultiPlay<DamageTextEffect>(at, [text](DamageTextEffect* effect) {
        effect->SetAutoRemove(true, kTextSeconds);
        effect->SetText(text, DamageTextEffect::DamageState::Damage, true);
      });
    }
  }
  if (Info->CurHp.Value() <= 0) {
    // An overkill leaves health negative, so it is set back to 0 before the bar is updated below.
    Info->CurHp.SetValue(0.0);
    PlayAnim("Death");
    // The callback outlives this call. The Ref covers a unit destroyed during the wait, and the
    // copied life number covers one that was set up again and must not be judged for its former
    // death.
    engine::Ref<InGamePlayer> self(this);
    const uint64_t life = life_;
    if (GameRoot* root = GameRoot::GetInstance()) {
      root->WaitTimeAndCallback(kDeathDecisionSeconds, [self, life] {
        InGamePlayer* player = self.Get();
        if (player != nullptr && player->life_ == life) player->DeathDecision();
      });
    }
  }
  ShowHp();
}

engine::Routine InGamePlayer::HitCorutine() {
  co_await engine::Wait(kHitFaceSeconds);
  // Releases the handle so that the next hit can show the hit face again.
  HitCol = {};
  SetHead(kHead);
}

void InGamePlayer::DeathDecision() {
  // Checked again because the decision comes 1.8 s after the death; a unit that has health by then
  // gets no screen.
  if (Info == nullptr || Info->CurHp.Value() > 0) return;
  UserDataSystem* store = RootSystemOf<UserDataSystem>();
  const ContentsOpenSystem* gates = RootSystemOf<ContentsOpenSystem>();
  const bool gateOpen = gates != nullptr && gates->ContentsOpenCheck(ContentsOpenSystem::ContentsOpenType::Revival);
  // The offer needs a revival count of 0. Without a user store the revival counts as used, and
  // without the gate system the gate counts as closed, so both fall through to the lost result.
  const bool revivalUsed = store == nullptr || store->ActiveMode().InGameData().RevivalCount != 0;
  IBagScreens& screens = BattleServices::Get().Service<IBagScreens>();
  if (!gateOpen || revivalUsed) {
    screens.OpenStageResult(false);
  } else {
    screens.OpenRevival();
  }
}

void InGamePlayer::PlayerRevival() {
  if (EffectSystem* effects = RootSystemOf<EffectSystem>()) {
    effects->MultiPlay<RevivalEffect>(
        transform()->position(), [](RevivalEffect* effect) { effect->SetAutoRemove(true, kRevivalEffectSeconds); });
  }
  engine::Ref<InGamePlayer> self(this);
  // Remembers the current life, so that the delayed step does nothing if the unit was set up again
  // within that second.
  const uint64_t life = life_;
  if (GameRoot* root = GameRoot::GetInstance()) {
    root->WaitTimeAndCallback(kRevivalSeconds, [self, life] {
      InGamePlayer* player = self.Get();
      if (player == nullptr || player->life_ != life) return;
      if (player->Info != nullptr) player->HpHeal(InGamePlayerMath::ToInt(player->Info->StartHp.Value()));
      player->Init();
    });
  }
}

void InGamePlayer::RegenTick(float dt) {
  // Time does not accumulate at night, but a part of a second gathered by day is kept.
  if (Info == nullptr || Info->SecondHpRegen <= 0 || IsNight()) return;
  healthregentime += dt;
  if (healthregentime < 1.0f) return;
  // Starts again from 0 without carrying the excess, so a call heals at most once. With frames of
  // 0.4 s the heal comes on every third frame, 1.2 s apart.
  healthregentime = 0;
  HpHeal(InGamePlayerMath::RegenAmount(Info->SecondHpRegen, Info->StartHp.Value()));
}

void InGamePlayer::LifeSteal(engine::Transform* target, double damage) {
  if (Info == nullptr || Info->LifeStealValue <= 0 || target == nullptr) return;
  // Fixed when the shot lands its call, not when the heal arrives: 10 percent of 45 gives 5.
  const double stolen = InGamePlayerMath::LifeStealAmount(Info->LifeStealValue, damage);
  EffectSystem* effects = RootSystemOf<EffectSystem>();
  // The heal travels with the effect, so without an effect system nothing is healed.
  if (effects == nullptr) return;
  engine::Ref<InGamePlayer> self(this);
  effects->MultiPlay<LifeStealEffect>(target->position(), [self, stolen](LifeStealEffect* effect) {
    effect->SetAutoRemove(true, kLifeStealSeconds);
    InGamePlayer* player = self.Get();
    if (player == nullptr) return;
    // The heal waits for the callback handed to the effect. The unit is resolved again there,
    // since it may have gone since the effect started.
    effect->Init(player->transform(), [self, stolen] {
      InGamePlayer* arrived = self.Get();
      if (arrived == nullptr) return;
      if (EffectSystem* fx = RootSystemOf<EffectSystem>()) {
        const engine::Vec3 at = arrived->DamageRoot.Get() != nullptr ? arrived->DamageRoot.Get()->position()
                                                                     : arrived->transform()->position();
        const std::string text = Whole(stolen);
        fx->MultiPlay<LifeStealTextEffect>(at, [text](LifeStealTextEffect* label) {
          label->SetAutoRemove(true, kLifeStealTextSeconds);
          label->SetText(text);
        });
      }
      arrived->HpHeal(InGamePlayerMath::ToInt(stolen));
    });
  });
}

void InGamePlayer::OnDisable() { disposables.Clear(); }

void InGamePlayer::OnDestroy() {
  disposables.Clear();
  // The director must not reach a unit that is gone.
  InGameBattle* battle = Battle.Get();
  // Detaches only if the director still points to this unit, so a successor that is already
  // attached stays in place.
  if (battle != nullptr && battle->Player() == this) battle->AttachPlayer(nullptr);
}

}  // namespace Quorvane
