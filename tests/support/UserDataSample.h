#pragma once
// A complete save as plain values, for tests and benchmarks: every table and field of the save schema,
// buildable into a finished UserData buffer and readable back from one through the generated accessors.
// Full() sets every field, nested tables included, to a value other than its default, so a buffer built
// from it stores every field; comparing a sample read back from a buffer with the one it was built from
// shows whether the verifier and the accessors saw each field.
//
// The game's own writer and reader map the player-data store; this class maps nothing but itself.

#include <compare>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace Quorvane {

namespace Data {
struct UserData;
}

class UserDataSample final {
 public:
  struct Option {
    std::optional<std::string> language;
    bool bgm = false;
    bool effect = false;
    bool slowgraphic = false;
    bool vibration = true;
    bool subscribeorder = false;
    bool autofelling = false;
    bool operator==(const Option&) const = default;
  };
  struct RecordCount {
    std::optional<std::string> idx;
    int32_t count = 0;
    bool operator==(const RecordCount&) const = default;
  };
  struct WorkShopUpgrade {
    int32_t upgradeidx = 0;
    int32_t level = 0;
    bool operator==(const WorkShopUpgrade&) const = default;
  };
  struct WorkShopUnLock {
    int32_t upgradetype = 0;
    int32_t unlockorder = 0;
    bool operator==(const WorkShopUnLock&) const = default;
  };
  struct InGameWeapon {
    int32_t weaponidx = 0;
    int32_t equiporder = 0;
    int32_t weaponlevel = 0;
    bool operator==(const InGameWeapon&) const = default;
  };
  struct InGameFood {
    int32_t foodidx = 0;
    int32_t foodlevel = 0;
    bool operator==(const InGameFood&) const = default;
  };
  struct InGame {
    int32_t startwaveidx = 0;
    bool isstart = false;
    std::vector<InGameWeapon> ingameweapondatas;
    std::vector<InGameFood> ingamefooddatas;
    bool isnightcheck = false;
    int32_t rerollcount = 0;
    std::vector<int32_t> ingameadbagorder;
    int32_t ingamespeedcount = 0;
    int32_t startstageidx = 0;
    int32_t revivalcount = 0;
    int32_t startadbuffidx = 0;
    bool operator==(const InGame&) const = default;
  };
  struct EquipCard {
    int32_t cardidx = 0;
    int32_t order = 0;
    bool operator==(const EquipCard&) const = default;
  };
  // UpgradeCardData and UnitCardInfo have the same three fields.
  struct Card {
    int32_t cardidx = 0;
    int32_t cardlevel = 0;
    int32_t cardcount = 0;
    bool operator==(const Card&) const = default;
  };
  struct CardInfo {
    int32_t cardslotcount = 0;
    std::vector<EquipCard> equipcarddatas;
    std::vector<Card> playercarddatas;
    bool operator==(const CardInfo&) const = default;
  };
  struct Shop {
    int64_t freegemopentime = 0;
    int32_t freegemopencnt = 1;
    int32_t adgemcnt = 0;
    bool operator==(const Shop&) const = default;
  };
  struct PiggyBank {
    int32_t level = 1;
    int32_t rewardvalue = 0;
    bool operator==(const PiggyBank&) const = default;
  };
  struct Journey {
    std::vector<int32_t> normalrewarddatas;
    std::vector<int32_t> specialrewarddatas;
    bool operator==(const Journey&) const = default;
  };
  struct WeaponGuid {
    int32_t weaponidx = 0;
    int32_t weaponlevel = 0;
    bool isgetreward = false;
    bool operator==(const WeaponGuid&) const = default;
  };
  struct StartWeapons {
    int32_t equipweaponidx = 0;
    std::vector<int32_t> startweapondatas;  // the weaponidx of each StartWeapon
    bool operator==(const StartWeapons&) const = default;
  };

  // Every field set; count is the length of every list (at least 1).
  static UserDataSample Full(int count);
  // What the accessors of a verified buffer give, field by field.
  static UserDataSample Read(const Data::UserData& root);

  // A finished buffer without file identifier. Tables the sample lacks and empty lists of tables are left
  // out; lists of int are always stored.
  std::vector<uint8_t> Build() const;

  bool operator==(const UserDataSample&) const = default;

  // UserData's fields in id order.
  std::optional<std::string> money;
  int32_t cash = 0;
  int32_t stageidx = 0;
  int32_t chapteridx = 0;
  std::optional<std::string> buyinappids;
  std::optional<std::string> tutorial;
  int64_t lastlogintime = 0;
  std::optional<Option> optiondata;
  std::vector<RecordCount> recordcount;
  int32_t waveidx = 0;
  std::optional<std::string> mineral;
  std::vector<WorkShopUpgrade> workshopupgradedatas;
  int32_t lastclearwaveidx = 0;
  std::optional<InGame> ingamedata;
  std::optional<CardInfo> cardinfo;
  std::vector<WorkShopUnLock> workshopunlockdatas;
  int64_t uuid = 0;
  int32_t adshowcount = 0;
  int32_t upgradecount = 0;
  std::optional<Shop> shopdata;
  std::optional<PiggyBank> piggiybankadreward;
  std::vector<Card> unitcardinfodatas;
  std::optional<Journey> journeydata;
  std::vector<int32_t> weapondatas;
  std::vector<WeaponGuid> weaponguiddatas;
  std::vector<int32_t> milestonefirstselectweapon;
  int32_t bossgemreward = 0;
  int32_t ingamebonereward = 0;
  std::optional<StartWeapons> playerweapondata;
  int32_t candy = 0;
  int32_t workshopweaponrewardorder = 0;
};

// The buffer's fields as text, so a failed comparison shows which field differs.
void PrintTo(const UserDataSample& sample, std::ostream* out);

}  // namespace Quorvane
