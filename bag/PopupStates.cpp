/*
 * Shows the run's foods and the player's combined stats while the game stands still. Init lists
 * the foods with pooled rows, then walks the card table and asks StatRow for each card's value,
 * which goes into the row of BuffValueList with the same index. StatRow takes all its numbers from
 * an Inputs value that GameInputs fills from the live systems, so the formulas themselves touch no
 * global state. Activation sets the game speed to 0 and OnHideAfter gives it back.
 */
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
#include "core/CoreRows.h"
#include "core/Localize.h"
#include "core/LocalizeExtention.h"
#include "core/NumberText.h"
#include "core/RootSystemOf.h"
#include "data/FoodBuff.h"
#include "data/FoodData.h"
#include "data/FoodDataGroup.h"
#include "data/IUserDataMode.h"
#include "data/ProjectUtility.h"
#include "data/Rows.h"
#include "data/StageData.h"
#include "data/UserDataSystem.h"
#include "data/tables/CardInfoData.h"
#include "data/tables/PlayerCharInfoData.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "engine/objects/Fields.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Text.h"
#include "progression/CardSystem.h"
#include "progression/WorkshopSystem.h"

namespace Quorvane {

namespace {

using Buff = ConfigEnums::WorkShopIdx;

// Conversion toward zero, kept inside the 32-bit range.
int64_t Trunc(double value) {
  // Has to come before the range checks: NaN fails every comparison, and casting it to an integer
  // is undefined.
  if (!std::isfinite(value)) return 0;
  const double t = std::trunc(value);
  if (t > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (t < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int64_t>(t);
}

}  // namespace

// Gives the value and text key for one buff index, or nothing when the index has no stat or the
// stat needs a player row that is missing. The flag m picks the kind of buff: true asks for a
// factor, whose neutral value is 1, and false for an addend, whose neutral value is 0. A source
// that is not set therefore leaves the result unchanged.
std::optional<PopupStates::StatText> PopupStates::StatRow(int32_t k, const Inputs& in) {
  const auto K = [&](Buff id, bool m) { return in.card ? in.card(static_cast<int32_t>(id), m) : (m ? 1.0 : 0.0); };
  const auto T = [&](Buff id, bool m) {
    return in.training ? in.training(static_cast<int32_t>(id), m) : (m ? 1.0 : 0.0);
  };
  // Food is only ever added, so its neutral value is 0.
  const auto F = [&](int32_t id) { return in.food ? in.food(id) : 0.0; };
  const PlayerCharInfoData* P = in.player;
  const auto f1 = [](double v, const char* key) { return StatText{NumberText::F1(v), key}; };
  const auto buff = static_cast<Buff>(k);
  switch (buff) {
    case Buff::AttackPower:
    case Buff::AttackSpeed:
      return f1(K(buff, true) * T(buff, true), "str_labs_upgrade_desc_5");
    case Buff::CriticalHitChance: {
      if (P == nullptr) return std::nullopt;
      // Training and card values are fractions and are scaled to percent; food and the player's
      // base are added as percent points. Each part is cut to a whole number before the sum:
      // training 0.058, food 3, base 5 and card 0.047 give 5 + 3 + 5 + 4 = 17, not 18.
      const int64_t chance = Trunc(T(Buff::CriticalHitChance, false) * 100) + Trunc(F(FoodBuff::CriticalPercent)) +
                             P->critical_percent + Trunc(K(Buff::CriticalHitChance, false) * 100);
      return f1(static_cast<double>(chance), "str_labs_upgrade_desc_2");
    }
    case Buff::CriticalHitDamage:
      if (P == nullptr) return std::nullopt;
      // Unlike the chance above, food is added uncut and can leave a fraction: food 2.5, training
      // 0.25, no card and a base of 150 give 177.5.
      return f1(F(FoodBuff::CriticalDamage) +
                    static_cast<double>(Trunc(T(Buff::CriticalHitDamage, false) * 100) +
                                        Trunc(K(Buff::CriticalHitDamage, false) * 100) + P->critical_dmg),
                "str_labs_upgrade_desc_4");
    case Buff::AttackRange: {
      if (P == nullptr) return std::nullopt;
      // The factor is a percentage, so 120 means 1.2. A 0 in the table stands for no change; used
      // as it is, it would show a range of 0.
      const double r = P->atk_range_factor != 0 ? P->atk_range_factor / 100.0 : 1.0;
      return f1(K(Buff::AttackRange, true) * (T(Buff::AttackRange, true) * (in.attackRadius * r)),
                "str_labs_upgrade_desc_1");
    }
    case Buff::DistanceProportionalDamage:
      return f1(T(Buff::DistanceProportionalDamage, true) * K(Buff::DistanceProportionalDamage, true),
                "str_labs_upgrade_desc_5");
    case Buff::ExplosionRadius: {
      // A base of 0.5 with a training factor of 1.5 and no card shows 75.
      const float radius = in.arrangeBase * static_cast<float>(T(Buff::ExplosionRadius, true)) *
                           static_cast<float>(K(Buff::ExplosionRadius, true)) * 100.0f;
      return StatText{NumberText::Float(radius), "str_labs_upgrade_desc_1"};
    }
    case Buff::KnockbackChance:
      return f1(T(Buff::KnockbackChance, true) * K(Buff::KnockbackChance, true), "str_labs_upgrade_desc_2");
    case Buff::HealthRegeneration:
      return f1(T(Buff::HealthRegeneration, false) + K(Buff::HealthRegeneration, false), "str_labs_upgrade_desc_2");
    case Buff::MaximumHealth: {
      if (P == nullptr) return std::nullopt;
      const float hp = static_cast<float>(P->hp);
      const float food = static_cast<float>(F(FoodBuff::MaxHealth));
      const float training = static_cast<float>(T(Buff::MaximumHealth, false));
      const float card = static_cast<float>(K(Buff::MaximumHealth, false));
      // Each bonus is taken from the base health, so they add up and do not compound. Food is a
      // percentage, while training and card are whole factors from which the base is subtracted
      // again. With 200 health, food 10, training 1.5 and no card the result is 200 + 20 + 100 =
      // 320.
      float health = hp;
      if (food > 0) health += food * hp / 100.0f;
      // The check matters because an absent buff is 0 here, not 1: without it the line would take
      // away the whole base health.
      if (training > 0) health += training * hp - hp;
      if (card > 0) health += card * hp - hp;
      return StatText{NumberText::Float(health), "str_labs_upgrade_desc_1"};
    }
    case Buff::AbsoluteDefense:
      return f1(T(Buff::AbsoluteDefense, false) + K(Buff::AbsoluteDefense, false), "str_labs_upgrade_desc_1");
    case Buff::ReflectDamage:
      return f1(T(Buff::ReflectDamage, false) + K(Buff::ReflectDamage, false), "str_labs_upgrade_desc_5");
    case Buff::LifeSteal:
      return f1(T(Buff::LifeSteal, false) + K(Buff::LifeSteal, false) + F(FoodBuff::LifeSteal),
                "str_labs_upgrade_desc_2");
    case Buff::ShieldGain:
      return f1(K(Buff::ShieldGain, false) + (T(Buff::ShieldGain, false) + F(FoodBuff::ShieldGain)),
                "str_labs_upgrade_desc_4");
    case Buff::CoinGain:
      return StatText{NumberText::F2(K(Buff::CoinGain, true) * T(Buff::CoinGain, true)), "str_labs_upgrade_desc_5"};
    case Buff::CoinsGainedPerWave:
      return f1(T(Buff::CoinsGainedPerWave, false) + K(Buff::CoinsGainedPerWave, false), "str_labs_upgrade_desc_3");
    case Buff::UpgradeMaterialChance: {
      const double v = K(Buff::UpgradeMaterialChance, true) * T(Buff::UpgradeMaterialChance, true);
      // No card and no upgrade multiply by exactly 1: that is no extra material at all.
      return f1(v == 1.0 ? 0.0 : v, "str_labs_upgrade_desc_4");
    }
    case Buff::CurrencyGainedPerWave:
      return f1(T(Buff::CurrencyGainedPerWave, false) + K(Buff::CurrencyGainedPerWave, false),
                "str_labs_upgrade_desc_3");
    case Buff::Luck:
      if (P == nullptr) return std::nullopt;
      // Both bonuses are cut separately: training 2.7, card 1.6 and a base of 5 give 2 + 1 + 5 =
      // 8.
      return StatText{std::to_string(Trunc(T(Buff::Luck, false)) + Trunc(K(Buff::Luck, false)) + P->luck),
                      "str_labs_upgrade_desc_3"};
    case Buff::AddBagCount:
      // Only the card counts here; training has no part in this stat.
      return StatText{std::to_string(Trunc(K(Buff::AddBagCount, false))), "str_labs_upgrade_desc_3"};
    default:
      // Init passes over such a card without a warning.
      return std::nullopt;
  }
}

// The three callbacks look their system up on every call and fall back to the neutral value when
// it is absent. The two radii are read once, here, so an Inputs value should be used at once and
// not kept; without their systems they keep the defaults of Inputs.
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
  in.player = Rows::PlayerChar(1);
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
  // Only the current speed is changed. InitGameSpeedValue must stay untouched, because OnHideAfter
  // restores the speed from it.
  if (GameSpeedSystem* speed = RootSystemOf<GameSpeedSystem>()) speed->CurGameSpeedValue.SetValue(0.0f);
}

void PopupStates::OnHideAfter() {
  UIBase::OnHideAfter();
  if (GameSpeedSystem* speed = RootSystemOf<GameSpeedSystem>()) {
    speed->CurGameSpeedValue.SetValue(speed->InitGameSpeedValue.Value());
  }
}

// Hands out the first inactive row of the pool and creates a new one only when all are in use.
// Being inactive is the sole mark of a free row, so the caller has to activate the row before
// asking for the next, or it may get the same one again.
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
    // An instance without the component never enters the pool, so it is destroyed here instead of
    // being left behind under CachedRoot.
    if (object != nullptr) engine::Object::Destroy(object);
    return nullptr;
  }
  object->transform()->SetLocalScale(engine::Vec3{1, 1, 1});
  CachedComponents.emplace_back(row);
  return row;
}

