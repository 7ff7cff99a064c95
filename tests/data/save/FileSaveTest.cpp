// The store wired to the real save file as the game registers it: the start-up load order over the cloud
// copy, "Master.dat" and the fallback copy, and a damaged "Master.dat" that the session never overwrites.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/GameRoot.h"
#include "core/RootServices.h"
#include "data/DataRegistration.h"
#include "data/DataServices.h"
#include "data/UserDataSystem.h"
#include "data/save/SaveDataMapper.h"
#include "data/save/SaveFileStorage.h"
#include "data/schema/UserData_generated.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "tests/support/TempAssets.h"
#include "tests/support/UserDataSample.h"

namespace Quorvane {
namespace {

using Bytes = std::vector<uint8_t>;

// The tests compare a save the store wrote with this same sample, so its fields must hold values
// that a load followed by a save leaves unchanged.
UserDataSample SampleWithCash(int cash) {
  UserDataSample sample = UserDataSample::Full(2);
  sample.chapteridx = 0;
  sample.upgradecount = 0;
  sample.waveidx = 0;
  sample.stageidx = 1;  // no stage table is loaded, so the new player's stage stays
  sample.cash = cash;
  return sample;
}
// Two calls with the same cash must give the same bytes, since kept copies are compared with a
// second build.
Bytes SaveWithCash(int cash) { return SampleWithCash(cash).Build(); }

class FileSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // These services are shared by the whole process, so what an earlier test left goes first. The
    // folder is set after the reset and before a test calls Start.
    RootServices::Get().Reset();
    DataServices::Get().Reset();
    registration.emplace();
    RootServices::Get().dataDir = dir.str();
  }
  void TearDown() override {
    // Undoes SetUp in reverse order: the registration ends while the services are still as it
    // found them.
    registration.reset();
    DataServices::Get().Reset();
    RootServices::Get().Reset();
  }

  // A store made by the registered factory and loaded, as the root does at start-up.
  std::unique_ptr<UserDataSystem> Start() {
    // Load reads the files as they are at this moment, so a test puts its files in place, and
    // starts its log capture, before calling Start.
    std::unique_ptr<RootSystem> system = RootServices::Get().Create(UserDataSystem::kName);
    std::unique_ptr<UserDataSystem> store(dynamic_cast<UserDataSystem*>(system.release()));
    EXPECT_NE(store, nullptr);
    store->Load();
    return store;
  }

