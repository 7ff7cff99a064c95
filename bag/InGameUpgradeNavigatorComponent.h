#pragma once
// The run's wave progress on a slider and as "x/LastWave" (LastWave is authored). Its Init is called by
// whatever template binds it; the subscriptions go when it is disabled or destroyed.

#include <cstdint>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/reactive/Subscription.h"

namespace engine {
class GameObject;
class Slider;
class Text;
}  // namespace engine

namespace Quorvane {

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

}  // namespace Quorvane
