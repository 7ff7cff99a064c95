/*
 * Turns a weapon's level into a firing interval and counts that interval down. Writing the level
 * cell runs ComputeCoolTime, whose CoolTime is what Rearm later uses to scale the remaining wait.
 * The stat block is read only during that computation, so a later change to its divisor takes
 * effect at the next delivery of the level cell.
 */
#include "data/EquipWeaponData.h"

#include "core/Config.h"
#include "data/DataServices.h"
#include "data/InGamePlayerData.h"
#include "data/Rows.h"
#include "data/tables/WeaponInfoData.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "engine/time/Time.h"

namespace Quorvane {

namespace {
constexpr auto kAttackSpeedBuff = static_cast<int32_t>(Config::WorkShopIdx::AttackSpeed);
}

EquipWeaponData::EquipWeaponData(int32_t weaponidx, int32_t level, int32_t order, const InGamePlayerData* stats)
    : WeaponIdx(weaponidx), LevelProperty(level), EquipTileOrder(order), stats_(stats) {
  if (engine::Engine::CurrentOrNull() != nullptr) NextFireTime = static_cast<float>(engine::Time::time());
  // The first delivery runs ComputeCoolTime inside this call, so WeaponIdx and stats_ must already
  // be set.
  cell_ = LevelProperty.Subscribe([this](const int32_t&) { ComputeCoolTime(); });
}

void EquipWeaponData::ComputeCoolTime() {
  const WeaponInfoData* row = Rows::Weapon(WeaponIdx, Level());
  if (row == nullptr) return;  // a level without a row keeps the interval it had
  double divisor = stats_ != nullptr ? stats_->AttackCoolTime : 100.0;
  // A stat block that SetInfo has not filled still holds 0 and lands here.
  if (divisor <= 0) {
    engine::Log::Warning("EquipWeaponData: firing-interval divisor {} of weapon {} is not positive; 100 is used",
                         divisor, WeaponIdx);
    divisor = 100.0;
  }
  // The row holds hundredths of a second: 150 with divisor 100 gives 1.5 s, with divisor 150 it
  // gives 1 s.
  const double seconds = row->cooltime * 100.0 / divisor / 100.0;
  IRunBuffs& buffs = DataServices::Get().Service<IRunBuffs>();
  const double card = buffs.CardBuff(kAttackSpeedBuff, true) * 100.0;
  const double training = buffs.TrainingValue(kAttackSpeedBuff, true) * 100.0;
  // A speed buff shortens the interval: 1.25 becomes 125 and a factor of 0.8. A buff of zero or
  // less counts as 1, which also avoids dividing by zero.
  const double cardFactor = card > 0 ? 100.0 / card : 1.0;
  const double trainingFactor = training > 0 ? 100.0 / training : 1.0;
  CoolTime = cardFactor * (trainingFactor * seconds);
}

void EquipWeaponData::Rearm(float now) {
  if (IsReadyShoot) return;
  const float wait = NextFireTime - now;
  // With an interval of 2 s and 0.5 s to wait the share is 0.25.
  AttackCoolTimeProperty.SetValue(CoolTime > 0 ? static_cast<float>(wait / (CoolTime / 10.0) / 10.0) : 0.0f);
  if (now >= NextFireTime) IsReadyShoot = true;
}

}  // namespace Quorvane
