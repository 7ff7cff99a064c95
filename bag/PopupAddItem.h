#pragma once
// The popup of an ad piece: a rewarded ad turns the piece into a normal one (the piece's own reward
// action); a failed ad grants nothing and the popup stays open.

#include <cstdint>
#include <functional>

#include "core/UIAttributes.h"
#include "core/UIBase.h"
#include "engine/objects/Ref.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Quorvane {

class PopupAddItem final : public UIBase {
 public:
  static constexpr UIPathAttribute kUIPath{"UI/Popup/PopupAddItem"};

  int32_t WeaponIdx = 0;
  int32_t WeaponLevel = 0;
  std::function<void()> RewardAction;
  engine::Ref<engine::Button> AdBtn;
  engine::Ref<engine::Image> WeaponImg;

  void Bind(engine::Fields& f) override;
  void OnCreated() override;
  void Set(int32_t weaponidx, int32_t weaponlevel, std::function<void()> rewardaction);
  void OnClickAd();
};

}  // namespace Quorvane
