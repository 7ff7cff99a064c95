#include "bag/PopupStates.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "battle/FoodSystem.h"
#include "battle/GameSpeedSystem.h"
#include "battle/InGameUnitSystem.h"
#include "battle/UnitSystem.h"
#include "core/Config.h"
#include "core/Localize.h"
#include "core/LocalizeExtention.h"
#include "core/NumberText.h"
#include "core/RootSystemOf.h"
#include "core/Tables.h"
#include "data/FoodData.h"
#include "data/FoodDataGroup.h"
#include "data/IUserDataMode.h"
#include "data/ProjectUtility.h"
#include "data/StageData.h"
#include "data/UserDataSystem.h"
#include "data/tables/CardInfo.h"
#include "data/tables/PlayerCharInfo.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "engine/objects/Fields.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Text.h"
#include "progression/CardSystem.h"
#include "progression/WorkshopSystem.h"

namespace Quorvane {

namespace {

const Localize* LocalizeTable() {
  const Tables* tables = Tables::Instance();
  return tables != nullptr ? tables->GetTable<Localize>() : nullptr;
}

// Conversion toward zero, kept inside the 32-bit range.
int64_t Trunc(double value) {
  if (!std::isfinite(value)) return 0;
  const double t = std::trunc(value);
  if (t > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (t < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int64_t>(t);
}

}  // namespace

std::optional<PopupStates::StatText> PopupStates::StatRow(int32_t k, const Inputs& in) {
  const auto K = [&](int32_t id, bool m) { return in.card ? in.card(id, m) : (m ? 1.0 : 0.0); };
  const auto T = [&](int32_t id, bool m) { return in.training ? in.training(id, m) : (m ? 1.0 : 0.0); };
  const auto F = [&](int32_t id) { return in.food ? in.food(id) : 0.0; };
  const PlayerCharInfoData* P = in.player;
  const auto f1 = [](double v, const char* key) { return StatText{NumberText::F1(v), key}; };
  switch (k) {
    case 1:
    case 2:
      return f1(K(k, true) * T(k, true), "str_labs_upgrade_desc_5");
    case 3: {
      if (P == nullptr) return std::nullopt;
      const int64_t chance = Trunc(T(3, false) * 100) + Trunc(F(2)) + P->critical_percent + Trunc(K(3, false) * 100);
      return f1(static_cast<double>(chance), "str_labs_upgrade_desc_2");
    }
    case 4:
      if (P == nullptr) return std::nullopt;
      return f1(F(3) + static_cast<double>(Trunc(T(4, false) * 100) + Trunc(K(4, false) * 100) + P->critical_dmg),
                "str_labs_upgrade_desc_4");
    case 5: {
      if (P == nullptr) return std::nullopt;
      const double r = P->atk_range_factor != 0 ? P->atk_range_factor / 100.0 : 1.0;
      return f1(K(5, true) * (T(5, true) * (in.attackRadius * r)), "str_labs_upgrade_desc_1");
    }
    case 6:
      return f1(T(6, true) * K(6, true), "str_labs_upgrade_desc_5");
    case 7: {
      const float radius = in.arrangeBase * static_cast<float>(T(7, true)) * static_cast<float>(K(7, true)) * 100.0f;
      return StatText{NumberText::Float(radius), "str_labs_upgrade_desc_1"};
    }
    case 8:
      return f1(T(8, true) * K(8, true), "str_labs_upgrade_desc_2");
    case 11:
      return f1(T(11, false) + K(11, false), "str_labs_upgrade_desc_2");
    case 12: {
      if (P == nullptr) return std::nullopt;
      const float hp = static_cast<float>(P->hp);
      const float food = static_cast<float>(F(4));
      const float training = static_cast<float>(T(12, false));
      const float card = static_cast<float>(K(12, false));
      float health = hp;
      if (food > 0) health += food * hp / 100.0f;
      if (training > 0) health += training * hp - hp;
      if (card > 0) health += card * hp - hp;
      return StatText{NumberText::Float(health), "str_labs_upgrade_desc_1"};
    }
    case 13:
      return f1(T(13, false) + K(13, false), "str_labs_upgrade_desc_1");
    case 14:
      return f1(T(14, false) + K(14, false), "str_labs_upgrade_desc_5");
    case 15:
      return f1(T(15, false) + K(15, false) + F(12), "str_labs_upgrade_desc_2");
    case 16:
      return f1(K(16, false) + (T(16, false) + F(5)), "str_labs_upgrade_desc_4");
    case 17:
      return StatText{NumberText::F2(K(17, true) * T(17, true)), "str_labs_upgrade_desc_5"};
    case 18:
      return f1(T(18, false) + K(18, false), "str_labs_upgrade_desc_3");
    case 19: {
      const double v = K(19, true) * T(19, true);
      // No card and no upgrade multiply by exactly 1: that is no extra material at all.
      return f1(v == 1.0 ? 0.0 : v, "str_labs_upgrade_desc_4");
    }
    case 20:
      return f1(T(20, false) + K(20, false), "str_labs_upgrade_desc_3");
    case 22:
      if (P == nullptr) return std::nullopt;
      return StatText{std::to_string(Trunc(T(22, false)) + Trunc(K(22, false)) + P->luck), "str_labs_upgrade_desc_3"};
    case 23:
      return StatText{std::to_string(Trunc(K(23, false))), "str_labs_upgrade_desc_3"};
    default:
      return std::nullopt;
  }
}

PopupStates::Inputs PopupStates::GameInputs() {
  Inputs in;
  in.card = [](int32_t id, bool m) {
    const CardSystem* cards = RootSystemOf<CardSystem>();
    return cards != nullptr ? cards->GetCardbuff(id, m, true) : (m ? 1.0 : 0.0);
  };
  in.training = [](int32_t id, bool m) {
    const WorkshopSystem* workshop = RootSystemOf<WorkshopSystem>();
    return workshop != nullptr ? workshop->GetBuffValue(id, m) : (m ? 1.0 : 0.0);
  };
  in.food = [](int32_t id) {
    const FoodSystem* foods = RootSystemOf<FoodSystem>();
    return foods != nullptr ? foods->FindBuffValue(id, false) : 0.0;
  };
  const Tables* tables = Tables::Instance();
  const PlayerCharInfo* players = tables != nullptr ? tables->GetTable<PlayerCharInfo>() : nullptr;
  in.player = players != nullptr ? players->GetData(1) : nullptr;
  if (const InGameUnitSystem* units = RootSystemOf<InGameUnitSystem>())
    in.attackRadius = units->player_attack_radious();
  if (const UnitSystem* units = RootSystemOf<UnitSystem>()) in.arrangeBase = units->arrange_base();
  return in;
}

void PopupStates::Bind(engine::Fields& f) {
  UIBase::Bind(f);
  f("BuffValueList", BuffValueList)("FoodRoot", FoodRoot)("NoneFoodObj", NoneFoodObj)("CachedRoot", CachedRoot);
  f("FoodRowTemplate", FoodRowTemplate);
}

void PopupStates::OnActivated() {
  UIBase::OnActivated();
  if (GameSpeedSystem* speed = RootSystemOf<GameSpeedSystem>()) speed->CurGameSpeedValue.SetValue(0.0f);
}

void PopupStates::OnHideAfter() {
  UIBase::OnHideAfter();
  if (GameSpeedSystem* speed = RootSystemOf<GameSpeedSystem>()) {
    speed->CurGameSpeedValue.SetValue(speed->InitGameSpeedValue.Value());
  }
}

FoodStateComponent* PopupStates::TakeFoodRow() {
  for (const auto& row : CachedComponents) {
    FoodStateComponent* r = row.Get();
    if (r != nullptr && !r->gameObject()->activeSelf()) return r;
  }
  engine::Transform* parent = CachedRoot.Get();
  engine::GameObject* object = engine::Engine::Current().assets().Instantiate(
      FoodRowTemplate, parent != nullptr ? parent->gameObject() : nullptr);
  FoodStateComponent* row = object != nullptr ? object->GetComponent<FoodStateComponent>() : nullptr;
  if (row == nullptr) {
    engine::Log::Error("PopupStates: the food row template '{}' has no FoodStateComponent; the food is not listed",
                       FoodRowTemplate);
    if (object != nullptr) engine::Object::Destroy(object);
    return nullptr;
  }
  object->transform()->SetLocalScale(engine::Vec3{1, 1, 1});
  CachedComponents.emplace_back(row);
  return row;
}

void PopupStates::Init() {
  UserDataSystem* store = ProjectUtility::Store();
  IUserDataMode* mode = store != nullptr ? &store->ActiveMode() : nullptr;
  const bool battle = mode != nullptr && mode->StageData().IsStartBattle.Value();
  const bool noFood = mode == nullptr || mode->FoodDataGroup().FoodDataList.Count() == 0;
  if (engine::GameObject* root = FoodRoot.Get()) root->SetActive(battle);
  if (engine::GameObject* none = NoneFoodObj.Get()) none->SetActive(battle && noFood);
  for (const auto& row : CachedComponents) {
    if (FoodStateComponent* r = row.Get()) r->gameObject()->SetActive(false);
  }
  if (mode != nullptr) {
    for (const auto& food : mode->FoodDataGroup().FoodDataList) {
      if (food == nullptr) continue;
      FoodStateComponent* row = TakeFoodRow();
      if (row == nullptr) break;
      row->gameObject()->SetActive(true);
      row->Set(food->FoodIdx);
    }
  }
  const Tables* tables = Tables::Instance();
  const CardInfo* cards = tables != nullptr ? tables->GetTable<CardInfo>() : nullptr;
  if (cards == nullptr) return;
  const Inputs inputs = GameInputs();
  const Localize* texts = LocalizeTable();
  for (const CardInfoData& card : cards->DataList()) {
    const std::optional<StatText> stat = StatRow(card.card_idx, inputs);
    if (!stat) continue;
    StateComponent* row = nullptr;
    for (const auto& r : BuffValueList) {
      if (r && r->TrainingIdx == card.card_idx) row = r.Get();
    }
    if (row == nullptr) {
      engine::Log::Warning("PopupStates: no stat row shows the buff {}; it is left out", card.card_idx);
      continue;
    }
    if (engine::Text* text = row->BuffText.Get()) {
      text->text = LocalizeExtention::GetFormat(texts, stat->textKey, stat->value);
    }
  }
}

}  // namespace Quorvane
