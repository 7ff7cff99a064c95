#pragma once
// One card of the start-buff popup: the buff's icon and name, taken after a rewarded ad (placement
// WeaponAdd). A failed or unfinished ad takes nothing.

#include <cstdint>
#include <functional>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Quorvane {

class StartBuffComponent final : public engine::Component {
 public:
  // ---- authored ----
  engine::Ref<engine::Image> Icon;
  engine::Ref<engine::Text> BuffText;
  engine::Ref<engine::Button> ClickBtn;

  int32_t BuffIdx = 0;
  std::function<void(int32_t)> RewardAction;

  void Bind(engine::Fields& f) override;
  void Awake() override;

  void Set(int32_t buffidx, std::function<void(int32_t)> rewardaction);
  void OnClickStartBuff();
};

}  // namespace Quorvane
