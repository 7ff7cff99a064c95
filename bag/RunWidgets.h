#pragma once
// Two run widgets whose set-up (Init) nothing calls yet, and the bag-expansion popup that nothing opens
// yet; a template may hold them and bind Init to a control.
//
// GameSpeedComponent: the speed-boost button; only its first tap starts the boost, and it shows whether
// the boost (or the speed-up package) is on and the boost's remaining time.
// InGameUpgradeNavigatorComponent: the wave progress of the run on a slider, "x/LastWave".
// PopupBagExpand: a bag expansion behind a rewarded ad; the popup hides at once and the action runs only
// when the ad was earned.

#include <cstdint>
#include <functional>

#include "core/UIAttributes.h"
#include "core/UIBase.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/reactive/Subscription.h"

namespace engine {
class Button;
class GameObject;
class Slider;
class Text;
}  // namespace engine

namespace Quorvane {

class GameSpeedComponent final : public engine::Component {
 public:
  engine::Ref<engine::Button> GameSpeedBtn;
  engine::Ref<engine::GameObject> AdObj;
  engine::Ref<engine::GameObject> FreeObj;
  engine::Ref<engine::GameObject> ActiveOnGameSpeedObj;
  engine::Ref<engine::GameObject> ActiveOffGameSpeedObj;
  engine::Ref<engine::GameObject> RemainTimeRoot;
  engine::Ref<engine::Text> TimeText;
  engine::Ref<engine::Text> RewardTimeText;

  void Bind(engine::Fields& f) override;
  void Awake() override;
  void OnDisable() override { subscriptions_.Clear(); }
  void OnDestroy() override { subscriptions_.Clear(); }

  void Init();
  void OnClickGameSpeed();

 private:
  engine::SubscriptionBag subscriptions_;
};

class InGameUpgradeNavigatorComponent final : public engine::Component {
 public:
  engine::Ref<engine::Slider> SliderValue;
  engine::Ref<engine::Text> WaveText;
  engine::Ref<engine::GameObject> MiddleBossObj;  // not used
  int32_t LastWave = 0;

  void Bind(engine::Fields& f) override;
  void OnDisable() override { subscriptions_.Clear(); }
  void OnDestroy() override { subscriptions_.Clear(); }

  void Init();

 private:
  engine::SubscriptionBag subscriptions_;
};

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
