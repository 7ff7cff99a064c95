#pragma once
// A complete save as plain values, for tests and benchmarks: every table and field of the save schema,
// as flatc's object API makes them from the schema (tests/support/SampleData_generated.h, absent texts
// and tables included), buildable into a finished UserData buffer and readable back from one.
//
// Full() is made from the save's one field list (data/save/SaveFields.h): every declared field, nested
// tables included, holds a value of its own that is not its default (a text its codec can read, count
// entries in every list), so a buffer built from it stores every declared field, and a schema field the
// list lacks shows as missing. Comparing a sample read back from a buffer with the one it was built from
// shows whether the verifier and the accessors saw each field.
//
// The game's own writer and reader map the player-data store; this class maps nothing but itself.

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/SampleData_generated.h"

namespace Quorvane {

namespace Data {
struct UserData;
}

class UserDataSample final : public SampleData::UserDataT {
 public:
  using Option = SampleData::OptionDataT;
  using RecordCount = SampleData::RecordCountT;
  using WorkShopUpgrade = SampleData::WorkShopUpgradeDataT;
  using WorkShopUnLock = SampleData::WorkShopUnLockDataT;
  using InGame = SampleData::InGameDataT;
  using InGameWeapon = SampleData::InGameWeaponDataT;
  using InGameFood = SampleData::InGameFoodDataT;
  using CardInfo = SampleData::CardInfoT;
  using EquipCard = SampleData::EquipCardDataT;
  using Card = SampleData::UpgradeCardDataT;
  using UnitCard = SampleData::UnitCardInfoT;
  using Shop = SampleData::ShopDataT;
  using PiggyBank = SampleData::PiggyBankAdRewardDataT;
  using Journey = SampleData::JourneyDataT;
  using WeaponGuid = SampleData::WeaponGuidDataT;
  using StartWeapons = SampleData::PlayerStartWeaponDataT;

  // Every declared field set; count is the length of every list (at least 1).
  static UserDataSample Full(int count);
  // What the accessors of a verified buffer give, field by field.
  static UserDataSample Read(const Data::UserData& root);

  // A finished buffer without file identifier. Absent texts and tables and empty lists are left out.
  std::vector<uint8_t> Build() const;

  // The fields a verified buffer does not store, walked along the schema ("optiondata.vibration",
  // "recordcount[].idx"), and each list stored empty ("weapondatas (empty list)").
  static std::vector<std::string> MissingFields(const std::vector<uint8_t>& buffer);
};

// The buffer's fields as text, so a failed comparison shows which field differs.
void PrintTo(const UserDataSample& sample, std::ostream* out);

}  // namespace Quorvane