  std::filesystem::path File(const std::string& name) const { return dir.path() / name; }
  void Put(const std::string& name, const Bytes& bytes) const {
    // The stream is a temporary, closed at the end of this statement, so the bytes are in the file
    // when Put returns. A file of the same name is replaced.
    std::ofstream(File(name), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  // A missing file gives an empty vector, so a comparison with expected bytes fails instead of
  // throwing.
  Bytes Get(const std::string& name) const {
    std::ifstream in(File(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // What a file holds, field by field.
  UserDataSample Saved(const std::string& name) const {
    // Meant for files the store wrote, whose layout need not match a sample's own build byte for
    // byte. Files that must be kept untouched are compared through Get.
    const Bytes bytes = Get(name);
    EXPECT_TRUE(SaveFileStorage::Verify(bytes)) << name;
    return UserDataSample::Read(*Data::GetUserData(bytes.data()));
  }
  // Counts by prefix because the rest of the name is left open here.
  int DamagedCopies() const {
    int n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
      n += entry.path().filename().string().starts_with("Master.dat.damaged-") ? 1 : 0;
    }
    return n;
  }

  // Declared first and so destroyed last: the folder outlives the registration and the engine.
  engine::test::TempDir dir;
  std::optional<DataRegistration> registration;
  engine::Engine engine{engine::EngineOptions{"", 0}};
};

TEST_F(FileSaveTest, ANewPlayerWritesNothingUntilTheFirstSaveWhichTheNextStartReads) {
  {
    auto store = Start();
    EXPECT_TRUE(store->IsSaveGateOpen());
    EXPECT_EQ(store->CurMode(), &store->mainData);
    // Loading alone must not create a save, so the file appears only through the Save below.
    EXPECT_FALSE(std::filesystem::exists(File("Master.dat")));
    store->Cash.SetValue(321);
    store->mainData.Money().SetValue(engine::BigInteger(40));
    store->AddRecordCount("Init", 2);
    // No wait is needed here: the store ends with this block, and its end waits for the save
    // before the next Start reads the file.
    store->Save(true);
  }
  auto next = Start();
  EXPECT_EQ(next->Cash.Value(), 321);
  EXPECT_EQ(next->HUDMoney.Value(), engine::BigInteger(40));
  EXPECT_EQ(next->GetRecordCount("Init"), 2);
}

TEST_F(FileSaveTest, ACloudCopyBesideTheSaveIsAdoptedWrittenAtOnceAndThenDeleted) {
  Put("Master.dat", SaveWithCash(1));
  Put("Master.dat.backup", SaveWithCash(2));
  auto store = Start();
  EXPECT_EQ(store->Cash.Value(), 2);
  EXPECT_TRUE(store->IsSaveGateOpen());
  // The test calls no Save, so the write waited for is the one the load itself started.
  store->WaitForSaves();
  EXPECT_EQ(Saved("Master.dat"), SampleWithCash(2));
  EXPECT_FALSE(std::filesystem::exists(File("Master.dat.backup")));
  // The replaced local save becomes the fallback byte for byte, not as a rewritten equivalent.
  EXPECT_EQ(Get("Master.dat.savebackup"), SaveWithCash(1));
}

// The boot's own saves after the adoption (its run start, a stage, a result) never leave the player's
// local save without a copy on disk.
TEST_F(FileSaveTest, TheLocalSaveACloudCopyReplacedOutlivesTheBootsSaves) {
  Put("Master.dat", SaveWithCash(1));
  Put("Master.dat.backup", SaveWithCash(2));
  {
    auto store = Start();
    // Stops the test if the cloud copy was not adopted, because the checks below would then say
    // nothing about a replaced save.
    ASSERT_EQ(store->Cash.Value(), 2);
    for (int cash : {3, 4}) {
      store->Cash.SetValue(cash);
      store->Save(true);
    }
    store->WaitForSaves();
  }
  // The bytes are a temporary that lives until the end of this statement. Reading the number out
  // here is fine, but a pointer into the buffer must not be kept.
  EXPECT_EQ(Data::GetUserData(Get("Master.dat").data())->cash(), 4);
  // Holds cash 1 still. Had the saves after the adoption each moved the previous one here, it
  // would hold 2 or 3 by now.
  EXPECT_EQ(Get("Master.dat.savebackup"), SaveWithCash(1));
  int kept = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    if (entry.path().filename().string().starts_with("Master.dat.replaced-")) {
      EXPECT_EQ(Get(entry.path().filename().string()), SaveWithCash(1));
      ++kept;
    }
  }
  EXPECT_EQ(kept, 1) << "the local save is kept under its own name";
}

TEST_F(FileSaveTest, ASavedBalanceBelowZeroResumesAtZeroAndIsSavedSo) {
  UserDataSample saved = SampleWithCash(-3);
  saved.money = "-5";
  Put("Master.dat", saved.Build());
  engine::LogCapture log;
  auto store = Start();
  EXPECT_TRUE(store->IsSaveGateOpen());
  EXPECT_EQ(store->Cash.Value(), 0);
  EXPECT_EQ(store->HUDMoney.Value(), engine::BigInteger(0));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "below 0"));
  store->Save(true);
  store->WaitForSaves();
  // Only the two balances may differ from the file that was loaded; comparing the whole sample
  // shows that correcting them changed no other field.
  UserDataSample expected = SampleWithCash(0);
  expected.money = "0";
  EXPECT_EQ(Saved("Master.dat"), expected);
}

TEST_F(FileSaveTest, EachSaveKeepsThePreviousOneAsTheFallback) {
  Put("Master.dat", SaveWithCash(1));
  auto store = Start();
  EXPECT_EQ(store->Cash.Value(), 1);
  // A readable save is taken without a write, so no fallback exists until the first Save moves
  // cash 1 into it.
  EXPECT_FALSE(std::filesystem::exists(File("Master.dat.savebackup")));
  store->Cash.SetValue(8);
  store->Save(true);
  store->WaitForSaves();
  EXPECT_EQ(Get("Master.dat.savebackup"), SaveWithCash(1));
  EXPECT_EQ(Data::GetUserData(Get("Master.dat").data())->cash(), 8);
}

// A "Master.dat" the session cannot take: bytes the verifier refuses, or a verified buffer the store's
// reader refuses.
struct DamageCase {
  const char* name;
  // A function rather than ready bytes, so the buffer is built when the test runs.
  Bytes (*make)();
  // gtest finds this by argument lookup and prints the case's name instead of the struct's raw
  // bytes.
  friend void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }
};

