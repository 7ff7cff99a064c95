/*
 * Puts a caller's action behind a rewarded ad. Init stores the action, a click hands a copy to the
 * ad callback, and that callback keeps nothing of the popup, so it works whether or not the popup
 * still exists.
 */
#include "bag/PopupBagExpand.h"

#include <utility>

#include "bag/BagServices.h"
#include "core/IShopService.h"
#include "core/RootAnalytics.h"
#include "core/RootServices.h"
#include "data/IUserDataMode.h"
#include "data/ProjectUtility.h"
#include "data/StageData.h"
#include "data/UserDataSystem.h"
#include "engine/objects/Fields.h"
#include "engine/ui/Button.h"

namespace Quorvane {

void PopupBagExpand::Bind(engine::Fields& f) {
  UIBase::Bind(f);
  f("AdBtn", AdBtn);
}

void PopupBagExpand::OnCreated() {
  UIBase::OnCreated();
  if (engine::Button* button = AdBtn.Get()) {
    button->onClick.AddListener([self = engine::Ref<PopupBagExpand>(this)] {
      if (PopupBagExpand* me = self.Get()) me->OnClickAd();
    });
  }
}

void PopupBagExpand::Init(std::function<void()> clickadaction) { ClickAction = std::move(clickadaction); }

// Copying leaves ClickAction in place, so a later click works without another Init.
void PopupBagExpand::OnClickAd() {
  // The action is the caller's; it runs after the hide, whatever the popup does meanwhile.
  std::function<void()> action = ClickAction;
  BagServices::Get().Service<IRewardedAds>().ShowRewardAD(
      ProjectUtility::AdRewardType::AdBag, [action = std::move(action)](bool earned) {
        if (!earned) return;
        if (action) action();
        // Stands before the no-ads check, so each earned reward reaches this log; the event below
        // depends on that check.
        ProjectUtility::ConsumeAdlog(ProjectUtility::AdRewardType::AdBag, ProjectUtility::AdSkipType::Ads);
        if (RootServices::Get().Service<IShopService>().RewardNoAds()) return;
        UserDataSystem* store = ProjectUtility::Store();
        // Without a store the stage is reported as 0.
        SendRootEvent("m_ads_bag", {{"stage", store != nullptr ? store->ActiveMode().StageData().StageIdx : 0}});
      });
  Hide();
}

}  // namespace Quorvane
