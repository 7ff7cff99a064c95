#pragma once
// The wave shop: food buffs for the run's money between waves. Each roll offers up to two base foods and
// one special food on the three cards, never a food of the roll before (also the last roll of the
// previous visit, since the popup object is kept) and never a food the run has at its top level. The offer
// can be rerolled for gems, at food_reroll_value + n x food_reroll_increase for the n-th reroll of a
// visit. The start button ends the visit, puts the bag screen in its night state and reports the foods
// bought ("m_cat_shop").

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "bag/WaveShopPanel.h"
#include "core/UIAttributes.h"
#include "core/UIBase.h"
#include "engine/math/Vector.h"
#include "engine/objects/Ref.h"
#include "engine/reactive/Subscription.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Quorvane {

class WaveShopComponent;
struct FoodInfoData;

class PopupWaveShop final : public UIBase, public WaveShopRefs {
 public:
  static constexpr UIPathAttribute kUIPath{"UI/Popup/PopupWaveShop"};

  // One roll: the food rows in table order, the previous offer, the run's foods at their top level, and
  // a draw in [0, count). Up to two base foods (grade 1) and one special (grade 2), in card order.
  static std::vector<int32_t> RollOffer(std::span<const FoodInfoData> rows, const std::vector<int32_t>& previous,
                                        const std::vector<int32_t>& maxed, const std::function<int32_t(int32_t)>& draw);

  // The panel's template, built under the shop when it is created.
  std::string PanelTemplate = WaveShopPanel::kTemplate;

  // ---- state ----
  std::vector<int32_t> SelectFoodList;
  int32_t ReRollCount = 0;
  int32_t ReRollPrice = 0;

  void Bind(engine::Fields& f) override;
  void OnCreated() override;

  void Init();
  void SetReRollText(int32_t rerollcount);
  void GachaFood();
  void OnClickReroll();
  void OnClickStart();
  void OnClickState();

  engine::Vec3 GetStateBtn() const;

  void OnHideBefore() override;

 private:
  void BuildPanel();
  // The reroll button can be pressed only while the gems cover its price.
  void RefreshRerollAvailability();

  engine::SubscriptionBag cashWatch_;
};

}  // namespace Quorvane
