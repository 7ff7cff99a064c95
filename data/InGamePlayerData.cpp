/*
 * Composes the run's stats from four sources: the character's row, food levels, training room and
 * skill cards. SetInfo computes them all once, fills the health and then subscribes to the food
 * list; from there each purchase goes through FoodPlayerValueConverter to the one stat it feeds.
 * Most stats are rebuilt from their sources rather than incremented, so computing them again is
 * harmless, but the maximum-health and instant-heal foods also act on the current health and must
 * run once per purchase.
 */
#include "data/InGamePlayerData.h"

#include <cmath>
#include <memory>

#include "core/Config.h"
#include "core/CoreRows.h"
#include "core/Define.h"
#include "data/DataServices.h"
#include "data/FoodBuff.h"
#include "data/FoodDataGroup.h"
#include "data/Rows.h"
#include "data/tables/FoodInfoData.h"
#include "data/tables/PlayerCharInfoData.h"
#include "engine/log/Log.h"

namespace Quorvane {

namespace {

using Buff = Config::WorkShopIdx;

// With multi false a missing buff answers 0, fit for a sum; with multi true it answers 1, fit for
// a product. The flag must match how the result is used.
double CB(Buff id, bool multi) {
  return DataServices::Get().Service<IRunBuffs>().CardBuff(static_cast<int32_t>(id), multi);
}
double TR(Buff id, bool multi) {
  return DataServices::Get().Service<IRunBuffs>().TrainingValue(static_cast<int32_t>(id), multi);
}

}  // namespace

const PlayerCharInfoData* InGamePlayerData::CharRow() const { return Rows::PlayerChar(UnitIdx); }

// A food at level 3 whose row value is 5 gives 15. The level is widened to 64 bits before the
// multiplication, so the product does not overflow 32 bits. A food without a row counts as 0, like
// one not bought.
double InGamePlayerData::FoodValue(int32_t foodidx) const {
  const FoodData* food = foods != nullptr ? foods->FindFoodData(foodidx) : nullptr;
  if (food == nullptr) return 0.0;
  const FoodInfoData* row = Rows::Food(foodidx);
  if (row == nullptr) return 0.0;
  return static_cast<double>(static_cast<int64_t>(food->FoodLevel()) * row->value);
}

void InGamePlayerData::SetInfo(int32_t unitidx) {
  // Set before the lookup because CharRow reads it. SetPlayerValue looks the row up the same way,
  // so it also does nothing while the character has no row.
  UnitIdx = unitidx;
  const PlayerCharInfoData* row = CharRow();
  if (row == nullptr) {
    engine::Log::Warning("InGamePlayerData: character {} has no PlayerCharInfo row; the stat block is not built",
                         unitidx);
    return;
  }
  // Walks the enum by number, so its values must stay contiguous from 0 with
  // SmallWeaponAddAttackCount last; a stat added after that one would not be built here.
  for (int32_t type = 0; type <= static_cast<int32_t>(PlayerAbilityType::SmallWeaponAddAttackCount); ++type) {
    SetPlayerValue(static_cast<PlayerAbilityType>(type));
  }
  // Regeneration, like the radius below, has no food part and no ability type, so it is computed
  // only here.
  SecondHpRegen = TR(Buff::HealthRegeneration, false) + CB(Buff::HealthRegeneration, false);
  // Must follow the loop: computing the maximum health also rescales whatever health was left in
  // the cell, and this line replaces that result with a full bar.
  CurHp.SetValue(StartHp.Value());

  const Define* define = CoreRows::Constants();
  if (define != nullptr) {
    // The table stores the radius in hundredths, so 500 becomes 5.
    BaseRaidus = static_cast<float>(define->GetValue("player_attack_radious")) / 100.0f;
  } else {
    engine::Log::Warning("InGamePlayerData: no Define table; the base attack radius stays {}", BaseRaidus);
  }
  // A zero in the row means neutral, not no range: 0 gives 1.0 and 150 gives 1.5. The divisor on
  // the next line treats 0 the same way and becomes 100.
  AttackRangeBuff = row->atk_range_factor != 0 ? row->atk_range_factor / 100.0 : 1.0;
  AttackCoolTime = row->attack_cooltime_value != 0 ? row->attack_cooltime_value : 100.0;
  // The factors multiply: a base of 5 with a range factor of 1.2, training at 1.1 and no card
  // gives 6.6.
  Raidus = CB(Buff::AttackRange, true) * (TR(Buff::AttackRange, true) * (BaseRaidus * AttackRangeBuff));
  WatchFoods();
}

void InGamePlayerData::SetPlayerValue(PlayerAbilityType type) {
  const PlayerCharInfoData* row = CharRow();
  if (row == nullptr) return;
  switch (type) {
    case PlayerAbilityType::PowerIncrease:
      // Food adds points to the base: a row value of 0 counts as 100, and a food value of 15 makes
      // it 115.
      PowerValue = (row->power_value != 0 ? row->power_value : 100.0) + FoodValue(FoodBuff::Attack);
      break;
    case PlayerAbilityType::CriticalDamageIncrease:
      // Training and card values are fractions here and are scaled to percent, so 0.25 adds 25
      // points, while the food and row values are already in percent.
      CriticalDamage = FoodValue(FoodBuff::CriticalDamage) + row->critical_dmg +
                       TR(Buff::CriticalHitDamage, false) * 100 + CB(Buff::CriticalHitDamage, false) * 100;
      break;
    case PlayerAbilityType::CriticalPercentIncrease:
      // Training and card are cut to whole points separately before adding: 12.5 and 12.5 count as
      // 12 + 12 = 24, not 25.
      CriticalPercent = std::trunc(TR(Buff::CriticalHitChance, false) * 100) + FoodValue(FoodBuff::CriticalPercent) +
                        row->critical_percent + std::trunc(CB(Buff::CriticalHitChance, false) * 100);
      break;
    case PlayerAbilityType::LuckIncrease:
      LuckValue =
          FoodValue(FoodBuff::Luck) + row->luck + std::trunc(TR(Buff::Luck, false)) + std::trunc(CB(Buff::Luck, false));
      break;
    case PlayerAbilityType::ShieldIncrease:
      ShieldGainValue = TR(Buff::ShieldGain, false) + FoodValue(FoodBuff::ShieldGain) + CB(Buff::ShieldGain, false);
      break;
    case PlayerAbilityType::LifeStealValue:
      LifeStealValue = TR(Buff::LifeSteal, false) + CB(Buff::LifeSteal, false) + FoodValue(FoodBuff::LifeSteal);
      break;
    case PlayerAbilityType::IncreaseMaxHealth:
      SetMaxHealth(*row);
      break;
    case PlayerAbilityType::HealIncrease:
      HealValue = static_cast<double>(row->hp_heal_value / 100);
      break;
    case PlayerAbilityType::EvaisionIncrease:
      EvasionValue = FoodValue(FoodBuff::Evasion);
      break;
    case PlayerAbilityType::ReflectionDamage:
      ReflectionValue = std::trunc(FoodValue(FoodBuff::Reflection));
      break;
    case PlayerAbilityType::SmallWeaponAddAttackCount:
      // Cut to a whole number, since the count cannot hold a fraction.
      SmallWeaponAttackCount = static_cast<int32_t>(std::trunc(FoodValue(FoodBuff::SmallWeaponAttack)));
      break;
  }
}

// In single precision as the stat was always tuned; the current health keeps its share of a new maximum
// and gains the food's health on top, never above the maximum.
void InGamePlayerData::SetMaxHealth(const PlayerCharInfoData& row) {
  // With 100 base health, a food value of 20 and neither training nor card, a is 20, m is 1 and
  // the maximum e is 120; a current health of 60 becomes 80.
  const float h = static_cast<float>(row.hp);
  const float food = static_cast<float>(FoodValue(FoodBuff::MaxHealth));
  const float a = food > 0 ? food * h / 100.0f : 0.0f;
  const float training = static_cast<float>(TR(Buff::MaximumHealth, false));
  float b = training > 0 ? training * h / 100.0f : 0.0f;
  const float card = static_cast<float>(CB(Buff::MaximumHealth, false));
  if (card > 0) b = b + card * h / 100.0f;
  // No training and no card leaves b at 0, which must become a multiplier of 1 or the base health
  // would vanish.
  const float m = b != 0 ? b : 1.0f;
  const float e = a + m * h;
  double c = CurHp.Value() * m + a;
  if (c > e) c = e;
  // The default rounding mode rounds half to even.
  CurHp.SetValue(std::nearbyint(c));
  // Rounded the same way as the current health, which was capped at e first, so rounding cannot
  // lift the current health above the maximum.
  StartHp.SetValue(std::nearbyint(static_cast<double>(e)));
}

// Most cases recompute a stat from the food's total level, so the new level must be stored before
// this runs. Ids outside the list are ignored without a warning.
void InGamePlayerData::FoodPlayerValueConverter(int32_t foodidx) {
  switch (foodidx) {
    case FoodBuff::Attack:
      SetPlayerValue(PlayerAbilityType::PowerIncrease);
      break;
    case FoodBuff::CriticalPercent:
      SetPlayerValue(PlayerAbilityType::CriticalPercentIncrease);
      break;
    case FoodBuff::CriticalDamage:
      SetPlayerValue(PlayerAbilityType::CriticalDamageIncrease);
      break;
    case FoodBuff::MaxHealth:
      SetPlayerValue(PlayerAbilityType::IncreaseMaxHealth);
      break;
    case FoodBuff::ShieldGain:
      SetPlayerValue(PlayerAbilityType::ShieldIncrease);
      break;
    case FoodBuff::Luck:
      SetPlayerValue(PlayerAbilityType::LuckIncrease);
      break;
    case FoodBuff::Reflection:
      SetPlayerValue(PlayerAbilityType::ReflectionDamage);
      break;
    case FoodBuff::LifeSteal:
      SetPlayerValue(PlayerAbilityType::LifeStealValue);
      break;
    case FoodBuff::InstantHeal:
      if (const FoodInfoData* row = Rows::Food(FoodBuff::InstantHeal)) {
        // Heals a percentage of the maximum regardless of the food's level: with 333 maximum
        // health and a value of 10, 33.3 is cut to 33.
        Heal(static_cast<int32_t>(std::trunc(StartHp.Value() * row->value / 100)));
      } else {
        engine::Log::Warning("InGamePlayerData: the instant-heal food {} has no FoodInfo row; nothing is healed",
                             FoodBuff::InstantHeal);
      }
      break;
    case FoodBuff::SmallWeaponAttack:
      SetPlayerValue(PlayerAbilityType::SmallWeaponAddAttackCount);
      break;
    case FoodBuff::Evasion:
      SetPlayerValue(PlayerAbilityType::EvaisionIncrease);
      break;
    default:
      break;
  }
}

void InGamePlayerData::Heal(int32_t value) {
  const double cur = CurHp.Value();
  // Keeps a heal from reviving a dead player.
  if (cur <= 0) return;
  CurHp.SetValue(cur + value >= StartHp.Value() ? StartHp.Value() : cur + value);
}

// A new food applies at once; its level cell then applies it again for every later purchase. The cell's
// first delivery (its current value, at subscription) is the purchase just applied and is skipped, so a
// food never counts twice.
void InGamePlayerData::WatchFoods() {
  // Drops the list watcher and the level watchers of an earlier SetInfo; otherwise a purchase
  // would apply once for each build of the stat block.
  disposables.Clear();
  if (foods == nullptr) {
    engine::Log::Warning("InGamePlayerData: no run food list is attached; foods bought in the run do not apply");
    return;
  }
  disposables.Add(foods->FoodDataList.ObserveAdd([this](size_t, const std::shared_ptr<FoodData>& food) {
    if (food == nullptr) return;
    const int32_t foodidx = food->FoodIdx;
    // FoodValue searches the run's list, so this counts the new food only if it is already in the
    // list when the callback runs.
    FoodPlayerValueConverter(foodidx);
    // Shared with the callback because the flag must outlive this function: it is read at every
    // later level change.
    auto armed = std::make_shared<bool>(false);
    disposables.Add(food->FoodLevelReaciveProperty.Subscribe([this, foodidx, armed](const int32_t&) {
      if (*armed) FoodPlayerValueConverter(foodidx);
    }));
    *armed = true;
  }));
}

}  // namespace Quorvane
