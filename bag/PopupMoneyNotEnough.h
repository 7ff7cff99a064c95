#pragma once
// Finishes a money purchase of the run with gems when the run's money is short (a tray reroll, a wave-shop
// food): the shortfall becomes a gem price of shortfall / 10 + 1, the pay button takes the gems and runs
// the caller's completion (which takes the rest of the run's money), then the popup hides and the gem
// use is reported. With too few gems the pay button does nothing; the close button pays nothing.

#include <cstdint>
#include <functional>

#include "core/UIAttributes.h"
#include "core/UIBase.h"
#include "engine/objects/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Quorvane {

class PopupMoneyNotEnough final : public UIBase {
 public:
  static constexpr UIPathAttribute kUIPath{"UI/Popup/PopupMoneyNotEnough"};

  enum class NotEnoughType : int32_t { Food = 0, Weapon = 1 };

  // The gem price of a money shortfall: shortfall / 10 + 1, truncating; a shortfall below 1 counts as 1.
  static int32_t GemCost(int64_t diffcost);

  // ---- authored ----
  engine::Ref<engine::Button> RewardBtn;
  engine::Ref<engine::Text> RewardText;
  engine::Ref<engine::Image> FoodRewardImg;
  engine::Ref<engine::GameObject> WeaponObj;

  // ---- state ----
  int32_t RewardCost = 0;
  std::function<void()> ConfirmAction;
  NotEnoughType Type = NotEnoughType::Weapon;

  void Bind(engine::Fields& f) override;
  void OnCreated() override;

  // diffcost is the shortfall (price minus money); rewardidx the food of a Food purchase (-1 otherwise).
  void Set(int32_t diffcost, std::function<void()> confirmaction, NotEnoughType type, int32_t rewardidx);
  void OnClickReward();

 private:
  bool paid_ = false;
};

}  // namespace Quorvane