// Can be called again at any time to refresh the popup. The food area is visible only once the
// battle has started, and the note about having no food only inside that area.
void PopupStates::Init() {
  UserDataSystem* store = ProjectUtility::Store();
  IUserDataMode* mode = store != nullptr ? &store->ActiveMode() : nullptr;
  const bool battle = mode != nullptr && mode->StageData().IsStartBattle.Value();
  const bool noFood = mode == nullptr || mode->FoodDataGroup().FoodDataList.Count() == 0;
  if (engine::GameObject* root = FoodRoot.Get()) root->SetActive(battle);
  if (engine::GameObject* none = NoneFoodObj.Get()) none->SetActive(battle && noFood);
  // Frees the whole pool first. If the last call listed three foods and this one lists two, two
  // rows are reused and the third stays hidden.
  for (const auto& row : CachedComponents) {
    if (FoodStateComponent* r = row.Get()) r->gameObject()->SetActive(false);
  }
  if (mode != nullptr) {
    for (const auto& food : mode->FoodDataGroup().FoodDataList) {
      if (food == nullptr) continue;
      FoodStateComponent* row = TakeFoodRow();
      // The same template would fail for each remaining food as well, so the list stops after one
      // logged error.
      if (row == nullptr) break;
      row->gameObject()->SetActive(true);
      row->Set(food->FoodIdx);
    }
  }
  const std::span<const CardInfoData> cards = Rows::Cards();
  // Without card rows the stat texts keep what they showed before.
  if (cards.empty()) return;
  const Inputs inputs = GameInputs();
  const Localize* texts = CoreRows::Texts();
  for (const CardInfoData& card : cards) {
    // The card's index doubles as the buff index of StatRow and, below, as the TrainingIdx that
    // selects the row on screen.
    const std::optional<StatText> stat = StatRow(card.card_idx, inputs);
    if (!stat) continue;
    StateComponent* row = nullptr;
    for (const auto& r : BuffValueList) {
      // The search runs through the whole list, so if two rows share an index the later one gets
      // the text.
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
