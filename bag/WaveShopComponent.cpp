/*
 * Fills one card from a food's row and carries out its sale. Set writes the look, the values and
 * the price; OnClickBuy compares the run's money with that stored price and either pays at once or
 * opens the shortfall popup, and both ways end in Purchased. FoodIdx is the state they share: at
 * -1 a click is refused, and the popup's callback compares it with the food the popup was opened
 * for. The price has to be taken before Purchased runs, because Purchased itself touches no money.
 */
#include "bag/WaveShopComponent.h"

#include <algorithm>
#include <string>

#include "bag/BagSound.h"
#include "bag/PopupMoneyNotEnough.h"
#include "bag/PopupWaveShop.h"
#include "battle/FoodSystem.h"
#include "core/Config.h"
#include "core/CoreRows.h"
#include "core/Localize.h"
#include "core/LocalizeExtention.h"
#include "core/RootSystemOf.h"
#include "core/UISystem.h"
#include "data/FoodData.h"
#include "data/FoodDataGroup.h"
#include "data/IUserDataMode.h"
#include "data/InGameData.h"
#include "data/ProjectUtility.h"
#include "data/Rows.h"
#include "data/UserDataSystem.h"
#include "data/tables/FoodInfoData.h"
#include "engine/objects/Fields.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/DefineReader.h"

