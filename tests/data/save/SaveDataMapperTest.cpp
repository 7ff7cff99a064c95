// The store's mapping to and from the save buffer: every field of a complete save survives a read into the
// store and a write back (to the same bytes on a second round), saves of the earlier writer load, the
// event container is never written, the reader's documented quirks (repeats, empty keys, ids, absent
// tables) and each content fault that makes it refuse a save.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "data/DataServices.h"
#include "data/UserDataSystem.h"
#include "data/save/SaveDataMapper.h"
#include "data/save/SaveFileStorage.h"
#include "data/schema/UserData_generated.h"
#include "engine/log/Log.h"
#include "tests/data/DataTestSupport.h"
#include "tests/support/UserDataSample.h"

namespace Quorvane {
namespace {

using engine::LogCapture;
using engine::LogLevel;

// What a save holds once the game has written it: the two fields the game never writes are 0, and the wave,
// written but never read, is the new store's 0.
UserDataSample FullSave() {
  UserDataSample sample = UserDataSample::Full(3);
  sample.chapteridx = 0;
  sample.upgradecount = 0;
  sample.waveidx = 0;
  sample.stageidx = 2;
  return sample;
}

// A store over a stage table of stages 1 to 4, so stage numbers of a save can be taken.
class SaveDataMapperTest : public ::testing::Test {
 protected:
  SaveDataMapperTest() {
    folder.Write(
        "StageInfo",
        "stage,unit_index,name,stage_weather,stage_deco,wave_count,boss_idx,boss_middle_idx,nation,background\n"
        "1,1,s1,W,1,5,-1,0,N,B\n2,1,s2,W,1,5,-1,0,N,B\n3,1,s3,W,1,5,-1,0,N,B\n4,1,s4,W,1,5,-1,0,N,B\n");
  }
  void SetUp() override {
    DataServices::Get().Reset();
    folder.Load(engine);
    store.Load();
  }
  void TearDown() override { DataServices::Get().Reset(); }

  bool Fill(const UserDataSample& sample) {
    bytes = sample.Build();
    EXPECT_TRUE(SaveFileStorage::Verify(bytes));
    return SaveDataMapper::Fill(store, *Data::GetUserData(bytes.data()));
  }
  UserDataSample Written() {
    written = SaveDataMapper::Build(store);
    EXPECT_TRUE(SaveFileStorage::Verify(written));
    return UserDataSample::Read(*Data::GetUserData(written.data()));
  }

