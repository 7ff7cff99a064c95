#pragma once
// The attack, health and defence totals of the pieces on the board, and while a piece is dragged over
// the board a preview of what the drop would change: the dragged piece's values in, the values of the
// pieces it would push out taken away (a merge onto its one twin counts only the dragged piece). The
// preview texts show only a change that is not zero: "+n" in the plus colour, a loss as the plain negative
// number in the minus colour. Lists are indexed 0 attack, 1 health, 2 defence.

#include <array>
#include <cstdint>
#include <vector>

#include "bag/IMergeStatusGroup.h"
#include "engine/math/Vector.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace Quorvane {

struct WeaponInfoData;

class MergeStatusGroup final : public engine::Component, public IMergeStatusGroup {
 public:
  // What a weapon row adds to the three totals: health from Heal (2), defence from Defense (3), attack
  // from Damage, Bomb and Slow (1, 4, 5); other effects count nothing.
  struct Bins {
    int32_t attack = 0;
    int32_t hp = 0;
    int32_t defence = 0;
  };
  static Bins Binned(const WeaponInfoData& row);

  // ---- authored ----
  std::vector<engine::Ref<engine::Text>> InfoStatusValueTextList;
  std::vector<engine::Ref<engine::Text>> AbilityValueTextList;
  std::vector<engine::Ref<engine::Animator>> ShineyEffectList;

  // ---- state ----
  int32_t CurAttack = 0;
  int32_t CurHp = 0;
  int32_t CurProtected = 0;
  int32_t AttackChangeValue = 0;
  int32_t HpChangeValue = 0;
  int32_t DefenseChangeValue = 0;
  engine::Color PlustAbilityValueColor;
  engine::Color MinusAbilityValueColor;

  void Bind(engine::Fields& f) override;

  void Init();
  void InfoAbilityInit() override;
  void AdditionalAbility(int32_t weaponidx, int32_t weaponlevel, const std::vector<int32_t>& displaced) override;
  void AbilityCheck() override;
  void ActiveAbilityValueText(bool shown) override;

 private:
  void SetPreview(size_t index, int32_t value);
};

}  // namespace Quorvane
