#pragma once
// How an enemy looks: its clips and animator speed, the tints of its body sprites, the hit flash, its
// floating bars and shield badge, the boss bar, the hit and heal effects, the damage number and the drop it
// carries or leaves on the ground. The enemy component decides what happens and when (its state machine
// and its timers); this shows it on the template's authored parts, which stay the component's fields.
//
// The view keeps only what the look itself needs to remember: the material the body sprites were last
// given and which floating widget is being loaded, so a widget is loaded once per enemy.

#include <cstdint>

#include "battle/EnemyUnitBase.h"

namespace Quorvane {

struct WeaponInfoData;

class EnemyView {
 public:
  // Unknown: the sprites carry what the template gave them.
  enum class Tint { Unknown, Default, Slow, Poison };

  explicit EnemyView(EnemyUnitBase& unit) : unit_(unit) {}
  EnemyView(const EnemyView&) = delete;
  EnemyView& operator=(const EnemyView&) = delete;

  // The flash overlays: each its own copy of the flash material, white and see-through until a hit.
  void PrepareFlashOverlays();
  // The look of a new life: default tint, flash overlays hidden, shield badge at 0, the "Idle" pose, no
  // carried drop, the body shown and no drop on the ground.
  void NewLife();
  void SetAttackSpeed(float speed);

  void PlayAnim(const char* clip);
  // The state's own clip at full animator speed; states without one keep the clip that plays.
  void PlayStateClip(EnemyUnitBase::UnitState state);
  // The clip held still at its first frame.
  void HoldClip(const char* clip);

  // The bar of the enemy's kind: the bag screen's boss bar started, or the small bar reset (loaded the
  // first time). enemyRow: the row's enemy id, for the boss bar's portrait.
  void PrepareBars(int32_t enemyRow);
  // The small bars that exist: shown when asked and told the health, or hidden; and the boss bar told.
  void RefreshBars(bool show);
  void ShowBossHp();
  void HideBossBar();
  void PrepareShieldWidget();
  void ShowShield();
  void HideBadge();
  // The badge and the small bars hidden.
  void HideWidgets();

  void SetTint(Tint tint);
  void Flash(bool on);
  void PlayHitEffect();
  void PlayHealEffect();
  void ShowDamageNumber(double value, bool critical);

  // The carried weapon's picture and its glow, coloured by grade.
  void ShowCarriedDrop(const WeaponInfoData& weapon);
  bool CarriesDrop() const;
  void ShowDropOnGround();
  void PlayDropSound();
  void ShowBody(bool shown);

 private:
  template <class Bar>
  void PrepareBar(engine::Ref<Bar> EnemyUnitBase::*bar, bool EnemyView::*loading);

  EnemyUnitBase& unit_;
  bool hpLoading_ = false;
  bool middleLoading_ = false;
  bool shieldLoading_ = false;
  bool slowTint_ = false;
  // The material the unit sprites were last given; only NewLife and SetTint give them one, so a hit that
  // asks for the tint they already show copies nothing.
  Tint tint_ = Tint::Unknown;
};

}  // namespace Quorvane