Bytes Garbage() { return Bytes(200, 0xA5); }
Bytes WithoutOptions() {
  UserDataSample sample = UserDataSample::Full(2);
  // Differs from the fallback's 7 used below, so cash taken from the refused buffer would show.
  sample.cash = 5;
  sample.optiondata.reset();
  return sample.Build();
}

class DamagedSave : public FileSaveTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedSave, WithoutAFallbackIsNeverOverwrittenThisSession) {
  const Bytes damaged = GetParam().make();
  Put("Master.dat", damaged);
  engine::LogCapture log;
  auto store = Start();
  EXPECT_FALSE(store->IsSaveGateOpen());
  EXPECT_NE(store->CurMode(), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "could not be read"));
  // Tries the ways a save can start: both forms of Save, then Update after frame time has passed.
  // With the gate closed none may touch the file.
  store->Cash.SetValue(99);
  store->Save(true);
  store->Save(false);
  engine.StepFrame(31.0);
  engine.StepFrame(31.0);
  store->Update();
  store->Update();
  // Without this wait a write still on its way could land after the comparison and go unnoticed.
  store->WaitForSaves();
  EXPECT_EQ(Get("Master.dat"), damaged);
  EXPECT_EQ(DamagedCopies(), 1);

  // The next start still finds the damaged save, not a new player's.
  auto next = Start();
  EXPECT_FALSE(next->IsSaveGateOpen());
  EXPECT_EQ(Get("Master.dat"), damaged);
}

TEST_P(DamagedSave, WithAFallbackTakesItsStateAndRewritesTheSaveFromItAtOnce) {
  Put("Master.dat", GetParam().make());
  Put("Master.dat.savebackup", SaveWithCash(7));
  auto store = Start();
  EXPECT_TRUE(store->IsSaveGateOpen());
  EXPECT_EQ(store->Cash.Value(), 7);
  EXPECT_EQ(store->HUDCash.Value(), 7);
  store->WaitForSaves();
  EXPECT_EQ(Saved("Master.dat"), SampleWithCash(7));
  EXPECT_TRUE(std::filesystem::exists(File("Master.dat.savebackup")));
  EXPECT_EQ(DamagedCopies(), 1);
  // Taking the fallback leaves the gate open, so ordinary saves go on replacing the file.
  store->Cash.SetValue(9);
  store->Save(true);
  store->WaitForSaves();
  EXPECT_EQ(Data::GetUserData(Get("Master.dat").data())->cash(), 9);
}

// No name generator is given, so gtest numbers the cases; "without options" has a space and could
// not be part of a test name.
INSTANTIATE_TEST_SUITE_P(FileSave, DamagedSave,
                         ::testing::Values(DamageCase{"unverifiable", &Garbage},
                                           DamageCase{"without options", &WithoutOptions}));

// What a new player's store writes once it has taken this save whole (or nothing, for a new player).
UserDataSample NewPlayerReading(const std::optional<Bytes>& save) {
  // This store is never loaded, so no file can influence it. Fields the save lacks keep the new
  // player's values, which is why the result can differ from the save's own sample.
  UserDataSystem reference;
  if (save) {
    EXPECT_TRUE(SaveDataMapper::Fill(reference, *Data::GetUserData(save->data())));
  }
  const Bytes written = SaveDataMapper::Build(reference);
  return UserDataSample::Read(*Data::GetUserData(written.data()));
}

