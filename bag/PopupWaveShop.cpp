/*
 * Rolls food offers onto the shop's cards, sells rerolls and reports the visit when it ends.
 * OnCreated builds the panel and copies its references into this object before it wires the
 * buttons. Init starts a visit: it resets the price, rolls through GachaFood, empties the log of
 * bought foods and watches the Cash balance until the popup hides. SelectFoodList is kept between
 * visits, which is how RollOffer knows the previous offer.
 */
#include "bag/PopupWaveShop.h"

#include <algorithm>
#include <string>

#include "bag/PopupInGameMergeInventory.h"
#include "bag/PopupStates.h"
#include "bag/WaveShopComponent.h"
#include "battle/FoodSystem.h"
#include "core/Config.h"
#include "core/RootAnalytics.h"
#include "core/RootSystemOf.h"
#include "core/UISystem.h"
#include "data/FoodData.h"
#include "data/FoodDataGroup.h"
#include "data/IUserDataMode.h"
#include "data/ProjectUtility.h"
#include "data/Rows.h"
#include "data/StageData.h"
#include "data/UserDataSystem.h"
#include "data/tables/FoodInfoData.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "engine/objects/Fields.h"
#include "engine/objects/GameObject.h"
#include "engine/random/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Quorvane {

namespace {

bool Contains(const std::vector<int32_t>& list, int32_t value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// All randomness comes in through draw, so a fixed draw gives a fixed offer. With base foods 1 to
// 4, a previous offer of 1 and draws of 0 and 1, the list left is 2, 3, 4: the first draw takes 2,
// the second takes 4 from 3, 4.
std::vector<int32_t> PopupWaveShop::RollOffer(std::span<const FoodInfoData> rows, const std::vector<int32_t>& previous,
                                              const std::vector<int32_t>& maxed,
                                              const std::function<int32_t(int32_t)>& draw) {
  std::vector<int32_t> base;
  std::vector<int32_t> special;
  for (const FoodInfoData& row : rows) {
    if (Contains(previous, row.idx) || Contains(maxed, row.idx)) continue;
    // Rows of other grades go into neither list and are not offered.
    if (row.grade == 1) base.push_back(row.idx);
    if (row.grade == 2) special.push_back(row.idx);
  }
  std::vector<int32_t> offer;
  if (base.size() > 2) {
    // Draws without putting back, so the loop always ends after two draws.
    std::vector<int32_t> left = base;
    while (offer.size() < 2) {
      // The clamp keeps a draw outside the range on the list. Its upper bound cannot fall below 0,
      // as at least two foods are left at each draw.
      const int32_t i = std::clamp(draw(static_cast<int32_t>(left.size())), 0, static_cast<int32_t>(left.size()) - 1);
      offer.push_back(left[static_cast<size_t>(i)]);
      left.erase(left.begin() + i);
    }
  } else {
    // With two or fewer candidates there is nothing to choose: all of them are offered in table
    // order without a draw.
    offer = base;
  }
  // The special food goes behind the base foods, so with a single base food left it lands on the
  // second card and not the third.
  if (!special.empty()) {
    const int32_t i =
        std::clamp(draw(static_cast<int32_t>(special.size())), 0, static_cast<int32_t>(special.size()) - 1);
    offer.push_back(special[static_cast<size_t>(i)]);
  }
  return offer;
}

void PopupWaveShop::Bind(engine::Fields& f) {
  UIBase::Bind(f);
  f("PanelTemplate", PanelTemplate);
}

void PopupWaveShop::BuildPanel() {
  engine::GameObject* object = engine::Engine::Current().assets().Instantiate(PanelTemplate, gameObject());
  WaveShopPanel* panel = object != nullptr ? object->GetComponent<WaveShopPanel>() : nullptr;
  if (panel == nullptr) {
    engine::Log::Error("PopupWaveShop: the panel template '{}' did not build a WaveShopPanel; the shop shows nothing",
                       PanelTemplate);
    // An object without the panel component is of no use here, so it is removed rather than left
    // under the shop.
    if (object != nullptr) engine::Object::Destroy(object);
    return;
  }
  // Copies just the WaveShopRefs part of the panel, so names such as ReRollBtn and
  // WaveShopComponentList work as this popup's own members. If the build fails they are left as
  // they were, and their users test for null.
  static_cast<WaveShopRefs&>(*this) = static_cast<const WaveShopRefs&>(*panel);
}

void PopupWaveShop::OnCreated() {
  UIBase::OnCreated();
  // Has to come before the listeners, because the buttons they attach to arrive with the panel.
  BuildPanel();
  engine::Ref<PopupWaveShop> self(this);
  auto listen = [&self](const engine::Ref<engine::Button>& button, void (PopupWaveShop::*action)()) {
    if (engine::Button* b = button.Get()) {
      b->onClick.AddListener([self, action] {
        if (PopupWaveShop* me = self.Get()) (me->*action)();
      });
    }
  };
  listen(ReRollBtn, &PopupWaveShop::OnClickReroll);
  listen(StartBtn, &PopupWaveShop::OnClickStart);
  listen(StateBtn, &PopupWaveShop::OnClickState);
}

void PopupWaveShop::Init() {
  ReRollCount = 0;
  SetReRollText(0);
  GachaFood();
  // OnClickStart reports this list, so it is emptied to hold only the foods of this visit.
  if (FoodSystem* foods = RootSystemOf<FoodSystem>()) foods->LogFoodList.clear();
  // Init may run again without a hide in between, and the old watcher would then stay beside the
  // new one.
  cashWatch_.Clear();
  if (UserDataSystem* store = ProjectUtility::Store()) {
    engine::Ref<PopupWaveShop> self(this);
    cashWatch_.Add(store->Cash.Subscribe([self](const auto&) {
      if (PopupWaveShop* me = self.Get()) me->RefreshRerollAvailability();
    }));
  }
}

void PopupWaveShop::OnHideBefore() {
  UIBase::OnHideBefore();
  cashWatch_.Clear();
}

// Compares with ReRollPrice, so it has to run after SetReRollText whenever the price changes. A
// balance equal to the price is enough.
void PopupWaveShop::RefreshRerollAvailability() {
  engine::Button* button = ReRollBtn.Get();
  const UserDataSystem* store = ProjectUtility::Store();
  if (button != nullptr && store != nullptr) button->interactable = store->Cash.Value() >= ReRollPrice;
}

void PopupWaveShop::SetReRollText(int32_t rerollcount) {
  const FoodSystem* foods = RootSystemOf<FoodSystem>();
  // The count is of rerolls already made, so 0 gives the base price: a value of 20 and an increase
  // of 10 give 20, 30, 40.
  ReRollPrice = foods != nullptr ? foods->food_reroll_value + rerollcount * foods->food_reroll_increase : 0;
  if (engine::Text* text = ReRollPirceText.Get()) text->text = std::to_string(ReRollPrice);
}

void PopupWaveShop::GachaFood() {
  std::vector<int32_t> maxed;
  if (UserDataSystem* store = ProjectUtility::Store()) {
    for (const auto& food : store->ActiveMode().FoodDataGroup().FoodDataList) {
      const FoodInfoData* row = food != nullptr ? Rows::Food(food->FoodIdx) : nullptr;
      if (row != nullptr && food->FoodLevel() >= row->max_lv) maxed.push_back(food->FoodIdx);
    }
  }
  // Moved out before the new roll replaces it. Only this one offer is barred, so a food from two
  // rolls ago can return.
  const std::vector<int32_t> previous = std::move(SelectFoodList);
  SelectFoodList =
      RollOffer(Rows::Foods(), previous, maxed, [](int32_t count) { return engine::Random::Range(0, count); });
  // Each card is reset first, because an offer shorter than the row of cards would otherwise leave
  // foods of the last roll on the rest.
  for (const auto& card : WaveShopComponentList) {
    if (WaveShopComponent* c = card.Get()) c->Set(-1);
  }
  for (size_t i = 0; i < SelectFoodList.size() && i < WaveShopComponentList.size(); ++i) {
    if (WaveShopComponent* c = WaveShopComponentList[i].Get()) c->Set(SelectFoodList[i]);
  }
}

void PopupWaveShop::OnClickReroll() {
  UserDataSystem* store = ProjectUtility::Store();
  if (store == nullptr || store->Cash.Value() < ReRollPrice) return;
  // Kept for the log below, since SetReRollText overwrites ReRollPrice with the next price.
  const int32_t price = ReRollPrice;
  store->SetReward(Config::RewardType::Currency, static_cast<int32_t>(Config::CurrencyID::Cash),
                   -engine::BigInteger(price), true);
  ++ReRollCount;
  SetReRollText(ReRollCount);
  // The balance has to be tested against the new price too. With 25 gems and prices of 10 and then
  // 20, the 15 left would cover the old price but not the new one.
  RefreshRerollAvailability();
  GachaFood();
  ProjectUtility::ConsumeCashLog(price, ProjectUtility::LogCostCashType::FoodReRoll);
}

void PopupWaveShop::OnClickStart() {
  Hide();
  UISystem* ui = RootSystemOf<UISystem>();
  if (ui != nullptr) {
    if (PopupInGameMergeInventory* bag = ui->GetUI<PopupInGameMergeInventory>()) {
      bag->ChangeBtnState(IMergeInventory::BtnState::NightSkip);
    }
  }
  UserDataSystem* store = ProjectUtility::Store();
  const FoodSystem* foods = RootSystemOf<FoodSystem>();
  QvParameters params;
  if (store != nullptr) {
    const StageData& stage = store->ActiveMode().StageData();
    params.emplace_back("stage", stage.StageIdx);
    params.emplace_back("idx", stage.WaveIdxProperty.Value());
  }
  const std::vector<int32_t> bought = foods != nullptr ? foods->LogFoodList : std::vector<int32_t>{};
  params.emplace_back("type", bought.empty() ? 0 : 1);
  // The keys count from 1 in the log's order: bought foods 12 and 30 are sent as food1 = 12 and
  // food2 = 30.
  for (size_t i = 0; i < bought.size(); ++i) params.emplace_back("food" + std::to_string(i + 1), bought[i]);
  SendRootEvent("m_cat_shop", params);
}

void PopupWaveShop::OnClickState() {
  if (UISystem* ui = RootSystemOf<UISystem>()) ui->OpenUI<PopupStates>([](PopupStates* sheet) { sheet->Init(); });
}

// Gives the origin when there is no button, which a caller cannot tell from a button placed there.
engine::Vec3 PopupWaveShop::GetStateBtn() const {
  const engine::Button* button = StateBtn.Get();
  return button != nullptr ? button->transform()->position() : engine::Vec3{0, 0, 0};
}

}  // namespace Quorvane
