#pragma once
// One offer card of the wave shop: a food with its level stars, its value now and after one more level,
// and its money price (Define food_price times the food's grade). A bought card stays empty for the rest
// of the roll; a purchase the money does not cover goes through PopupMoneyNotEnough, whose gems finish it
// and then take all the run's money.

#include <cstdint>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Fields.h"
#include "engine/objects/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Quorvane {

class PopupWaveShop;

class WaveShopComponent final : public engine::Component {
 public:
  struct StarsImg {
    engine::Ref<engine::GameObject> DisableImg;
    engine::Ref<engine::GameObject> EnableImg;
  };

  // ---- authored ----
  engine::Ref<engine::Image> OuterImg;
  engine::Ref<engine::Image> InnerImg;
  engine::Ref<engine::GameObject> InnerObj;
  engine::Ref<engine::GameObject> FxPurChaseObj;
  engine::Ref<engine::Button> BuyBtn;
  engine::Ref<engine::Image> FoodImg;
  engine::Ref<engine::Text> DamageDescText;
  engine::Ref<engine::Text> BeforeValueText;
  engine::Ref<engine::Text> AfterValueText;
  engine::Ref<engine::Text> FoodNameText;
  engine::Ref<engine::Text> FoodPriceText;
  std::vector<StarsImg> StarImgs;

  // ---- state ----
  int32_t FoodIdx = -1;
  int32_t FoodPrice = 0;

  void Bind(engine::Fields& f) override;
  void Awake() override;

  // Shows the offer of a food, or empties the card for -1.
  void Set(int32_t foodidx);
  void OnClickBuy();

 private:
  // The purchase after the price is paid: the food, the card emptied, the sound, flight and effect, the
  // snapshot and the visit's log.
  void Purchased();
};

}  // namespace Quorvane

namespace engine {
// {"DisableImg": "#Path", "EnableImg": "#Path"}
template <>
struct FieldCodec<Quorvane::WaveShopComponent::StarsImg> {
  static bool Read(const nlohmann::json& j, Quorvane::WaveShopComponent::StarsImg& v, LoadContext& c, std::string& e);
};
}  // namespace engine
