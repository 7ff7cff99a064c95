/*
 * Offers one weapon piece in exchange for a rewarded ad. Set stores the weapon, its level and the
 * caller's action and shows the weapon's picture, so it has to run before a click can give
 * anything. The ad answers through a callback that may come after the popup is gone, so the
 * callback holds a Ref and looks the popup up again. An earned ad hides the popup and runs the
 * action at most once.
 */
#include "bag/PopupAddItem.h"

#include <utility>

#include "bag/BagServices.h"
#include "core/Config.h"
#include "data/ProjectUtility.h"
#include "data/Rows.h"
#include "data/tables/WeaponInfoData.h"
#include "engine/objects/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Quorvane {

void PopupAddItem::Bind(engine::Fields& f) {
  UIBase::Bind(f);
  f("AdBtn", AdBtn)("WeaponImg", WeaponImg);
}

void PopupAddItem::OnCreated() {
  UIBase::OnCreated();
  if (engine::Button* button = AdBtn.Get()) {
    button->onClick.AddListener([self = engine::Ref<PopupAddItem>(this)] {
      if (PopupAddItem* me = self.Get()) me->OnClickAd();
    });
  }
}

void PopupAddItem::Set(int32_t weaponidx, int32_t weaponlevel, std::function<void()> rewardaction) {
  WeaponIdx = weaponidx;
  WeaponLevel = weaponlevel;
  RewardAction = std::move(rewardaction);
  const WeaponInfoData* row = Rows::Weapon(weaponidx, weaponlevel);
  Config* config = Config::Instance();
  // Without a table row for this weapon and level the earlier sprite stays, although the new
  // action is already stored.
  if (engine::Image* image = WeaponImg.Get(); image != nullptr && row != nullptr && config != nullptr) {
    image->sprite = config->GetWeaponImg(row->image);
  }
}

void PopupAddItem::OnClickAd() {
  BagServices::Get().Service<IRewardedAds>().ShowRewardAD(
      ProjectUtility::AdRewardType::WeaponAdd, [self = engine::Ref<PopupAddItem>(this)](bool earned) {
        PopupAddItem* me = self.Get();
        if (!earned || me == nullptr) return;
        ProjectUtility::ConsumeAdlog(ProjectUtility::AdRewardType::WeaponAdd, ProjectUtility::AdSkipType::Ads);
        // Taken before the hide, so an action that opens the popup again keeps its own.
        std::function<void()> action = std::move(me->RewardAction);
        me->RewardAction = nullptr;
        me->Hide();
        if (action) action();
      });
}

}  // namespace Quorvane