// A candidate the store's reader refuses part-way through (no options: the last table it reads) leaves
// nothing of itself in the store, so nothing of it reaches "Master.dat" either.
TEST_F(FileSaveTest, ACopyRefusedPartWayLeavesNothingOfItselfInTheStoreOrTheSave) {
  UserDataSample refused = UserDataSample::Full(5);
  // Cash, money and the record name are markers found in no other candidate, so each can be looked
  // for in the store afterwards.
  refused.cash = 500;
  refused.money = "123456";
  refused.recordcount = {{"OnlyInTheRefusedCopy", 3}};
  refused.optiondata.reset();
  // Hand-made: no journey, cards, shop, gem bank or start weapons, so the refused copy's would show.
  UserDataSample handMade = SampleWithCash(7);
  handMade.journeydata.reset();
  handMade.cardinfo.reset();
  handMade.shopdata.reset();
  handMade.piggiybankadreward.reset();
  handMade.playerweapondata.reset();
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, Bytes>> files;
    UserDataSample expected;
  };
  const Case cases[] = {
      {"a cloud copy and no save", {{"Master.dat.backup", refused.Build()}}, NewPlayerReading(std::nullopt)},
      {"a cloud copy beside the save",
       {{"Master.dat", SaveWithCash(1)}, {"Master.dat.backup", refused.Build()}},
       SampleWithCash(1)},
      {"a save beside a hand-made fallback",
       {{"Master.dat", refused.Build()}, {"Master.dat.savebackup", handMade.Build()}},
       NewPlayerReading(handMade.Build())},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Copies kept in one round would be candidates in the next, so the folder is emptied.
    // remove_all deletes the folder too, hence the create. The previous round's store has already
    // ended and has no save pending.
    std::filesystem::remove_all(dir.path());
    std::filesystem::create_directories(dir.path());
    for (const auto& [name, bytes] : c.files) Put(name, bytes);

    auto store = Start();
    EXPECT_TRUE(store->IsSaveGateOpen());
    EXPECT_NE(store->Cash.Value(), 500);
    EXPECT_EQ(store->GetRecordCount("OnlyInTheRefusedCopy"), 0);
    EXPECT_NE(store->HUDMoney.Value(), engine::BigInteger(123456));
    store->Save(true);
    store->WaitForSaves();
    // The whole sample is compared, so a leftover in a field without a check of its own, such as
    // the journey or the cards, fails here as well.
    EXPECT_EQ(Saved("Master.dat"), c.expected);
  }
}

TEST_F(FileSaveTest, WithoutMasterDatTheFallbackCopyIsTheSaveAndIsKept) {
  Put("Master.dat.savebackup", SaveWithCash(6));
  auto store = Start();
  EXPECT_TRUE(store->IsSaveGateOpen());
  EXPECT_EQ(store->Cash.Value(), 6) << "the fallback copy is the player's save, not a new player's";
  // As after a cloud copy, this waits for a write that Load started: "Master.dat" is made from the
  // fallback without a Save.
  store->WaitForSaves();
  EXPECT_EQ(Saved("Master.dat"), SampleWithCash(6));
  store->Cash.SetValue(11);
  store->Save(true);
  store->WaitForSaves();
  EXPECT_EQ(Data::GetUserData(Get("Master.dat").data())->cash(), 11);
  // Compared by fields, since both the original fallback and the store's own rewrite of cash 6
  // would be right.
  EXPECT_EQ(Saved("Master.dat.savebackup"), SampleWithCash(6)) << "the fallback holds the save before the last";
}

// Saves leave the frame's thread: a burst of them lands as the newest state, a failed one is logged with
// its reason and the next one lands, and the store's going away waits for the last.
TEST_F(FileSaveTest, SavesLandInOrderOffTheFrameAndTheLastOneLandsBeforeTheStoreGoes) {
  engine::LogCapture log;
  {
    auto store = Start();
    for (int cash = 1; cash <= 20; ++cash) {
      store->Cash.SetValue(cash);
      store->Save(true);
    }
    store->WaitForSaves();
    EXPECT_EQ(Data::GetUserData(Get("Master.dat").data())->cash(), 20) << "the newest save must land last";

    // A directory in the temporary file's place makes the write fail, whatever the permissions of
    // the user running the test.
    std::filesystem::create_directory(File("Master.dat.tmp"));
    store->Cash.SetValue(21);
    store->Save(true);
    store->WaitForSaves();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Failed Save File  = "));
    EXPECT_EQ(Data::GetUserData(Get("Master.dat").data())->cash(), 20) << "a failed save leaves the old one whole";
    // Removes the obstacle so that the save of 22 can land; one failure must not stop later saves.
    std::filesystem::remove(File("Master.dat.tmp"));

    store->Cash.SetValue(22);
    // Deliberately not followed by a wait: the closing brace destroys the store, and the check
    // after it reads what that left.
    store->Save(true);
  }
  EXPECT_EQ(Data::GetUserData(Get("Master.dat").data())->cash(), 22) << "the store's end must wait for its last save";
}

TEST_F(FileSaveTest, WithoutADataDirectoryTheStoreSaysSoAndKeepsANewPlayer) {
  // SetUp has already set the folder, so it is cleared before Start makes the store.
  RootServices::Get().dataDir.clear();
  engine::LogCapture log;
  auto store = Start();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no data directory"));
  // The gate stays open although there is nowhere to write, so the Save below is accepted and must
  // simply leave no file.
  EXPECT_TRUE(store->IsSaveGateOpen());
  store->Save(true);
  store->WaitForSaves();
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

}  // namespace
}  // namespace Quorvane
