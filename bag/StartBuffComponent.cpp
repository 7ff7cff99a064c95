/*
 * Shows one buff from its StartAd row and passes the buff's id to the callback given in Set once
 * an ad has been earned. Awake connects the button separately from Set, so filling the card again
 * does not add another listener.
 */
#include "bag/StartBuffComponent.h"

#include "bag/BagServices.h"
#include "bag/RunPopupSupport.h"
#include "core/Config.h"
#include "core/LocalizeExtention.h"
#include "data/ProjectUtility.h"
#include "data/Rows.h"
#include "data/tables/StartAdsInfoData.h"
#include "engine/objects/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quorvane {

void StartBuffComponent::Bind(engine::Fields& f) { f("Icon", Icon)("BuffText", BuffText)("ClickBtn", ClickBtn); }

void StartBuffComponent::Awake() { RunPopupSupport::OnClick(ClickBtn, this, &StartBuffComponent::OnClickStartBuff); }

void StartBuffComponent::Set(int32_t buffidx, std::function<void(int32_t)> rewardaction) {
  BuffIdx = buffidx;
  const StartAdsInfoData* row = Rows::StartAd(buffidx);
  if (row == nullptr) return;
  Config* config = Config::Instance();
  // Without a Config the icon keeps its present sprite, while the name below is still written.
  if (engine::Image* icon = Icon.Get(); icon != nullptr && config != nullptr)
    icon->sprite = config->GetCommonImg(row->icon);
  RunPopupSupport::SetText(BuffText, LocalizeExtention::GetString(RunPopupSupport::Texts(), row->name));
  RewardAction = std::move(rewardaction);
}

void StartBuffComponent::OnClickStartBuff() {
  engine::Ref<StartBuffComponent> self(this);
  BagServices::Get().Service<IRewardedAds>().ShowRewardAD(ProjectUtility::AdRewardType::WeaponAdd, [self](bool earned) {
    // The card can be destroyed while the ad runs; then neither the ad log nor the action is
    // touched. BuffIdx and RewardAction are read at this point, not at the tap.
    StartBuffComponent* card = self.Get();
    if (!earned || card == nullptr) return;
    ProjectUtility::ConsumeAdlog(ProjectUtility::AdRewardType::WeaponAdd, ProjectUtility::AdSkipType::Ads);
    if (card->RewardAction) card->RewardAction(card->BuffIdx);
  });
}

}  // namespace Quorvane
