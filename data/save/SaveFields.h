/*
 * Ties save tables to record types at compile time, so that BuildTable, ReadTable and CopyTable
 * need no code of their own per table. Those walks start at Data::UserData and come back here for
 * the child table whenever a field's codec is Nested, TableList or KeyedList, so a table named by
 * such a codec needs its own specialisation. Fields makes a fresh tuple of accessors and codecs on
 * each call and holds no player data. The tuple's order is the order of writing and reading, so a
 * field that refuses leaves the ones after it unread.
 */
#pragma once
// The one list of the save's fields: for each table of data/schema/UserData.fbs, the record it maps and,
// field by field in the schema's order, the generated accessor and setter, the member that holds the
// value and the codec with the field's rules (SaveField.h, SaveCodecs.h). The mapper's write, read and copy
// walk these lists, and the tests' sample save is made from them; a schema field that no list declares is
// missing from that sample, which the schema tests report.
//
// The root table maps the store: its global state, the main container and the main container's stage.

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "data/CardData.h"
#include "data/EquipCardData.h"
#include "data/InGameData.h"
#include "data/JourneyData.h"
#include "data/PiggyBankAdRewardData.h"
#include "data/PlayerStartWeaponData.h"
#include "data/ShopData.h"
#include "data/StageData.h"
#include "data/StartWeaponData.h"
#include "data/UnitCardData.h"
#include "data/UpgradeCardInfo.h"
#include "data/UserDataMain.h"
#include "data/UserDataSystem.h"
#include "data/WeaponBookData.h"
#include "data/WorkShopData.h"
#include "data/WorkShopUnlockData.h"
#include "data/save/SaveCodecs.h"
#include "data/save/SaveField.h"
#include "data/schema/UserData_generated.h"