namespace Quorvane {

namespace {

// The run's level of a food; 0 when it was not bought.
int32_t OwnedLevel(int32_t idx) {
  UserDataSystem* store = ProjectUtility::Store();
  if (store == nullptr) return 0;
  // The list is the active mode's own, so the level found belongs to the mode being played; null
  // entries are passed over.
  for (const auto& food : store->ActiveMode().FoodDataGroup().FoodDataList) {
    if (food != nullptr && food->FoodIdx == idx) return food->FoodLevel();
  }
  return 0;
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void WaveShopComponent::Bind(engine::Fields& f) {
  // The strings are the keys the card's data is read by, so a member can be renamed freely while
  // its string must stay as the template has it.
  f("OuterImg", OuterImg)("InnerImg", InnerImg)("InnerObj", InnerObj)("FxPurChaseObj", FxPurChaseObj);
  f("BuyBtn", BuyBtn)("FoodImg", FoodImg)("DamageDescText", DamageDescText)("BeforeValueText", BeforeValueText);
  f("AfterValueText", AfterValueText)("FoodNameText", FoodNameText)("FoodPriceText", FoodPriceText);
  f("StarImgs", StarImgs);
}

void WaveShopComponent::Awake() {
  if (engine::Button* buy = BuyBtn.Get()) {
    // The listener keeps a Ref and resolves it on each click, so a click that no longer finds its
    // card does nothing.
    buy->onClick.AddListener([self = engine::Ref<WaveShopComponent>(this)] {
      if (WaveShopComponent* me = self.Get()) me->OnClickBuy();
    });
  }
}

void WaveShopComponent::Set(int32_t foodidx) {
  // Emptying leaves the price, the stars and the frame images as they were; OnClickBuy stops at
  // FoodIdx -1 before it reads the old price.
  if (foodidx == -1) {
    FoodIdx = -1;
    Show(InnerObj, false);
    if (engine::Button* buy = BuyBtn.Get()) buy->gameObject()->SetActive(false);
    Show(FxPurChaseObj, false);
    return;
  }
  FoodIdx = foodidx;
  Show(InnerObj, true);
  // Clears the effect a purchase left showing, so a new offer starts without it.
  Show(FxPurChaseObj, false);
  const FoodInfoData* row = Rows::Food(foodidx);
  if (row == nullptr) return;
  if (Config* config = Config::Instance()) {
    // Grade 1 takes the base colours and any other grade the special ones.
    const bool base = row->grade == 1;
    if (engine::Image* outer = OuterImg.Get()) {
      outer->color = config->GetImageColor(base ? "BgColor_WaveShop_Base_Outer" : "BgColor_WaveShop_Special_Outer");
    }
    if (engine::Image* inner = InnerImg.Get()) {
      inner->color = config->GetImageColor(base ? "BgColor_WaveShop_Base_Inner" : "BgColor_WaveShop_Special_Inner");
    }
    if (engine::Image* image = FoodImg.Get()) image->sprite = config->GetCommonImg(row->image);
  }
  if (engine::Button* buy = BuyBtn.Get()) buy->gameObject()->SetActive(true);
  const int32_t level = OwnedLevel(foodidx);
  for (size_t i = 0; i < StarImgs.size(); ++i) {
    // With max_lv 3 and an owned level of 1, stars 0 to 2 show their DisableImg and star 0 alone
    // its EnableImg; stars from index 3 on show neither.
    Show(StarImgs[i].DisableImg, static_cast<int32_t>(i) < row->max_lv);
    Show(StarImgs[i].EnableImg, static_cast<int32_t>(i) < level);
  }
  // For a value of 5, an owned level of 2 gives 10 before and 15 after, while a food not yet
  // bought gives 0 and 5.
  const int64_t before = int64_t{level} * row->value;
  const int64_t after = (int64_t{level} + 1) * row->value;
  const Localize* texts = CoreRows::Texts();
  if (engine::Text* t = BeforeValueText.Get()) t->text = std::to_string(before);
  if (engine::Text* t = AfterValueText.Get()) t->text = std::to_string(after);
  if (engine::Text* t = DamageDescText.Get()) t->text = LocalizeExtention::GetFormat(texts, row->description, after);
  if (engine::Text* t = FoodNameText.Get()) t->text = LocalizeExtention::GetString(texts, row->name);
  // The price is kept in the field so that a click charges the number shown: a food_price of 50 at
  // grade 2 makes 100.
  FoodPrice = DefineReader().Int("food_price") * row->grade;
  if (engine::Text* t = FoodPriceText.Get()) t->text = std::to_string(FoodPrice);
}

void WaveShopComponent::OnClickBuy() {
  UserDataSystem* store = ProjectUtility::Store();
  if (store == nullptr || FoodIdx == -1) return;
  IUserDataMode& mode = store->ActiveMode();
  const engine::BigInteger money = mode.Money().Value();
  // Money equal to the price is enough, and the payment is a reward of the negative price.
  if (money >= engine::BigInteger(FoodPrice)) {
    store->SetReward(Config::RewardType::Currency, static_cast<int32_t>(Config::CurrencyID::Money),
                     -engine::BigInteger(FoodPrice), true);
    Purchased();
    return;
  }
  UISystem* ui = RootSystemOf<UISystem>();
  if (ui == nullptr) return;
  // Above zero here, since the branch before took every case where the money suffices: price 100
  // with money 30 leaves 70.
  const int64_t shortfall = (engine::BigInteger(FoodPrice) - money).ToInt64();
  const int32_t food = FoodIdx;
  ui->OpenUI<PopupMoneyNotEnough>(
      [self = engine::Ref<WaveShopComponent>(this), shortfall, food](PopupMoneyNotEnough* popup) {
        popup->Set(
            static_cast<int32_t>(shortfall),
            [self, food] {
              UserDataSystem* s = ProjectUtility::Store();
              WaveShopComponent* me = self.Get();
              // The card may have been rerolled meanwhile: only the food it still offers is sold.
              if (s == nullptr || me == nullptr || me->FoodIdx != food) return;
              // The balance is read when the callback runs, not when the popup opened, so money
              // gained in between is taken too: a balance of 45 is rewarded with -45 and ends at
              // 0.
              s->SetReward(Config::RewardType::Currency, static_cast<int32_t>(Config::CurrencyID::Money),
                           -s->ActiveMode().Money().Value(), true);
              me->Purchased();
            },
            PopupMoneyNotEnough::NotEnoughType::Food, food);
      });
}

void WaveShopComponent::Purchased() {
  UserDataSystem* store = ProjectUtility::Store();
  if (store == nullptr) return;
  // Copied first because Set(-1) below overwrites FoodIdx, and the flight effect and the log still
  // need the food.
  const int32_t food = FoodIdx;
  IUserDataMode& mode = store->ActiveMode();
  mode.FoodDataGroup().AddFoodData(food);
  if (engine::Button* buy = BuyBtn.Get()) buy->gameObject()->SetActive(false);
  Set(-1);
  BagSound::Play("effect_ingame_reward");
  // This has to follow Set(-1), which hides the effect; switching it off and then on gives it a
  // fresh activation.
  Show(FxPurChaseObj, false);
  Show(FxPurChaseObj, true);
  engine::Vec3 end{0, 0, 0};
  if (UISystem* ui = RootSystemOf<UISystem>()) {
    // The flight ends at the shop's state button, or at the origin when the shop is not found.
    if (PopupWaveShop* shop = ui->GetUI<PopupWaveShop>()) end = shop->GetStateBtn();
  }
  ProjectUtility::PlayGoodsEffect(engine::Vec3{0, 0, 0}, static_cast<int32_t>(Config::RewardType::Food), food, 0,
                                  engine::BigInteger(0), true, nullptr, 0, {}, true, false, false, end);
  // Saved after the payment and AddFoodData, so the snapshot is taken from the state after the
  // sale.
  mode.InGameData().InGameSaveData();
  if (FoodSystem* foods = RootSystemOf<FoodSystem>()) foods->LogFoodList.push_back(food);
}

}  // namespace Quorvane

namespace engine {

bool FieldCodec<Quorvane::WaveShopComponent::StarsImg>::Read(const nlohmann::json& j,
                                                             Quorvane::WaveShopComponent::StarsImg& v, LoadContext& c,
                                                             std::string& e) {
  // Lets each element of StarImgs be read as a record of its two object references.
  return ReadRecord(j, c, e, [&v](Fields& f) { f("DisableImg", v.DisableImg)("EnableImg", v.EnableImg); });
}

}  // namespace engine
