// The save schema as a file format: which field sits at which id, which defaults are left out of a
// buffer, that a complete save stores every field, and that no damaged buffer that passes the verifier can
// make a read leave the buffer.

#include <flatbuffers/flatbuffers.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data/save/SaveFileStorage.h"
#include "data/schema/UserData_generated.h"
#include "tests/support/UserDataSample.h"

namespace Quorvane {
namespace {

// Field names of one table as the type table lists them, that is in id order.
std::vector<std::string> FieldNames(const flatbuffers::TypeTable* type) {
  std::vector<std::string> names;
  for (size_t i = 0; i < type->num_elems; ++i) names.emplace_back(type->names[i]);
  return names;
}

TEST(UserDataSchema, EveryTableKeepsItsFieldsAtTheirIds) {
  // A field moved or renamed makes every existing save read wrong, so the order is pinned here.
  const std::map<std::string, std::pair<const flatbuffers::TypeTable*, std::vector<std::string>>> tables = {
      {"UserData",
       {Data::UserDataTypeTable(),
        {"money",
         "cash",
         "stageidx",
         "chapteridx",
         "buyinappids",
         "tutorial",
         "lastlogintime",
         "optiondata",
         "recordcount",
         "waveidx",
         "mineral",
         "workshopupgradedatas",
         "lastclearwaveidx",
         "ingamedata",
         "cardinfo",
         "workshopunlockdatas",
         "uuid",
         "adshowcount",
         "upgradecount",
         "shopdata",
         "piggiybankadreward",
         "unitcardinfodatas",
         "journeydata",
         "weapondatas",
         "weaponguiddatas",
         "milestonefirstselectweapon",
         "bossgemreward",
         "ingamebonereward",
         "playerweapondata",
         "candy",
         "workshopweaponrewardorder"}}},
      {"OptionData",
       {Data::OptionDataTypeTable(),
        {"language", "bgm", "effect", "slowgraphic", "vibration", "subscribeorder", "autofelling"}}},
      {"RecordCount", {Data::RecordCountTypeTable(), {"idx", "count"}}},
      {"WorkShopUpgradeData", {Data::WorkShopUpgradeDataTypeTable(), {"upgradeidx", "level"}}},
      {"WorkShopUnLockData", {Data::WorkShopUnLockDataTypeTable(), {"upgradetype", "unlockorder"}}},
      {"InGameData",
       {Data::InGameDataTypeTable(),
        {"startwaveidx", "isstart", "ingameweapondatas", "ingamefooddatas", "isnightcheck", "rerollcount",
         "ingameadbagorder", "ingamespeedcount", "startstageidx", "revivalcount", "startadbuffidx"}}},
      {"InGameWeaponData", {Data::InGameWeaponDataTypeTable(), {"weaponidx", "equiporder", "weaponlevel"}}},
      {"InGameFoodData", {Data::InGameFoodDataTypeTable(), {"foodidx", "foodlevel"}}},
      {"CardInfo", {Data::CardInfoTypeTable(), {"cardslotcount", "equipcarddatas", "playercarddatas"}}},
      {"EquipCardData", {Data::EquipCardDataTypeTable(), {"cardidx", "order"}}},
      {"UpgradeCardData", {Data::UpgradeCardDataTypeTable(), {"cardidx", "cardlevel", "cardcount"}}},
      {"UnitCardInfo", {Data::UnitCardInfoTypeTable(), {"cardidx", "cardlevel", "cardcount"}}},
      {"ShopData", {Data::ShopDataTypeTable(), {"freegemopentime", "freegemopencnt", "adgemcnt"}}},
      {"PiggyBankAdRewardData", {Data::PiggyBankAdRewardDataTypeTable(), {"level", "rewardvalue"}}},
      {"JourneyData", {Data::JourneyDataTypeTable(), {"normalrewarddatas", "specialrewarddatas"}}},
      {"WeaponGuidData", {Data::WeaponGuidDataTypeTable(), {"weaponidx", "weaponlevel", "isgetreward"}}},
      {"PlayerStartWeaponData", {Data::PlayerStartWeaponDataTypeTable(), {"equipweaponidx", "startweapondatas"}}},
      {"StartWeapon", {Data::StartWeaponTypeTable(), {"weaponidx"}}},
  };
  for (const auto& [name, table] : tables) {
    EXPECT_EQ(FieldNames(table.first), table.second) << "fields of table " << name << " in id order";
  }
}

TEST(UserDataSchema, AFullSampleStoresEveryFieldOfEveryTable) {
  const std::vector<uint8_t> buffer = UserDataSample::Full(2).Build();
  ASSERT_TRUE(SaveFileStorage::Verify(buffer));
  const std::vector<std::string> missing = UserDataSample::MissingFields(buffer);
  EXPECT_TRUE(missing.empty()) << "not stored: " << testing::PrintToString(missing);
}

TEST(UserDataSchema, AFullSampleReadsBackFieldByField) {
  const UserDataSample sample = UserDataSample::Full(3);
  const std::vector<uint8_t> buffer = sample.Build();
  ASSERT_TRUE(SaveFileStorage::Verify(buffer));
  EXPECT_EQ(UserDataSample::Read(*Data::GetUserData(buffer.data())), sample);
}

// A sample makes a buffer without a text or a table as well as one with an empty text, so the reader's
// tests can tell "missing" from "empty"; copies are deep, so changing one leaves the other as it was.
TEST(UserDataSchema, ASampleKeepsAbsentAndEmptyApart) {
  struct Case {
    const char* name;
    void (*change)(UserDataSample&);
    bool moneyStored;
    bool optionsStored;
  };
  const Case cases[] = {
      {"as made", [](UserDataSample&) {}, true, true},
      {"an empty text", [](UserDataSample& s) { s.money = ""; }, true, true},
      {"no text", [](UserDataSample& s) { s.money.reset(); }, false, true},
      {"no table", [](UserDataSample& s) { s.optiondata.reset(); }, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const UserDataSample full = UserDataSample::Full(1);
    UserDataSample sample = full;
    c.change(sample);
    const std::vector<uint8_t> buffer = sample.Build();
    ASSERT_TRUE(SaveFileStorage::Verify(buffer));
    const Data::UserData& root = *Data::GetUserData(buffer.data());
    EXPECT_EQ(root.money() != nullptr, c.moneyStored);
    EXPECT_EQ(root.optiondata() != nullptr, c.optionsStored);
    EXPECT_EQ(UserDataSample::Read(root), sample);
    EXPECT_TRUE(full.money.has_value() && full.optiondata) << "the copy's change reached the original";
  }
}

// A value equal to its schema default is left out of the buffer and reads back as that default; any
// other value, 0 and false included where the default differs, is stored.
// Whether a generated table stores the field (the generated classes hide their Table base).
bool Stored(const void* table, flatbuffers::voffset_t field) {
  return reinterpret_cast<const flatbuffers::Table*>(table)->CheckField(field);
}

TEST(UserDataSchema, DefaultsAreLeftOutAndReadBack) {
  // What a field holds in a buffer: whether it is stored, and the value the accessor gives.
  using Probe = std::pair<bool, int> (*)(const Data::UserData&);
  const Probe vibration = [](const Data::UserData& r) {
    return std::pair{Stored(r.optiondata(), Data::OptionData::VT_VIBRATION), r.optiondata()->vibration() ? 1 : 0};
  };
  const Probe freeGems = [](const Data::UserData& r) {
    return std::pair{Stored(r.shopdata(), Data::ShopData::VT_FREEGEMOPENCNT), r.shopdata()->freegemopencnt()};
  };
  const Probe piggyLevel = [](const Data::UserData& r) {
    const Data::PiggyBankAdRewardData* piggy = r.piggiybankadreward();
    return std::pair{Stored(piggy, Data::PiggyBankAdRewardData::VT_LEVEL), piggy->level()};
  };
  struct Case {
    const char* field;
    void (*set)(UserDataSample&, int);
    Probe probe;
    int value;
    bool stored;
  };
  auto setVibration = [](UserDataSample& s, int v) { s.optiondata->vibration = v != 0; };
  auto setFreeGems = [](UserDataSample& s, int v) { s.shopdata->freegemopencnt = v; };
  auto setPiggyLevel = [](UserDataSample& s, int v) { s.piggiybankadreward->level = v; };
  const Case cases[] = {
      {"vibration", setVibration, vibration, 1, false},    {"vibration", setVibration, vibration, 0, true},
      {"freegemopencnt", setFreeGems, freeGems, 1, false}, {"freegemopencnt", setFreeGems, freeGems, 0, true},
      {"level", setPiggyLevel, piggyLevel, 1, false},      {"level", setPiggyLevel, piggyLevel, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " = " + std::to_string(c.value));
    UserDataSample sample = UserDataSample::Full(1);
    c.set(sample, c.value);
    const std::vector<uint8_t> buffer = sample.Build();
    ASSERT_TRUE(SaveFileStorage::Verify(buffer));
    const auto [stored, read] = c.probe(*Data::GetUserData(buffer.data()));
    EXPECT_EQ(stored, c.stored);
    EXPECT_EQ(read, c.value);
  }
}

// Whatever a damaged file holds, either the verifier refuses it or every field can be read without
// leaving the buffer (the sanitizers watch the reads).
TEST(UserDataSchema, EverySingleBitFlipIsRefusedOrReadsInsideTheBuffer) {
  const std::vector<uint8_t> good = UserDataSample::Full(2).Build();
  size_t refused = 0;
  for (size_t bit = 0; bit < good.size() * 8; ++bit) {
    std::vector<uint8_t> damaged = good;
    damaged[bit / 8] = static_cast<uint8_t>(damaged[bit / 8] ^ (1u << (bit % 8)));
    if (!SaveFileStorage::Verify(damaged)) {
      ++refused;
      continue;
    }
    (void)UserDataSample::Read(*Data::GetUserData(damaged.data()));
  }
  EXPECT_GT(refused, 0u);
}

TEST(UserDataSchema, EveryTruncationIsRefusedOrReadsInsideTheBuffer) {
  const std::vector<uint8_t> good = UserDataSample::Full(2).Build();
  for (size_t size = 0; size < good.size(); ++size) {
    std::vector<uint8_t> cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size));
    if (SaveFileStorage::Verify(cut)) (void)UserDataSample::Read(*Data::GetUserData(cut.data()));
  }
  std::vector<uint8_t> half(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
  EXPECT_FALSE(SaveFileStorage::Verify(half));
}

}  // namespace
}  // namespace Quorvane