  test::TableFolder folder;
  engine::Engine engine{engine::EngineOptions{folder.root(), 0}};
  UserDataSystem store;
  std::vector<uint8_t> bytes;
  std::vector<uint8_t> written;
};

TEST_F(SaveDataMapperTest, EveryFieldOfACompleteSaveIsReadAndWrittenBackUnchanged) {
  const UserDataSample save = FullSave();
  ASSERT_TRUE(Fill(save));
  EXPECT_EQ(Written(), save);
  // And once more from the written buffer, into a store that already holds that state.
  ASSERT_TRUE(SaveDataMapper::Fill(store, *Data::GetUserData(written.data())));
  EXPECT_EQ(Written(), save);
}

// The field list walked both ways: a complete save (every declared field set, lists of 3) read into a
// store and written reads into a second store that writes the very same bytes, and both stores show the
// same values. The written buffer stores every field of every table, but the three the game never reads
// back; a field the list drops on the way in or out is missing there.
TEST_F(SaveDataMapperTest, ACompleteSaveRoundTripsByteForByte) {
  ASSERT_TRUE(Fill(FullSave()));
  const std::vector<uint8_t> first = SaveDataMapper::Build(store);
  ASSERT_TRUE(SaveFileStorage::Verify(first));
  EXPECT_EQ(UserDataSample::MissingFields(first), (std::vector<std::string>{"chapteridx", "waveidx", "upgradecount"}))
      << "fields never written or never read stay out of the save, every other one is stored";

  UserDataSystem again;
  again.Load();
  ASSERT_TRUE(SaveDataMapper::Fill(again, *Data::GetUserData(first.data())));
  EXPECT_EQ(SaveDataMapper::Build(again), first) << "a save read and written again changes no byte";
  EXPECT_EQ(again.HUDMoney.Value(), store.HUDMoney.Value());
  EXPECT_EQ(again.HUDMineral.Value(), store.HUDMineral.Value());
  EXPECT_EQ(again.HUDCash.Value(), store.HUDCash.Value());
  EXPECT_EQ(again.HUDCandy.Value(), store.HUDCandy.Value());
  EXPECT_EQ(again.HUDPiggyBankCash.Value(), store.HUDPiggyBankCash.Value());
  EXPECT_EQ(again.mainData.UpgradeCardInfo().CardList[2]->CardLevel(),
            store.mainData.UpgradeCardInfo().CardList[2]->CardLevel());
  EXPECT_EQ(again.mainData.InGameData().InGameWeaponList.back().WeaponLevel,
            store.mainData.InGameData().InGameWeaponList.back().WeaponLevel);
  EXPECT_EQ(again.mainData.LastLoginTime(), store.mainData.LastLoginTime());
}

std::vector<uint8_t> SavedFile(const std::string& name) {
  std::ifstream in(std::filesystem::path(DUNECRAWL_SAVE_FIXTURES) / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Saves the writer made before its fields were declared in one list ("full.dat" from a complete save with
// lists of 3, "new-player.dat" from a new player's store): each loads into a new store, and the next save
// stores what the file held, field by field. A new player's store still writes the same save.
TEST_F(SaveDataMapperTest, SavesOfTheEarlierWriterLoadUnchanged) {
  UserDataSystem newPlayer;
  newPlayer.Load();
  const std::vector<uint8_t> newPlayerSave = SaveDataMapper::Build(newPlayer);
  for (const char* file : {"full.dat", "new-player.dat"}) {
    SCOPED_TRACE(file);
    const std::vector<uint8_t> old = SavedFile(file);
    ASSERT_TRUE(SaveFileStorage::Verify(old)) << "the fixture is missing or damaged";
    const UserDataSample holds = UserDataSample::Read(*Data::GetUserData(old.data()));
    UserDataSystem loaded;
    loaded.Load();
    ASSERT_TRUE(SaveDataMapper::Fill(loaded, *Data::GetUserData(old.data())));
    UserDataSample expected = holds;
    if (expected.uuid == 0) expected.uuid = loaded.UUID;  // a save without an id gets one
    written = SaveDataMapper::Build(loaded);
    EXPECT_EQ(UserDataSample::Read(*Data::GetUserData(written.data())), expected);
  }
  const UserDataSample full = UserDataSample::Read(*Data::GetUserData(SavedFile("full.dat").data()));
  EXPECT_EQ(full.recordcount.size(), 3u);
  EXPECT_EQ(full.cardinfo->playercarddatas.size(), 3u);
  EXPECT_EQ(full.optiondata->language, "en");
  EXPECT_EQ(UserDataSample::Read(*Data::GetUserData(SavedFile("new-player.dat").data())),
            UserDataSample::Read(*Data::GetUserData(newPlayerSave.data())));
}

TEST_F(SaveDataMapperTest, TheWaveIsWrittenButNeverRead) {
  UserDataSample save = FullSave();
  save.waveidx = 6;
  ASSERT_TRUE(Fill(save));
  EXPECT_EQ(store.mainData.StageData().WaveIdxProperty.Value(), 0);
  store.mainData.StageData().WaveIdxProperty.SetValue(4);
  EXPECT_EQ(Written().waveidx, 4);
}

TEST_F(SaveDataMapperTest, TheReaderFillsTheRecordsCellsAndMirrorsTheScreensWatch) {
  const UserDataSample save = FullSave();
  ASSERT_TRUE(Fill(save));
  IUserDataMode& main = store.mainData;
  EXPECT_EQ(store.HUDMoney.Value().ToString(), *save.money);
  EXPECT_EQ(store.HUDMineral.Value().ToString(), *save.mineral);
  EXPECT_EQ(store.HUDCash.Value(), save.cash);
  EXPECT_EQ(store.HUDCandy.Value(), engine::BigInteger(save.candy));
  EXPECT_EQ(store.HUDPiggyBankCash.Value(), save.piggiybankadreward->rewardvalue);
  EXPECT_EQ(main.PiggyBankAdReward().LevelProperty.Value(), save.piggiybankadreward->level);
  EXPECT_EQ(main.StageData().StageIdx, 2);
  EXPECT_EQ(main.StageData().InGameBoneRewardProperty.Value(), save.ingamebonereward);
  EXPECT_EQ(store.ShopData.AdGemCount.Value(), save.shopdata->adgemcnt);
  const auto& card = *main.UpgradeCardInfo().CardList[1];
  EXPECT_EQ(card.CardLevelProerty.Value(), save.cardinfo->playercarddatas[1]->cardlevel);
  EXPECT_EQ(card.CardCountProperty.Value(), save.cardinfo->playercarddatas[1]->cardcount);
  EXPECT_EQ(main.UpgradeCardInfo().EquipCards[2]->CardIdxProperty.Value(), save.cardinfo->equipcarddatas[2]->cardidx);
  EXPECT_EQ(main.UnitCardDatas()[0]->LevelProperty.Value(), save.unitcardinfodatas[0]->cardlevel);
  EXPECT_EQ(store.CurMode(), &store.mainData);
  EXPECT_EQ(store.DataState, DataState::Main);
}

TEST_F(SaveDataMapperTest, ASaveWritesTheMainContainerWhileTheEventOneIsActiveAndNeverTheRunsBoard) {
  ASSERT_TRUE(Fill(FullSave()));
  store.eventData.Money().SetValue(engine::BigInteger(5));
  store.eventData.StageData().AdsShowCount = 77;
  store.eventData.WeaponDatas() = {900};
  store.ChangeDataMode(DataState::Event);
  EXPECT_EQ(Written(), FullSave());
}

TEST_F(SaveDataMapperTest, ReadingReplacesListsInsteadOfAddingToThem) {
  UserDataSample save = FullSave();
  ASSERT_TRUE(Fill(save));
  ASSERT_TRUE(Fill(save));
  EXPECT_EQ(store.mainData.WorkShopUnlockData().size(), save.workshopunlockdatas.size());
  EXPECT_EQ(store.mainData.UpgradeCardInfo().CardList.Count(), save.cardinfo->playercarddatas.size());
  EXPECT_EQ(store.BuyInappIds.Count(), 3u);
  EXPECT_EQ(store.RecordCount.size(), save.recordcount.size());
}

TEST_F(SaveDataMapperTest, AReadTakenWholeReachesTheCellsAndListsTheScreensAlreadyHold) {
  IUserDataMode::WeaponBook* book = &store.mainData.WeaponBookDatas();
  int32_t cashSeen = -1;
  size_t bookAdds = 0;
  auto cash = store.Cash.Subscribe([&](const int32_t& v) { cashSeen = v; });
  auto adds = book->ObserveAdd([&](size_t, const auto&) { ++bookAdds; });
  const UserDataSample save = FullSave();
  ASSERT_TRUE(Fill(save));
  EXPECT_EQ(cashSeen, save.cash);
  EXPECT_EQ(&store.mainData.WeaponBookDatas(), book);
  EXPECT_EQ(bookAdds, save.weaponguiddatas.size());
}

TEST_F(SaveDataMapperTest, ALongWeaponListKeepsTheFirstOfEachIdInItsOrder) {
  // 400,000 ids: every id of 0 to 99,999 four times over, the later rounds in other orders.
  UserDataSample save = FullSave();
  save.weapondatas.clear();
  constexpr int32_t kIds = 100000;
  for (int32_t round = 0; round < 4; ++round) {
    for (int32_t i = 0; i < kIds; ++i) save.weapondatas.push_back(round % 2 == 0 ? i : kIds - 1 - i);
  }
  ASSERT_TRUE(Fill(save));
  const std::vector<int32_t>& owned = store.mainData.WeaponDatas();
  ASSERT_EQ(owned.size(), static_cast<size_t>(kIds));
  for (int32_t i = 0; i < kIds; ++i) ASSERT_EQ(owned[static_cast<size_t>(i)], i) << "at " << i;
}

// One change to a complete save, what the reader makes of it, and what the writer then stores.
struct QuirkCase {
  const char* name;
  std::function<void(UserDataSample&)> change;
  std::function<void(const UserDataSystem&, const UserDataSample& written)> expect;
  friend void PrintTo(const QuirkCase& c, std::ostream* os) { *os << c.name; }
};

class ReaderQuirks : public SaveDataMapperTest, public ::testing::WithParamInterface<QuirkCase> {};

TEST_P(ReaderQuirks, AreKept) {
  // The containers hold a state first, so what the reader leaves alone shows.
  ASSERT_TRUE(Fill(FullSave()));
  UserDataSample save = FullSave();
  GetParam().change(save);
  ASSERT_TRUE(Fill(save));
  GetParam().expect(store, Written());
}

INSTANTIATE_TEST_SUITE_P(
    SaveDataMapper, ReaderQuirks,
    ::testing::Values(
        QuirkCase{"owned weapons lose repeats, ad-opened tiles keep them",
                  [](UserDataSample& s) {
                    s.weapondatas = {3, 5, 3};
                    s.milestonefirstselectweapon = {4, 4};
                    s.ingamedata->ingameadbagorder = {2, 2};
                  },
                  [](const UserDataSystem& store, const UserDataSample&) {
                    EXPECT_EQ(store.mainData.WeaponDatas(), (std::vector<int32_t>{3, 5}));
                    EXPECT_EQ(store.mainData.MileStoneGetWeaponDatas(), (std::vector<int32_t>{4}));
                    EXPECT_EQ(store.mainData.InGameData().InGameAdBagCountList, (std::vector<int32_t>{2, 2}));
                  }},
        QuirkCase{"a stage past the table keeps the last stage", [](UserDataSample& s) { s.stageidx = 5; },
                  [](const UserDataSystem& store, const UserDataSample&) {
                    EXPECT_EQ(store.mainData.StageData().StageIdx, 4);
                  }},
        QuirkCase{"an id of 0 becomes a new id that the next save stores", [](UserDataSample& s) { s.uuid = 0; },
                  [](const UserDataSystem& store, const UserDataSample& written) {
                    EXPECT_NE(store.UUID, 0);
                    EXPECT_EQ(written.uuid, store.UUID);
                  }},
        QuirkCase{"two separators in a row keep an empty key",
                  [](UserDataSample& s) {
                    s.tutorial = "a;;b";
                    s.buyinappids = "";
                  },
                  [](const UserDataSystem& store, const UserDataSample& written) {
                    EXPECT_EQ(store.Tutorial, (std::vector<std::string>{"a", "", "b"}));
                    EXPECT_EQ(store.BuyInappIds.Count(), 0u);
                    EXPECT_EQ(written.tutorial, "a;;b");
                    EXPECT_EQ(written.buyinappids, "");
                  }},
        QuirkCase{"no unit cards: no field, and the skill cards are untouched",
                  [](UserDataSample& s) { s.unitcardinfodatas.clear(); },
                  [](const UserDataSystem& store, const UserDataSample& written) {
                    EXPECT_EQ(store.mainData.UnitCardDatas().Count(), 0u);
                    EXPECT_EQ(store.mainData.UpgradeCardInfo().CardList.Count(), 3u);
                    EXPECT_TRUE(written.unitcardinfodatas.empty());
                  }},
        QuirkCase{"absent optional tables keep what the containers held",
                  [](UserDataSample& s) {
                    s.journeydata.reset();
                    s.cardinfo.reset();
                    s.shopdata.reset();
                    s.piggiybankadreward.reset();
                    s.playerweapondata.reset();
                  },
                  [](const UserDataSystem&, const UserDataSample& written) {
                    const UserDataSample full = FullSave();
                    EXPECT_EQ(written.journeydata, full.journeydata);
                    EXPECT_EQ(written.cardinfo, full.cardinfo);
                    EXPECT_EQ(written.shopdata, full.shopdata);
                    EXPECT_EQ(written.piggiybankadreward, full.piggiybankadreward);
                    EXPECT_EQ(written.playerweapondata, full.playerweapondata);
                  }},
        QuirkCase{"a 40-digit money and a language in other letters",
                  [](UserDataSample& s) {
                    s.money = "9999999999999999999999999999999999999999";
                    s.optiondata->language = "KO";
                  },
                  [](const UserDataSystem& store, const UserDataSample& written) {
                    EXPECT_EQ(store.Language, Config::Language::ko);
                    EXPECT_EQ(written.money, "9999999999999999999999999999999999999999");
                    EXPECT_EQ(written.optiondata->language, "ko");
                  }}));

// Values no path of the game can make are read as the nearest the game can: a stage outside the table as
// the nearest stage it has, money or gems below 0 as 0, each with a warning; the rest of the save is taken.
TEST_F(SaveDataMapperTest, ValuesOutsideTheirRangeAreReadAsTheNearestOneWithAWarning) {
  struct Case {
    const char* name;
    std::function<void(UserDataSample&)> change;
    std::function<void(UserDataSample&)> expected;  // what the next save writes, from FullSave()
    const char* warned;
  };
  const Case cases[] = {
      {"a stage past the last", [](UserDataSample& s) { s.stageidx = 1000000; },
       [](UserDataSample& s) { s.stageidx = 4; }, "stage 1000000"},
      {"stage 0", [](UserDataSample& s) { s.stageidx = 0; }, [](UserDataSample& s) { s.stageidx = 1; }, "stage 0"},
      {"a negative stage", [](UserDataSample& s) { s.stageidx = -3; }, [](UserDataSample& s) { s.stageidx = 1; },
       "stage -3"},
      {"negative money", [](UserDataSample& s) { s.money = "-5"; }, [](UserDataSample& s) { s.money = "0"; },
       "money -5"},
      {"negative gems", [](UserDataSample& s) { s.cash = -5; }, [](UserDataSample& s) { s.cash = 0; }, "gems -5"},
      {"money far below 0", [](UserDataSample& s) { s.money = "-123456789012345678901234567890"; },
       [](UserDataSample& s) { s.money = "0"; }, "money -123456789012345678901234567890"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UserDataSystem fresh;
    fresh.Load();
    UserDataSample save = FullSave();
    c.change(save);
    LogCapture log;
    bytes = save.Build();
    ASSERT_TRUE(SaveDataMapper::Fill(fresh, *Data::GetUserData(bytes.data())));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warned));
    UserDataSample expected = FullSave();
    c.expected(expected);
    written = SaveDataMapper::Build(fresh);
    EXPECT_EQ(UserDataSample::Read(*Data::GetUserData(written.data())), expected);
    EXPECT_EQ(fresh.HUDMoney.Value(), fresh.mainData.Money().Value());
    EXPECT_EQ(fresh.HUDMineral.Value(), fresh.mainData.Material().Value());
    EXPECT_EQ(fresh.HUDCash.Value(), fresh.Cash.Value());
    EXPECT_EQ(fresh.HUDCandy.Value(), engine::BigInteger(fresh.mainData.Candy().Value()));
  }
}

// Content the reader refuses, with the text its error names.
struct FaultCase {
  const char* name;
  std::function<void(UserDataSample&)> change;
  const char* logged;
  friend void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }
};

class ReaderFaults : public SaveDataMapperTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(ReaderFaults, RefuseTheSaveWithAReason) {
  UserDataSample save = FullSave();
  GetParam().change(save);
  LogCapture log;
  EXPECT_FALSE(Fill(save));
  EXPECT_TRUE(log.Contains(LogLevel::Error, GetParam().logged)) << GetParam().name;
}

// A read is taken whole or not at all: a store that already holds a state keeps all of it, and the cells
// the screens watch hear nothing of the refused save.
TEST_P(ReaderFaults, LeaveTheStoreAsItWas) {
  ASSERT_TRUE(Fill(FullSave()));
  const UserDataSample before = Written();
  const engine::BigInteger hudMoney = store.HUDMoney.Value();
  int heard = 0;
  auto cash = store.Cash.Subscribe([&](const int32_t&) { ++heard; });
  auto money = store.mainData.Money().Subscribe([&](const engine::BigInteger&) { ++heard; });
  auto cards = store.mainData.UpgradeCardInfo().CardList.ObserveReset([&] { ++heard; });
  heard = 0;

  UserDataSample save = UserDataSample::Full(6);
  save.cash = 4321;
  save.recordcount = {{"OnlyInTheRefusedSave", 1}};
  save.mineral = "77";
  GetParam().change(save);
  EXPECT_FALSE(Fill(save));
  EXPECT_EQ(Written(), before) << "nothing of a refused save may reach the next save";
  EXPECT_EQ(store.HUDMoney.Value(), hudMoney);
  EXPECT_EQ(heard, 0) << "the watched cells must not see values of a refused save";
}

INSTANTIATE_TEST_SUITE_P(
    SaveDataMapper, ReaderFaults,
    ::testing::Values(
        FaultCase{"no run snapshot", [](UserDataSample& s) { s.ingamedata.reset(); }, "no ingamedata"},
        FaultCase{"no options", [](UserDataSample& s) { s.optiondata.reset(); }, "no optiondata"},
        FaultCase{"no language", [](UserDataSample& s) { s.optiondata->language.reset(); }, "language (none)"},
        FaultCase{"an unknown language", [](UserDataSample& s) { s.optiondata->language = "xx"; }, "language xx"},
        FaultCase{"no money", [](UserDataSample& s) { s.money.reset(); }, "money"},
        FaultCase{"money that is no number", [](UserDataSample& s) { s.money = "12a"; }, "money"},
        FaultCase{"mineral that is no number", [](UserDataSample& s) { s.mineral = ""; }, "mineral"},
        FaultCase{"a counter twice", [](UserDataSample& s) { s.recordcount.push_back(s.recordcount.front()); },
                  "occurs twice"},
        FaultCase{"a counter without key", [](UserDataSample& s) { s.recordcount.back()->idx.reset(); }, "no key"}));

}  // namespace
}  // namespace Quorvane
