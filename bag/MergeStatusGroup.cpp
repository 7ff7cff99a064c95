/*
 * Sums the effect values of weapon rows into three totals and writes them to the status texts. The
 * standing totals are rebuilt from the saved board data on each call, not kept up to date piece by
 * piece. A drag preview computes the change of a drop into separate change fields, which stay set
 * until the shine effect reads and clears them. The preview also overwrites the Cur fields, so the
 * totals have to be rebuilt after it.
 */
#include "bag/MergeStatusGroup.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/Config.h"
#include "data/BagData.h"
#include "data/EquipWeaponData.h"
#include "data/IUserDataMode.h"
#include "data/ProjectUtility.h"
#include "data/Rows.h"
#include "data/UserDataSystem.h"
#include "data/tables/WeaponInfoData.h"
#include "engine/anim/Animator.h"
#include "engine/objects/Fields.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Text.h"

namespace Quorvane {

namespace {

constexpr size_t kAttack = 0;
constexpr size_t kHp = 1;
constexpr size_t kDefence = 2;

// Totals of authored values stay in range whatever the table holds.
int32_t Saturated(int64_t value) {
  if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

// Widens to 64 bits before summing, because two int32 values can leave the range; sign is 1 to add
// a piece and -1 to take it away. 2147483647 plus 10 stays at 2147483647.
void Add(MergeStatusGroup::Bins& into, const MergeStatusGroup::Bins& bins, int sign) {
  into.attack = Saturated(int64_t{into.attack} + sign * int64_t{bins.attack});
  into.hp = Saturated(int64_t{into.hp} + sign * int64_t{bins.hp});
  into.defence = Saturated(int64_t{into.defence} + sign * int64_t{bins.defence});
}

// An index past the end of an authored list, or an empty entry, gives null, and the callers then
// skip that text or animator.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, size_t index) {
  return index < list.size() ? list[index].Get() : nullptr;
}

}  // namespace

MergeStatusGroup::Bins MergeStatusGroup::Binned(const WeaponInfoData& row) {
  Bins bins;
  // Types and values pair up by index, and the shorter list sets the count, so an entry without a
  // partner is ignored.
  const size_t count = std::min(row.type.size(), row.value.size());
  for (size_t i = 0; i < count; ++i) {
    const int64_t value = row.value[i];
    switch (static_cast<ConfigEnums::WeaponStatusType>(row.type[i])) {
      case ConfigEnums::WeaponStatusType::Heal:
        bins.hp = Saturated(bins.hp + value);
        break;
      case ConfigEnums::WeaponStatusType::Defense:
        bins.defence = Saturated(bins.defence + value);
        break;
      case ConfigEnums::WeaponStatusType::Damage:
      case ConfigEnums::WeaponStatusType::Bomb:
      case ConfigEnums::WeaponStatusType::Slow:
        bins.attack = Saturated(bins.attack + value);
        break;
      default:
        break;
    }
  }
  return bins;
}

void MergeStatusGroup::Bind(engine::Fields& f) {
  f("InfoStatusValueTextList", InfoStatusValueTextList)("AbilityValueTextList", AbilityValueTextList);
  f("ShineyEffectList", ShineyEffectList);
}

// Hides the preview texts, fetches their two colours and shows the totals of the board as saved.
// Without a Config the colours keep their former values.
void MergeStatusGroup::Init() {
  ActiveAbilityValueText(false);
  if (Config* config = Config::Instance()) {
    PlustAbilityValueColor = config->GetTextColor("TextColor_Weapon_Plus");
    MinusAbilityValueColor = config->GetTextColor("TextColor_Weapon_Minus");
  }
  InfoAbilityInit();
}

void MergeStatusGroup::InfoAbilityInit() {
  Bins total;
  if (UserDataSystem* store = ProjectUtility::Store()) {
    for (const auto& piece : store->ActiveMode().BagData().EquipWeaponList) {
      if (piece == nullptr) continue;
      // A piece without a table row for its index and level adds nothing, and the other pieces
      // still count.
      if (const WeaponInfoData* row = Rows::Weapon(piece->WeaponIdx, piece->Level())) Add(total, Binned(*row), 1);
    }
  }
  CurAttack = total.attack;
  CurHp = total.hp;
  CurProtected = total.defence;
  if (engine::Text* t = At(InfoStatusValueTextList, kAttack)) t->text = std::to_string(CurAttack);
  if (engine::Text* t = At(InfoStatusValueTextList, kDefence)) t->text = std::to_string(CurProtected);
  if (engine::Text* t = At(InfoStatusValueTextList, kHp)) t->text = std::to_string(CurHp);
}

// Resets the preview texts first, so a dragged weapon without a table row leaves them hidden at
// "0". The displaced list holds the anchor tile orders of the pieces in the way and must name each
// piece once, or its values would be subtracted twice.
void MergeStatusGroup::AdditionalAbility(int32_t weaponidx, int32_t weaponlevel,
                                         const std::vector<int32_t>& displaced) {
  for (size_t i = 0; i < AbilityValueTextList.size(); ++i) {
    if (engine::Text* t = At(AbilityValueTextList, i)) {
      t->gameObject()->SetActive(false);
      t->text = "0";
    }
  }
  CurAttack = CurHp = CurProtected = 0;
  const WeaponInfoData* dragged = Rows::Weapon(weaponidx, weaponlevel);
  if (dragged == nullptr) return;
  Bins change = Binned(*dragged);
  UserDataSystem* store = ProjectUtility::Store();
  if (store != nullptr) {
    const BagData& board = store->ActiveMode().BagData();
    for (int32_t order : displaced) {
      const EquipWeaponData* piece = board.FindWeapon(order);
      if (piece == nullptr) continue;
      // A drop onto its one twin is a merge: the twin stays, so nothing is taken away.
      if (piece->WeaponIdx == weaponidx && piece->Level() == weaponlevel && displaced.size() == 1) continue;
      // A dragged piece with attack 10 over a piece with attack 4 previews +6; over one with
      // attack 12 it previews -2.
      if (const WeaponInfoData* row = Rows::Weapon(piece->WeaponIdx, piece->Level())) Add(change, Binned(*row), -1);
    }
  }
  // The Cur fields hold the change here, not the totals, until InfoAbilityInit runs again.
  CurAttack = AttackChangeValue = change.attack;
  CurHp = HpChangeValue = change.hp;
  CurProtected = DefenseChangeValue = change.defence;
  SetPreview(kAttack, change.attack);
  SetPreview(kHp, change.hp);
  SetPreview(kDefence, change.defence);
}

void MergeStatusGroup::SetPreview(size_t index, int32_t value) {
  engine::Text* t = At(AbilityValueTextList, index);
  if (t == nullptr) return;
  t->gameObject()->SetActive(value != 0);
  // Zero also takes the minus colour, which goes unseen because the text was just hidden.
  t->color = value >= 1 ? PlustAbilityValueColor : MinusAbilityValueColor;
  t->text = value >= 1 ? "+" + std::to_string(value) : std::to_string(value);
}

void MergeStatusGroup::AbilityCheck() {
  if (AttackChangeValue > 0) {
    if (engine::Animator* a = At(ShineyEffectList, kAttack)) a->Play("Shiny");
  }
  if (DefenseChangeValue > 0) {
    if (engine::Animator* a = At(ShineyEffectList, kDefence)) a->Play("Shiny");
  }
  if (HpChangeValue > 0) {
    if (engine::Animator* a = At(ShineyEffectList, kHp)) a->Play("Shiny");
  }
  // Clearing the changes makes the shine a one-time reply to a drop: a second call without a new
  // preview plays nothing.
  AttackChangeValue = HpChangeValue = DefenseChangeValue = 0;
}

void MergeStatusGroup::ActiveAbilityValueText(bool shown) {
  for (const auto& text : AbilityValueTextList) {
    if (engine::Text* t = text.Get()) t->gameObject()->SetActive(shown);
  }
}

}  // namespace Quorvane
