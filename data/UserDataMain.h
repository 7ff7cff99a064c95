/*
 * Stores one play mode's progress by value and hands it out through the IUserDataMode accessors,
 * so calling code works on whichever container is active. Most accessors return references into
 * the container: a change made through one changes the stored progress and asks for no save by
 * itself. Reward grants reach money, material, candy and weapons this way, and the HUD mirrors are
 * copied from the container separately.
 */
#pragma once
// The main container: the play mode's progress that the save file keeps. A new one holds a new player's
// values: no money, material or candy, empty lists and every record at its own initial values.

#include "data/IUserDataMode.h"

namespace Quorvane {

// The store passes its own address while it is still being built, before its DataState and
// curMode_ members are initialised, so construction may keep owner but must not read those members
// through it.
class UserDataMain : public IUserDataMode {
 public:
  // owner is the store the records reach for the active container and the in-memory values.
  explicit UserDataMain(UserDataSystem* owner = nullptr);
  // bagData_ and inGamePlayerData_ hold addresses of members of this same object. A memberwise
  // copy would leave the copy's bag reading the source's stats, so copying is off, and with it the
  // implicit moves.
  UserDataMain(const UserDataMain&) = delete;
  UserDataMain& operator=(const UserDataMain&) = delete;

  Currency& Money() override { return money_; }
  const Currency& Money() const override { return money_; }
  Currency& Material() override { return material_; }
  const Currency& Material() const override { return material_; }
  engine::DateTime LastLoginTime() const override { return lastLoginTime_; }
  void SetLastLoginTime(engine::DateTime time) override { lastLoginTime_ = time; }
  engine::DateTime GameSpeedEndTime() const override { return gameSpeedEndTime_; }
  void SetGameSpeedEndTime(engine::DateTime time) override { gameSpeedEndTime_ = time; }
  // The type is written with its namespace because inside the class the method of the same name
  // hides it.
  Quorvane::StageData& StageData() override { return stageData_; }
  const Quorvane::StageData& StageData() const override { return stageData_; }
  std::vector<Quorvane::WorkShopData>& WorkShopBuffList() override { return workShopBuffList_; }
  const std::vector<Quorvane::WorkShopData>& WorkShopBuffList() const override { return workShopBuffList_; }
  std::vector<Quorvane::WorkShopUnlockData>& WorkShopUnlockData() override { return workShopUnlockData_; }
  const std::vector<Quorvane::WorkShopUnlockData>& WorkShopUnlockData() const override { return workShopUnlockData_; }
  Quorvane::UpgradeCardInfo& UpgradeCardInfo() override { return upgradeCardInfo_; }
  const Quorvane::UpgradeCardInfo& UpgradeCardInfo() const override { return upgradeCardInfo_; }
  // The store's piggy-bank mirror is loaded from the main container's record even when the event
  // container is active.
  PiggyBankAdRewardData& PiggyBankAdReward() override { return piggyBankAdReward_; }
  const PiggyBankAdRewardData& PiggyBankAdReward() const override { return piggyBankAdReward_; }
  UnitCards& UnitCardDatas() override { return unitCardDatas_; }
  const UnitCards& UnitCardDatas() const override { return unitCardDatas_; }
  // A 32-bit count, unlike the big-integer money and material; SetReward does its sum in
  // BigInteger and holds the result in 0 to 2147483647.
  engine::ReactiveProperty<int32_t>& Candy() override { return candy_; }
  const engine::ReactiveProperty<int32_t>& Candy() const override { return candy_; }
  Quorvane::JourneyData& JourneyData() override { return journeyData_; }
  const Quorvane::JourneyData& JourneyData() const override { return journeyData_; }
  Quorvane::BagData& BagData() override { return bagData_; }
  const Quorvane::BagData& BagData() const override { return bagData_; }
  Quorvane::InGamePlayerData& InGamePlayerData() override { return inGamePlayerData_; }
  const Quorvane::InGamePlayerData& InGamePlayerData() const override { return inGamePlayerData_; }
  Quorvane::FoodDataGroup& FoodDataGroup() override { return foodDataGroup_; }
  const Quorvane::FoodDataGroup& FoodDataGroup() const override { return foodDataGroup_; }
  // Weapon ids. SetReward appends an id only when it is not in the list yet, so a weapon granted
  // twice is listed once.
  std::vector<int32_t>& WeaponDatas() override { return weaponDatas_; }
  const std::vector<int32_t>& WeaponDatas() const override { return weaponDatas_; }
  std::vector<int32_t>& MileStoneGetWeaponDatas() override { return mileStoneGetWeaponDatas_; }
  const std::vector<int32_t>& MileStoneGetWeaponDatas() const override { return mileStoneGetWeaponDatas_; }
  Quorvane::InGameData& InGameData() override { return inGameData_; }
  const Quorvane::InGameData& InGameData() const override { return inGameData_; }
  Quorvane::PlayerStartWeaponData& PlayerStartWeaponData() override { return playerStartWeaponData_; }
  const Quorvane::PlayerStartWeaponData& PlayerStartWeaponData() const override { return playerStartWeaponData_; }
  WeaponBook& WeaponBookDatas() override { return weaponBookDatas_; }
  const WeaponBook& WeaponBookDatas() const override { return weaponBookDatas_; }
  int32_t WorkShopWeaponRewardOrder() const override { return workShopWeaponRewardOrder_; }
  void SetWorkShopWeaponRewardOrder(int32_t order) override { workShopWeaponRewardOrder_ = order; }

 private:
  Currency money_{engine::BigInteger(0)};
  Currency material_{engine::BigInteger(0)};
  engine::DateTime lastLoginTime_;
  engine::DateTime gameSpeedEndTime_;
  Quorvane::StageData stageData_;
  std::vector<Quorvane::WorkShopData> workShopBuffList_;
  std::vector<Quorvane::WorkShopUnlockData> workShopUnlockData_;
  Quorvane::UpgradeCardInfo upgradeCardInfo_;
  PiggyBankAdRewardData piggyBankAdReward_;
  UnitCards unitCardDatas_;
  engine::ReactiveProperty<int32_t> candy_{0};
  Quorvane::JourneyData journeyData_;
  // Its stats pointer, and the foods pointer in inGamePlayerData_, are set by the constructor to
  // the members below; as parts of one object they live equally long.
  Quorvane::BagData bagData_;
  Quorvane::InGamePlayerData inGamePlayerData_;
  Quorvane::FoodDataGroup foodDataGroup_;
  std::vector<int32_t> weaponDatas_;
  std::vector<int32_t> mileStoneGetWeaponDatas_;
  Quorvane::InGameData inGameData_;
  Quorvane::PlayerStartWeaponData playerStartWeaponData_;
  WeaponBook weaponBookDatas_;
  int32_t workShopWeaponRewardOrder_ = 0;
};

}  // namespace Quorvane
