/*
 * Prices a shortfall of run money in gems, shows that price on a pay button and settles the
 * purchase when it is tapped. Set prepares each showing: it stores the caller's completion, the
 * price and the purchase type, and clears the paid flag. OnClickReward relies on those values, so
 * Set has to run before the button can be used. The button's state is computed once in Set, while
 * the tap checks the gem balance again.
 */
#include "bag/PopupMoneyNotEnough.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/Config.h"
#include "data/ProjectUtility.h"
#include "data/Rows.h"
#include "data/UserDataSystem.h"
#include "data/tables/FoodInfoData.h"
#include "engine/objects/Fields.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quorvane {

// Each started block of ten costs one gem, and a full ten already starts the next: 9 gives 1, 10
// gives 2, 25 gives 3. The minimum price is therefore 1, and the upper clamp keeps the narrowing
// cast in range.
int32_t PopupMoneyNotEnough::GemCost(int64_t diffcost) {
  const int64_t cost = std::max<int64_t>(diffcost, 1) / 10 + 1;
  return static_cast<int32_t>(std::min<int64_t>(cost, std::numeric_limits<int32_t>::max()));
}

void PopupMoneyNotEnough::Bind(engine::Fields& f) {
  UIBase::Bind(f);
  f("RewardBtn", RewardBtn)("RewardText", RewardText)("FoodRewardImg", FoodRewardImg)("WeaponObj", WeaponObj);
}

void PopupMoneyNotEnough::OnCreated() {
  UIBase::OnCreated();
  if (engine::Button* button = RewardBtn.Get()) {
    engine::Ref<PopupMoneyNotEnough> self(this);
    button->onClick.AddListener([self] {
      if (PopupMoneyNotEnough* popup = self.Get()) popup->OnClickReward();
    });
  }
}

void PopupMoneyNotEnough::Set(int32_t diffcost, std::function<void()> confirmaction, NotEnoughType type,
                              int32_t rewardidx) {
  ConfirmAction = std::move(confirmaction);
  paid_ = false;
  RewardCost = GemCost(diffcost);
  if (engine::Text* text = RewardText.Get()) text->text = std::to_string(RewardCost);
  // Gems that do not cover the price cannot pay it: the button says so instead of ignoring the tap.
  if (engine::Button* button = RewardBtn.Get()) {
    const UserDataSystem* store = ProjectUtility::Store();
    button->interactable = store != nullptr && store->Cash.Value() >= RewardCost;
  }
  Type = type;
  if (engine::Image* food = FoodRewardImg.Get()) food->gameObject()->SetActive(type == NotEnoughType::Food);
  if (engine::GameObject* weapon = WeaponObj.Get()) weapon->SetActive(type == NotEnoughType::Weapon);
  // rewardidx is read only past this point, so a Weapon purchase can pass -1.
  if (type != NotEnoughType::Food) return;
  const FoodInfoData* row = Rows::Food(rewardidx);
  Config* config = Config::Instance();
  engine::Image* image = FoodRewardImg.Get();
  if (row != nullptr && config != nullptr && image != nullptr) image->sprite = config->GetCommonImg(row->image);
}

void PopupMoneyNotEnough::OnClickReward() {
  UserDataSystem* store = ProjectUtility::Store();
  // Once paid, a second tap during the hide pays nothing more.
  if (paid_ || store == nullptr || store->Cash.Value() < RewardCost) return;
  paid_ = true;
  // The negative amount takes the gems, before the completion runs.
  store->SetReward(Config::RewardType::Currency, static_cast<int32_t>(Config::CurrencyID::Cash), -RewardCost, true);
  if (ConfirmAction) ConfirmAction();
  Hide();
  ProjectUtility::ConsumeCashLog(RewardCost, Type == NotEnoughType::Food
                                                 ? ProjectUtility::LogCostCashType::FoodReRoll
                                                 : ProjectUtility::LogCostCashType::WeaponReRoll);
}

}  // namespace Quorvane
