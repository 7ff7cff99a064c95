#pragma once
// The speed-boost button: only its first tap starts the boost (the ad mark shows from then on); it shows
// whether the boost or the speed-up package is on, and the boost's remaining time. Its Init is called by
// whatever template binds it; the subscriptions go when it is disabled or destroyed.

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/reactive/Subscription.h"

namespace engine {
class Button;
class GameObject;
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

}  // namespace Quorvane