namespace Quorvane::save {

// Fill also copies the store to its scratch store and back through this list, so a field added
// here is carried both ways without further work. State that is no field here, such as the HUD
// mirrors and LastMode, is copied by hand in CopySavedState.
template <>
struct SaveFields<Data::UserData> {
  using Record = UserDataSystem;
  // The tuple outlives this call, so the lambdas below capture main and stage by value; captured
  // by reference they would refer to locals that are gone when the walk runs.
  static auto Fields() {
    using T = Data::UserData;
    using B = Data::UserDataBuilder;
    // The generic parameter lets one lambda serve a const store (writing, copying from) and a
    // mutable one (reading, copying to). The auto& return type matters: returning by value would
    // make a read set a temporary copy and leave the store as it was.
    const auto main = [](auto& s) -> auto& { return s.mainData; };
    // This reaches the main container's stage whatever mode is active, so a save built during an
    // event still holds the main stage.
    const auto stage = [](auto& s) -> auto& { return s.mainData.StageData(); };
    // Absent content is treated by codec. Without money, mineral, optiondata or ingamedata the
    // save is refused, the last two because their Nested is given a name. The other nested tables
    // keep the record they map as it was. An absent TableList or KeyedList empties the member,
    // which matches the writing side, where an empty list is left out of the buffer. Money below 0
    // is read as 0, while mineral, declared without the flag, keeps a negative number.
    return std::tuple{
        Field(
            &T::money, &B::add_money, WholeNumber{"money", true}, [=](auto& s) -> auto& { return main(s).Money(); }),
        Field(&T::cash, &B::add_cash, NotBelowZero{{}, "gems"}, &Record::Cash),
        Field(&T::stageidx, &B::add_stageidx, StageNumber{}, stage),
        UnusedField(&T::chapteridx, &B::add_chapteridx),
        Field(&T::buyinappids, &B::add_buyinappids, Joined{}, &Record::BuyInappIds),
        Field(&T::tutorial, &B::add_tutorial, Joined{}, &Record::Tutorial),
        Field(&T::lastlogintime, &B::add_lastlogintime,
              [=](auto& s) { return GetSet(main(s), &UserDataMain::LastLoginTime, &UserDataMain::SetLastLoginTime); }),
        Field(&T::optiondata, &B::add_optiondata, Nested<Data::OptionData>{"optiondata"}, Self{}),
        Field(&T::recordcount, &B::add_recordcount, KeyedList<Data::RecordCount>{"counter"}, &Record::RecordCount),
        Field(
            &T::waveidx, &B::add_waveidx, WrittenOnly{}, [=](auto& s) -> auto& { return stage(s).WaveIdxProperty; }),
        Field(
            &T::mineral, &B::add_mineral, WholeNumber{"mineral"}, [=](auto& s) -> auto& { return main(s).Material(); }),
        Field(
            &T::workshopupgradedatas, &B::add_workshopupgradedatas,
            TableList<Data::WorkShopUpgradeData>{}, [=](auto& s) -> auto& { return main(s).WorkShopBuffList(); }),
        Field(
            &T::lastclearwaveidx, &B::add_lastclearwaveidx, [=](auto& s) -> auto& { return stage(s).HighScoreWave; }),
        Field(
            &T::ingamedata, &B::add_ingamedata,
            Nested<Data::InGameData>{"ingamedata"}, [=](auto& s) -> auto& { return main(s).InGameData(); }),
        Field(
            &T::cardinfo, &B::add_cardinfo,
            Nested<Data::CardInfo>{}, [=](auto& s) -> auto& { return main(s).UpgradeCardInfo(); }),
        Field(
            &T::workshopunlockdatas, &B::add_workshopunlockdatas,
            TableList<Data::WorkShopUnLockData>{}, [=](auto& s) -> auto& { return main(s).WorkShopUnlockData(); }),
        Field(&T::uuid, &B::add_uuid, NewIdIfZero{}, &Record::UUID),
        Field(
            &T::adshowcount, &B::add_adshowcount, [=](auto& s) -> auto& { return stage(s).AdsShowCount; }),
        UnusedField(&T::upgradecount, &B::add_upgradecount),
        Field(&T::shopdata, &B::add_shopdata, Nested<Data::ShopData>{}, &Record::ShopData),
        Field(
            &T::piggiybankadreward, &B::add_piggiybankadreward,
            Nested<Data::PiggyBankAdRewardData>{}, [=](auto& s) -> auto& { return main(s).PiggyBankAdReward(); }),
        Field(
            &T::unitcardinfodatas, &B::add_unitcardinfodatas,
            TableList<Data::UnitCardInfo>{}, [=](auto& s) -> auto& { return main(s).UnitCardDatas(); }),
        Field(
            &T::journeydata, &B::add_journeydata,
            Nested<Data::JourneyData>{}, [=](auto& s) -> auto& { return main(s).JourneyData(); }),
        Field(
            &T::weapondatas, &B::add_weapondatas,
            DistinctInts{}, [=](auto& s) -> auto& { return main(s).WeaponDatas(); }),
        Field(
            &T::weaponguiddatas, &B::add_weaponguiddatas,
            TableList<Data::WeaponGuidData>{}, [=](auto& s) -> auto& { return main(s).WeaponBookDatas(); }),
        Field(
            &T::milestonefirstselectweapon, &B::add_milestonefirstselectweapon,
            DistinctInts{}, [=](auto& s) -> auto& { return main(s).MileStoneGetWeaponDatas(); }),
        Field(
            &T::bossgemreward, &B::add_bossgemreward, [=](auto& s) -> auto& { return stage(s).BossClearRewardGem; }),
        Field(
            &T::ingamebonereward,
            &B::add_ingamebonereward, [=](auto& s) -> auto& { return stage(s).InGameBoneRewardProperty; }),
        Field(
            &T::playerweapondata, &B::add_playerweapondata,
            Nested<Data::PlayerStartWeaponData>{}, [=](auto& s) -> auto& { return main(s).PlayerStartWeaponData(); }),
        Field(
            &T::candy, &B::add_candy, [=](auto& s) -> auto& { return main(s).Candy(); }),
        Field(&T::workshopweaponrewardorder, &B::add_workshopweaponrewardorder,
              [=](auto& s) {
                // GetSet is a temporary returned by value, but it refers to the container, so a
                // set through it reaches the store. With a const store its owner type is const
                // too; that compiles because SetValue is a template and is instantiated only where
                // a read or copy sets the value.
                return GetSet(main(s), &UserDataMain::WorkShopWeaponRewardOrder,
                              &UserDataMain::SetWorkShopWeaponRewardOrder);
              }),
    };
  }
};

// The options live on the store itself.
template <>
struct SaveFields<Data::OptionData> {
  using Record = UserDataSystem;
  // The root's field passes its own record on through Self, so this list and the root's work on
  // the same UserDataSystem, and CopyTable carries the options along with the rest.
  static auto Fields() {
    using T = Data::OptionData;
    using B = Data::OptionDataBuilder;
    // Language comes first and is the one field here that can refuse; the others are Plain and
    // take what is saved.
    return std::tuple{
        Field(&T::language, &B::add_language, LanguageName{}, &Record::Language),
        Field(&T::bgm, &B::add_bgm, &Record::Bgm),
        Field(&T::effect, &B::add_effect, &Record::Effect),
        Field(&T::slowgraphic, &B::add_slowgraphic, &Record::SlowGraphic),
        Field(&T::vibration, &B::add_vibration, &Record::Vib),
        Field(&T::subscribeorder, &B::add_subscribeorder, &Record::SubscribeOrder),
        Field(&T::autofelling, &B::add_autofelling, &Record::AutoFelling),
    };
  }
};

// A counter: its key and its count.
template <>
struct SaveFields<Data::RecordCount> {
  using Record = std::pair<std::string, int32_t>;
  // The pair's key is not const, unlike that of a map entry, because a read has to assign it.
  // KeyedList therefore writes from a temporary pair and, when reading, fills a pair before it
  // goes into the map.
  static auto Fields() {
    using T = Data::RecordCount;
    using B = Data::RecordCountBuilder;
    // The count is taken as saved, with no lower limit. If "a" is saved with 2 and again with 5,
    // the second emplace fails and the save is refused with "the counter a occurs twice".
    return std::tuple{
        Field(&T::idx, &B::add_idx, KeyText{"counter"}, &Record::first),
        Field(&T::count, &B::add_count, &Record::second),
    };
  }
};

// There is no New here, so TableList makes the list's elements without arguments; a record that
// loses its default constructor needs a New.
template <>
struct SaveFields<Data::WorkShopUpgradeData> {
  using Record = WorkShopData;
  static auto Fields() {
    using T = Data::WorkShopUpgradeData;
    using B = Data::WorkShopUpgradeDataBuilder;
    // TableList copies whole list elements and does not go through CopyTable, so a list record's
    // fields are walked for writing and reading but not for copying.
    return std::tuple{
        Field(&T::upgradeidx, &B::add_upgradeidx, &Record::UpgradeIdx),
        Field(&T::level, &B::add_level, &Record::Level),
    };
  }
};

template <>
struct SaveFields<Data::WorkShopUnLockData> {
  using Record = Quorvane::WorkShopUnlockData;
  static auto Fields() {
    using T = Data::WorkShopUnLockData;
    using B = Data::WorkShopUnLockDataBuilder;
    // Plain casts the saved number to the member's own type and checks no content table, so a
    // value the game has no row for is still taken.
    return std::tuple{
        Field(&T::upgradetype, &B::add_upgradetype, &Record::UpgradeType),
        Field(&T::unlockorder, &B::add_unlockorder, &Record::UnLockOrder),
    };
  }
};

// The unfinished run.
template <>
struct SaveFields<Data::InGameData> {
  using Record = Quorvane::InGameData;
  static auto Fields() {
    using T = Data::InGameData;
    using B = Data::InGameDataBuilder;
    // No codec in this list or in its two child lists can refuse, so once ingamedata is present
    // its read succeeds. A new field with a refusing codec would change that.
    return std::tuple{
        Field(&T::startwaveidx, &B::add_startwaveidx, &Record::StartWaveIdx),
        Field(&T::isstart, &B::add_isstart, &Record::IsStart),
        Field(&T::ingameweapondatas, &B::add_ingameweapondatas, TableList<Data::InGameWeaponData>{},
              &Record::InGameWeaponList),
        Field(&T::ingamefooddatas, &B::add_ingamefooddatas, TableList<Data::InGameFoodData>{}, &Record::InGameFoodList),
        Field(&T::isnightcheck, &B::add_isnightcheck, &Record::IsNightCheck),
        Field(&T::rerollcount, &B::add_rerollcount, &Record::ReRollCount),
        // Tiles opened by ads keep their repeats: each entry is one opening.
        Field(&T::ingameadbagorder, &B::add_ingameadbagorder, Ints{}, &Record::InGameAdBagCountList),
        Field(&T::ingamespeedcount, &B::add_ingamespeedcount, &Record::CurInGameSpeedCount),
        Field(&T::startstageidx, &B::add_startstageidx, &Record::StartStageIdx),
        Field(&T::revivalcount, &B::add_revivalcount, &Record::RevivalCount),
        Field(&T::startadbuffidx, &B::add_startadbuffidx, &Record::StartBuffIdx),
    };
  }
};

template <>
struct SaveFields<Data::InGameWeaponData> {
  using Record = Quorvane::InGameWeaponData;
  static auto Fields() {
    using T = Data::InGameWeaponData;
    using B = Data::InGameWeaponDataBuilder;
    // List order is kept both ways and repeats are not merged: two entries with the same weaponidx
    // stay two records, unlike the ids read through DistinctInts.
    return std::tuple{
        Field(&T::weaponidx, &B::add_weaponidx, &Record::WeaponIdx),
        Field(&T::equiporder, &B::add_equiporder, &Record::EquipOrder),
        Field(&T::weaponlevel, &B::add_weaponlevel, &Record::WeaponLevel),
    };
  }
};

template <>
struct SaveFields<Data::InGameFoodData> {
  using Record = Quorvane::InGameFoodData;
  static auto Fields() {
    using T = Data::InGameFoodData;
    using B = Data::InGameFoodDataBuilder;
    // With no foods the vector is left out of the buffer, and its absence reads back as an empty
    // InGameFoodList.
    return std::tuple{
        Field(&T::foodidx, &B::add_foodidx, &Record::FoodIdx),
        Field(&T::foodlevel, &B::add_foodlevel, &Record::FoodLevel),
    };
  }
};

// The skill cards: the open slots, the slots' cards and the owned cards.
template <>
struct SaveFields<Data::CardInfo> {
  using Record = UpgradeCardInfo;
  static auto Fields() {
    using T = Data::CardInfo;
    using B = Data::CardInfoBuilder;
    // EquipCardCount is stored as a number of its own. A read neither derives it from the length
    // of EquipCards nor compares the two, so code that changes one has to keep the other in step.
    // A save without cardinfo leaves these three members untouched.
    return std::tuple{
        Field(&T::cardslotcount, &B::add_cardslotcount, &Record::EquipCardCount),
        Field(&T::equipcarddatas, &B::add_equipcarddatas, TableList<Data::EquipCardData>{}, &Record::EquipCards),
        Field(&T::playercarddatas, &B::add_playercarddatas, TableList<Data::UpgradeCardData>{}, &Record::CardList),
    };
  }
};

template <>
struct SaveFields<Data::EquipCardData> {
  using Record = Quorvane::EquipCardData;
  // TableList prefers New over default construction. The zeros only satisfy the constructor:
  // ReadTable sets both fields before the record is appended, so the list does not receive a
  // half-filled one.
  static std::shared_ptr<Record> New() { return std::make_shared<Record>(0, 0); }
  static auto Fields() {
    using T = Data::EquipCardData;
    using B = Data::EquipCardDataBuilder;
    return std::tuple{
        Field(&T::cardidx, &B::add_cardidx, &Record::CardIdxProperty),
        Field(&T::order, &B::add_order, &Record::Order),
    };
  }
};

template <>
struct SaveFields<Data::UpgradeCardData> {
  using Record = CardData;
  // The number of arguments must match the record's constructor, not the number of fields below.
  static std::shared_ptr<Record> New() { return std::make_shared<Record>(0, 0, 0); }
  static auto Fields() {
    using T = Data::UpgradeCardData;
    using B = Data::UpgradeCardDataBuilder;
    // For a saved card 7 at level 3 with count 12, New makes a record of zeros, and these fields
    // then set 7, 3 and 12 in turn.
    return std::tuple{
        Field(&T::cardidx, &B::add_cardidx, &Record::CardIdx),
        Field(&T::cardlevel, &B::add_cardlevel, &Record::CardLevelProerty),
        Field(&T::cardcount, &B::add_cardcount, &Record::CardCountProperty),
    };
  }
};

template <>
struct SaveFields<Data::UnitCardInfo> {
  using Record = ::UnitCardData;
  // The returned pointer type has to suit the element type of UnitCardDatas, since TableList
  // stores what New gives as a list element.
  static std::shared_ptr<Record> New() { return std::make_shared<Record>(0, 0, 0); }
  static auto Fields() {
    using T = Data::UnitCardInfo;
    using B = Data::UnitCardInfoBuilder;
    // The card index is not checked for repeats, so two entries for one card are both appended.
    return std::tuple{
        Field(&T::cardidx, &B::add_cardidx, &Record::UnitCardIdx),
        Field(&T::cardlevel, &B::add_cardlevel, &Record::LevelProperty),
        Field(&T::cardcount, &B::add_cardcount, &Record::CardCountProperty),
    };
  }
};

template <>
struct SaveFields<Data::ShopData> {
  using Record = Quorvane::ShopData;
  static auto Fields() {
    using T = Data::ShopData;
    using B = Data::ShopDataBuilder;
    // Plain picks the stored form from the member's type, a DateTime becoming its ticks, so
    // changing a member's type here can change what the file holds. This record hangs on the store
    // itself, not on the main container.
    return std::tuple{
        Field(&T::freegemopentime, &B::add_freegemopentime, &Record::FreeGemResetTime),
        Field(&T::freegemopencnt, &B::add_freegemopencnt, &Record::FreeGemCnt),
        Field(&T::adgemcnt, &B::add_adgemcnt, &Record::AdGemCount),
    };
  }
};

template <>
struct SaveFields<Data::PiggyBankAdRewardData> {
  using Record = Quorvane::PiggyBankAdRewardData;
  static auto Fields() {
    using T = Data::PiggyBankAdRewardData;
    using B = Data::PiggyBankAdRewardDataBuilder;
    // When the table is absent both members keep their values, and ReadInto then leaves
    // HUDPiggyBankCash alone too, so the mirror and the record stay in step.
    return std::tuple{
        Field(&T::level, &B::add_level, &Record::LevelProperty),
        Field(&T::rewardvalue, &B::add_rewardvalue, &Record::RewardValueProperty),
    };
  }
};

template <>
struct SaveFields<Data::JourneyData> {
  using Record = Quorvane::JourneyData;
  static auto Fields() {
    using T = Data::JourneyData;
    using B = Data::JourneyDataBuilder;
    // There are two kinds of absence: without journeydata both lists stay as they were, but a
    // present table that lacks one vector empties that list. Ints keeps repeats, so 1, 2, 2 reads
    // back as 1, 2, 2.
    return std::tuple{
        Field(&T::normalrewarddatas, &B::add_normalrewarddatas, Ints{}, &Record::NormalGetJourneyList),
        Field(&T::specialrewarddatas, &B::add_specialrewarddatas, Ints{}, &Record::PremiumGetJourneyList),
    };
  }
};

// An entry of the weapon book.
template <>
struct SaveFields<Data::WeaponGuidData> {
  using Record = WeaponBookData;
  static auto Fields() {
    using T = Data::WeaponGuidData;
    using B = Data::WeaponGuidDataBuilder;
    // These entries are read independently of the ids in weapondatas; nothing matches the two
    // lists against each other.
    return std::tuple{
        Field(&T::weaponidx, &B::add_weaponidx, &Record::WeaponIdx),
        Field(&T::weaponlevel, &B::add_weaponlevel, &Record::WeaponLevel),
        Field(&T::isgetreward, &B::add_isgetreward, &Record::IsGetReward),
    };
  }
};

template <>
struct SaveFields<Data::PlayerStartWeaponData> {
  using Record = Quorvane::PlayerStartWeaponData;
  static auto Fields() {
    using T = Data::PlayerStartWeaponData;
    using B = Data::PlayerStartWeaponDataBuilder;
    // This is the deepest nesting in the save: the StartWeapon tables are finished first, then
    // their vector, then this table, and the root last, because BuildFields runs each field's
    // Write before it opens the table's builder. EquipWeaponIdx is not checked against
    // StartWeaponDatas.
    return std::tuple{
        Field(&T::equipweaponidx, &B::add_equipweaponidx, &Record::EquipWeaponIdx),
        Field(&T::startweapondatas, &B::add_startweapondatas, TableList<Data::StartWeapon>{},
              &Record::StartWeaponDatas),
    };
  }
};

template <>
struct SaveFields<Data::StartWeapon> {
  using Record = StartWeaponData;
  static auto Fields() {
    using T = Data::StartWeapon;
    using B = Data::StartWeaponBuilder;
    // Each id is a table of its own, so a field can be added at the table's end in the schema and
    // older saves still read, giving that field its default.
    return std::tuple{
        Field(&T::weaponidx, &B::add_weaponidx, &Record::StartWeaponIdx),
    };
  }
};

}  // namespace Quorvane::save
