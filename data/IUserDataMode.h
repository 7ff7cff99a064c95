#pragma once
// The player's progress in one play mode: the run's money, the lobby's material and candy, stage progress
// and the run's state, cards, training room, gem bank, unit cards, journey, the run's board, stats and
// foods, owned weapons, the run snapshot, start weapons and the weapon book. Features reach it only
// through UserDataSystem::CurMode, never a container directly.
//
// Reading a property gives the container's own object, never a copy. Records, lists and cells are never
// replaced: a load refills them in place, so a screen or the battle that holds one keeps seeing the
// current data. Only the plain values (the two dates and the weapon-pass order) are written whole.

#include <cstdint>
#include <memory>
#include <vector>

#include "data/BagData.h"
#include "data/FoodDataGroup.h"
#include "data/InGameData.h"
#include "data/InGamePlayerData.h"
#include "data/JourneyData.h"
#include "data/PiggyBankAdRewardData.h"
#include "data/PlayerStartWeaponData.h"
#include "data/StageData.h"
#include "data/UnitCardData.h"
#include "data/UpgradeCardInfo.h"
#include "data/WeaponBookData.h"
#include "data/WorkShopData.h"
#include "data/WorkShopUnlockData.h"
#include "engine/bigint/BigInteger.h"
#include "engine/reactive/ReactiveCollection.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/time/DateTime.h"

namespace Quorvane {

class IUserDataMode {
 public:
  using Currency = engine::ReactiveProperty<engine::BigInteger>;
  using UnitCards = engine::ReactiveCollection<std::shared_ptr<::UnitCardData>>;
  using WeaponBook = engine::ReactiveCollection<std::shared_ptr<Quorvane::WeaponBookData>>;

  virtual ~IUserDataMode() = default;

  virtual Currency& Money() = 0;
  virtual const Currency& Money() const = 0;
  virtual Currency& Material() = 0;
  virtual const Currency& Material() const = 0;
  virtual engine::DateTime LastLoginTime() const = 0;
  virtual void SetLastLoginTime(engine::DateTime time) = 0;
  virtual engine::DateTime GameSpeedEndTime() const = 0;
  virtual void SetGameSpeedEndTime(engine::DateTime time) = 0;
  virtual Quorvane::StageData& StageData() = 0;
  virtual const Quorvane::StageData& StageData() const = 0;
  virtual std::vector<Quorvane::WorkShopData>& WorkShopBuffList() = 0;
  virtual const std::vector<Quorvane::WorkShopData>& WorkShopBuffList() const = 0;
  virtual Quorvane::UpgradeCardInfo& UpgradeCardInfo() = 0;
  virtual const Quorvane::UpgradeCardInfo& UpgradeCardInfo() const = 0;
  virtual std::vector<Quorvane::WorkShopUnlockData>& WorkShopUnlockData() = 0;
  virtual const std::vector<Quorvane::WorkShopUnlockData>& WorkShopUnlockData() const = 0;
  virtual PiggyBankAdRewardData& PiggyBankAdReward() = 0;
  virtual const PiggyBankAdRewardData& PiggyBankAdReward() const = 0;
  virtual UnitCards& UnitCardDatas() = 0;
  virtual const UnitCards& UnitCardDatas() const = 0;
  virtual engine::ReactiveProperty<int32_t>& Candy() = 0;
  virtual const engine::ReactiveProperty<int32_t>& Candy() const = 0;
  virtual Quorvane::JourneyData& JourneyData() = 0;
  virtual const Quorvane::JourneyData& JourneyData() const = 0;
  virtual Quorvane::BagData& BagData() = 0;
  virtual const Quorvane::BagData& BagData() const = 0;
  virtual Quorvane::InGamePlayerData& InGamePlayerData() = 0;
  virtual const Quorvane::InGamePlayerData& InGamePlayerData() const = 0;
  virtual Quorvane::FoodDataGroup& FoodDataGroup() = 0;
  virtual const Quorvane::FoodDataGroup& FoodDataGroup() const = 0;
  virtual std::vector<int32_t>& WeaponDatas() = 0;
  virtual const std::vector<int32_t>& WeaponDatas() const = 0;
  virtual std::vector<int32_t>& MileStoneGetWeaponDatas() = 0;
  virtual const std::vector<int32_t>& MileStoneGetWeaponDatas() const = 0;
  virtual Quorvane::InGameData& InGameData() = 0;
  virtual const Quorvane::InGameData& InGameData() const = 0;
  virtual Quorvane::PlayerStartWeaponData& PlayerStartWeaponData() = 0;
  virtual const Quorvane::PlayerStartWeaponData& PlayerStartWeaponData() const = 0;
  virtual WeaponBook& WeaponBookDatas() = 0;
  virtual const WeaponBook& WeaponBookDatas() const = 0;
  virtual int32_t WorkShopWeaponRewardOrder() const = 0;
  virtual void SetWorkShopWeaponRewardOrder(int32_t order) = 0;
};

}  // namespace Quorvane
