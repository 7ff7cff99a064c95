/*
 * Draws an offered weapon, compares it with the pieces placed on the board to choose a mark, and
 * hands the weapon and level to the callback when the card is taken. Set stores what the later
 * taps use, so it has to run before them: without it Take has no callback and only plays its
 * sound. A tap reaches Take directly or through an ad, depending on Order.
 */
#include "bag/SuppliescComponent.h"

#include <algorithm>

#include "bag/BagServices.h"
#include "bag/IMergeInventory.h"
#include "bag/MergeWeaponComponent.h"
#include "bag/MergeWeaponGroup.h"
#include "bag/PiecePopups.h"
#include "bag/RunPopupSupport.h"
#include "core/Config.h"
#include "core/RootSystemOf.h"
#include "core/UISystem.h"
#include "data/ProjectUtility.h"
#include "data/Rows.h"
#include "data/tables/WeaponInfoData.h"
#include "engine/objects/Fields.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Quorvane {

namespace {

// The picture at its own size, shrunk to fit its slot: a weapon of two or three cells is taller than the
// card's slot and would cover the card's texts.
void FitInSlot(engine::Image& image) {
  auto* rt = dynamic_cast<engine::RectTransform*>(image.transform());
  const engine::RectTransform* slot = rt != nullptr ? rt->parentRect() : nullptr;
  if (slot == nullptr) return;
  const engine::Vec2 size = rt->sizeDelta();
  const engine::Vec2 room = slot->size();
  // An empty picture or slot is left as it is; a zero picture size would otherwise be a divisor
  // below.
  if (size.x <= 0 || size.y <= 0 || room.x <= 0 || room.y <= 0) return;
  // The smallest ratio keeps the proportions, and the 1.0 stops small pictures from growing. A 100
  // x 300 picture in a 150 x 150 slot has ratios 1.5 and 0.5, so it becomes 50 x 150.
  const float k = std::min({1.0f, room.x / size.x, room.y / size.y});
  if (k < 1.0f) rt->SetSizeDelta(size * k);
}

void ShowImage(const engine::Ref<engine::Image>& ref, const engine::Sprite* sprite, bool shown) {
  engine::Image* image = ref.Get();
  if (image == nullptr) return;
  image->sprite = sprite;
  // The order matters: the native size comes from the sprite just set, and it undoes any shrinking
  // from an earlier Set before the new fit is measured.
  image->SetNativeSize();
  FitInSlot(*image);
  image->gameObject()->SetActive(shown);
}

}  // namespace

void SuppliescComponent::Bind(engine::Fields& f) {
  f("WeaponImg", WeaponImg)("WeaponEpicImg", WeaponEpicImg)("InnerWeaponEpic", InnerWeaponEpic);
  f("WeaponLegendImg", WeaponLegendImg)("WeaponLegendInnerImg", WeaponLegendInnerImg);
  f("WeaponGradeText", WeaponGradeText)("EquipObj", EquipObj)("MergeSucessobj", MergeSucessobj);
  f("ClickBtn", ClickBtn)("InfoBtn", InfoBtn);
}

void SuppliescComponent::Awake() {
  RunPopupSupport::OnClick(ClickBtn, this, &SuppliescComponent::OnClickClickBtn);
  RunPopupSupport::OnClick(InfoBtn, this, &SuppliescComponent::OnClickInfo);
}

void SuppliescComponent::Set(int32_t weaponidx, int32_t level, int32_t order,
                             std::function<void(int32_t, int32_t)> clickaction) {
  Order = order;
  WeaponIdx = weaponidx;
  Level = level;
  if (const WeaponInfoData* row = Rows::Weapon(weaponidx, level)) {
    Config* config = Config::Instance();
    const engine::Sprite* sprite = config != nullptr ? config->GetWeaponImg(row->image) : nullptr;
    ShowImage(WeaponImg, sprite, true);
    // Grade 2 adds the two epic layers and grade 3 the two legend layers; any other grade shows
    // WeaponImg alone. Hidden layers get the sprite too, and are switched off again when a reused
    // card changes grade.
    ShowImage(WeaponEpicImg, sprite, row->grade == 2);
    ShowImage(InnerWeaponEpic, sprite, row->grade == 2);
    ShowImage(WeaponLegendImg, sprite, row->grade == 3);
    ShowImage(WeaponLegendInnerImg, sprite, row->grade == 3);
  }
  ClickAction = std::move(clickaction);
  if (IMergeInventory* bag = RunPopupSupport::BagScreen()) {
    const MergeWeaponComponent* sameWeapon = nullptr;
    const MergeWeaponComponent* sameLevel = nullptr;
    if (const MergeWeaponGroup* tray = bag->GetMergeWeaponGroup()) {
      for (const auto& ref : tray->GetMergeWeaponComponentList()) {
        const MergeWeaponComponent* piece = ref.Get();
        // Only active, placed pieces of the same weapon count; pieces waiting in the tray do not
        // affect the marks.
        if (piece == nullptr || !piece->IsSetEquip || piece->WeaponIdx != weaponidx ||
            !piece->gameObject()->activeSelf()) {
          continue;
        }
        // A piece at the top level does not count as sameWeapon. If the only placed piece is at
        // kMaxLevel and the card offers a lower level, neither mark shows.
        if (sameWeapon == nullptr && piece->WeaponLevel < MergeWeaponComponent::kMaxLevel) sameWeapon = piece;
        if (sameLevel == nullptr && piece->WeaponLevel == level) sameLevel = piece;
      }
    }
    RunPopupSupport::SetShown(MergeSucessobj, sameLevel != nullptr);
    // The marks exclude each other, and the merge mark wins. For a level 2 card, placed pieces of
    // levels 1 and 2 show the merge mark, while a level 1 piece alone shows EquipObj.
    RunPopupSupport::SetShown(EquipObj, sameWeapon != nullptr && sameLevel == nullptr);
  } else {
    // The card may still carry marks from an earlier Set, so they are cleared when there is no
    // board to compare with.
    RunPopupSupport::SetShown(MergeSucessobj, false);
    RunPopupSupport::SetShown(EquipObj, false);
  }
  RunPopupSupport::SetText(WeaponGradeText, RunPopupSupport::Format("str_level_item", level));
}

void SuppliescComponent::OnClickClickBtn() {
  // Orders other than kAdOrder take the weapon at once; order 2 waits for the ad's result.
  if (Order != kAdOrder) {
    Take();
    return;
  }
  engine::Ref<SuppliescComponent> self(this);
  BagServices::Get().Service<IRewardedAds>().ShowRewardAD(
      ProjectUtility::AdRewardType::SupplyWeaponSelect, [self](bool earned) {
        // If the card is destroyed during the ad, nothing is taken and no ad log entry is used.
        SuppliescComponent* card = self.Get();
        if (!earned || card == nullptr) return;
        ProjectUtility::ConsumeAdlog(ProjectUtility::AdRewardType::SupplyWeaponSelect, ProjectUtility::AdSkipType::Ads);
        card->Take();
      });
}

void SuppliescComponent::Take() {
  if (ClickAction) ClickAction(WeaponIdx, Level);
  RunPopupSupport::PlaySound("effect_ingame_reward");
}

void SuppliescComponent::OnClickInfo() {
  UISystem* ui = RootSystemOf<UISystem>();
  if (ui == nullptr) return;
  // The popup is cached: without Set it would show the weapon it showed last.
  ui->OpenUI<PopupWeaponInfo>(
      [weapon = WeaponIdx, level = Level](PopupWeaponInfo* popup) { popup->Set(weapon, level); });
}

}  // namespace Quorvane
