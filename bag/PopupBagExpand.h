#pragma once
// A bag expansion behind a rewarded ad, opened by nothing yet: the popup hides at once, and the action
// runs only when the ad was earned; the ad is reported ("m_ads_bag") unless rewarded ads are removed.

#include <functional>

#include "core/UIAttributes.h"
#include "core/UIBase.h"
#include "engine/objects/Ref.h"

namespace engine {
class Button;
}  // namespace engine

namespace Quorvane {

class PopupBagExpand final : public UIBase {
 public:
  static constexpr UIPathAttribute kUIPath{"UI/Popup/PopupBagExpand"};

  std::function<void()> ClickAction;
  engine::Ref<engine::Button> AdBtn;

  void Bind(engine::Fields& f) override;
  void OnCreated() override;
  void Init(std::function<void()> clickadaction);
  void OnClickAd();
};

}  // namespace Quorvane
