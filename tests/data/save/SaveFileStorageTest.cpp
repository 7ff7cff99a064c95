// The save file on disk: the start-up load order over the cloud copy, "Master.dat" and the fallback
// copy, the save gate, damaged files kept and never overwritten, and failed writes that leave the old
// save and let the next save succeed.

#include <flatbuffers/flatbuffers.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "data/save/SaveFileStorage.h"
#include "data/schema/UserData_generated.h"
#include "engine/log/Log.h"
#include "tests/support/TempAssets.h"
#include "tests/support/UserDataSample.h"

namespace Quorvane {
namespace {

using Bytes = std::vector<uint8_t>;
using Source = SaveFileStorage::Source;

// The tests compare files on disk with a second call of this function, so the same cash must give
// the same bytes each time. Only the cash tells two of these saves apart; everything else comes
// from the same sample.
Bytes SaveWithCash(int cash) {
  UserDataSample sample = UserDataSample::Full(2);
  sample.cash = cash;
  return sample.Build();
}

// Reads the field without verifying, so callers pass a buffer only after checking that the storage
// returned one.
int CashOf(const Bytes& bytes) { return Data::GetUserData(bytes.data())->cash(); }

// A FlatBuffer of some other program: its first field is an int where UserData keeps a string.
Bytes ForeignFlatBuffer() {
  flatbuffers::FlatBufferBuilder fbb;
  // The string has to be finished before StartTable, because FlatBuffers cannot build a string
  // while a table is open.
  auto name = fbb.CreateString("not a save");
  const flatbuffers::uoffset_t start = fbb.StartTable();
  // Read as a string offset, 0x7ffffff0 points about 2 GB past this tiny buffer, so the verifier
  // fails its bounds check. The value differs from the default of 0 in the last argument; a
  // default would be left out of the table and nothing would be wrong with the field.
  fbb.AddElement<int32_t>(flatbuffers::FieldIndexToOffset(0), 0x7ffffff0, 0);
  fbb.AddOffset(flatbuffers::FieldIndexToOffset(1), name);
  fbb.Finish(flatbuffers::Offset<flatbuffers::Table>(fbb.EndTable(start)));
  // The bytes are copied out because the builder frees its memory on return.
  return {fbb.GetBufferPointer(), fbb.GetBufferPointer() + fbb.GetSize()};
}

// The first single-bit flip from the middle of the buffer on that the verifier refuses.
Bytes BitFlipped(Bytes bytes) {
  // Counts in bits: size * 4 is the first bit of the middle byte and size * 8 the end. A buffer of
  // 100 bytes is tried from bit 400 (byte 50) to bit 799.
  for (size_t bit = bytes.size() * 4; bit < bytes.size() * 8; ++bit) {
    Bytes flipped = bytes;
    // Bit 403, for example, is byte 50 with mask 1 << 3 = 8. Each round starts from a new copy, so
    // the result differs from the input in exactly one bit. A flip that only changes a plain value
    // still verifies, which is why the loop searches for one that does not.
    flipped[bit / 8] = static_cast<uint8_t>(flipped[bit / 8] ^ (1u << (bit % 8)));
    if (!SaveFileStorage::Verify(flipped)) return flipped;
  }
  // Reached only if every flip still verifies. The empty result is itself refused by the verifier,
  // as the ZeroLength case asserts.
  return {};
}

class SaveFileStorageTest : public testing::Test {
 protected:
  // The three names share the prefix "Master.dat", and copies kept aside add a further suffix to
  // the name of the file they came from. A prefix search therefore has to spell out the whole
  // name: "Master.dat.damaged-" does not match "Master.dat.savebackup.damaged-".
  std::filesystem::path Main() const { return dir.path() / "Master.dat"; }
  std::filesystem::path Cloud() const { return dir.path() / "Master.dat.backup"; }
  std::filesystem::path Fallback() const { return dir.path() / "Master.dat.savebackup"; }

  static void Put(const std::filesystem::path& path, const Bytes& bytes) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // any storage opens the file. An empty vector still creates a file of zero length.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  // A file that cannot be opened gives nullopt, while an empty file gives an empty vector.
  // Comparing the result with a Bytes value therefore checks both that the file exists and that
  // its content matches.
  static std::optional<Bytes> Get(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  // Every file of the folder whose name starts with the prefix.
  std::vector<std::filesystem::path> FilesStartingWith(const std::string& prefix) const {
    // Directory order is unspecified, so callers check the count and use an index only after
    // asserting that there is exactly one match.
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
      if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
    }
    return found;
  }

  engine::test::TempDir dir;
  engine::LogCapture log;
};

TEST_F(SaveFileStorageTest, AFirstStartIsANewPlayerAndWritesNothingUntilTheFirstSave) {
  SaveFileStorage storage(dir.path());
  int reads = 0;
  // The comma expression counts the call and then returns true, which tells the storage that the
  // reader took the save. The counter thus shows whether any file got as far as the reader.
  const auto result = storage.LoadAtStartup([&](const Data::UserData&, Source) { return ++reads, true; });
  EXPECT_EQ(result.source, Source::None);
  EXPECT_FALSE(result.buffer);
  EXPECT_FALSE(result.gateClosed);
  EXPECT_FALSE(result.mustRewriteAtOnce);
  EXPECT_EQ(reads, 0);
  EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << "a new player's start must not create a file";

  ASSERT_TRUE(storage.Write(SaveWithCash(5)));
  EXPECT_EQ(Get(Main()), SaveWithCash(5));
  EXPECT_FALSE(std::filesystem::exists(Fallback())) << "there was no earlier save to keep";
}

TEST_F(SaveFileStorageTest, AFullSaveWrittenIsReadBackFieldByField) {
  const UserDataSample sample = UserDataSample::Full(4);
  // Written through a separate temporary storage, so the one below can know the save only from
  // disk.
  ASSERT_TRUE(SaveFileStorage(dir.path()).Write(sample.Build()));

  SaveFileStorage storage(dir.path());
  std::optional<UserDataSample> seen;
  const auto result = storage.LoadAtStartup([&](const Data::UserData& root, Source source) {
    EXPECT_EQ(source, Source::Main);
    seen = UserDataSample::Read(root);
    return true;
  });
  EXPECT_EQ(result.source, Source::Main);
  EXPECT_FALSE(result.mustRewriteAtOnce);
  EXPECT_TRUE(storage.GateOpen());
  ASSERT_TRUE(seen);
  EXPECT_EQ(*seen, sample);
  ASSERT_TRUE(result.buffer);
  EXPECT_EQ(UserDataSample::Read(*Data::GetUserData(result.buffer->data())), sample);
}

TEST_F(SaveFileStorageTest, EachSaveKeepsThePreviousGoodSaveAsTheFallback) {
  SaveFileStorage storage(dir.path());
  // The folder is empty, so this boot starts from no save and the fallback moves along with each
  // write: after saves 1, 2 and 3 it holds 2. A boot that loaded a save behaves differently and
  // keeps that loaded save as the fallback.
  storage.LoadAtStartup();
  ASSERT_TRUE(storage.Write(SaveWithCash(1)));
  ASSERT_TRUE(storage.Write(SaveWithCash(2)));
  ASSERT_TRUE(storage.Write(SaveWithCash(3)));
  EXPECT_EQ(Get(Main()), SaveWithCash(3));
  EXPECT_EQ(Get(Fallback()), SaveWithCash(2));
  // The trailing dot leaves out "Master.dat" itself, so the one match is the fallback copy; a
  // leftover "Master.dat.tmp" or a copy kept aside would raise the count.
  EXPECT_EQ(FilesStartingWith("Master.dat.").size(), 1u) << "no temporary file may be left behind";
}

// A file that cannot be read: nothing is taken from it, it is kept unchanged, and with no fallback copy
// the gate stays closed; with one, the fallback's state is taken and "Master.dat" may be rewritten.
struct DamagedFile {
  const char* name;
  // A function rather than the bytes, so a buffer is built when its test runs and not while the
  // parameters are being registered.
  Bytes (*make)();
};
// GoogleTest finds this overload through the argument's namespace and prints the case name instead
// of the raw bytes of the struct.
void PrintTo(const DamagedFile& file, std::ostream* out) { *out << file.name; }

class SaveFileDamagedMainTest : public SaveFileStorageTest, public testing::WithParamInterface<DamagedFile> {};

TEST_P(SaveFileDamagedMainTest, WithoutAFallbackTheGateClosesAndTheFileIsKept) {
  const Bytes damaged = GetParam().make();
  ASSERT_FALSE(SaveFileStorage::Verify(damaged));
  Put(Main(), damaged);

  SaveFileStorage storage(dir.path());
  int reads = 0;
  const auto result = storage.LoadAtStartup([&](const Data::UserData&, Source) { return ++reads, true; });
  EXPECT_EQ(reads, 0) << "no field of a damaged file may be read";
  EXPECT_EQ(result.source, Source::None);
  EXPECT_FALSE(result.buffer);
  EXPECT_TRUE(result.gateClosed);
  EXPECT_FALSE(storage.GateOpen());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Master.dat cannot be read"));

  // The buffer passed here is a valid save, so it is the closed gate that refuses it, not the
  // check of the content.
  EXPECT_FALSE(storage.Write(SaveWithCash(9)));
  EXPECT_EQ(Get(Main()), damaged) << "a save that cannot be read must not be overwritten";
  // The damaged bytes are now on disk twice: still as "Master.dat" and once under the damaged
  // name. With the gate closed the file is copied aside, not moved.
  const auto kept = FilesStartingWith("Master.dat.damaged-");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(Get(kept[0]), damaged);

  // The next start finds the same damaged file: still not a new player, still one kept copy.
  SaveFileStorage again(dir.path());
  EXPECT_TRUE(again.LoadAtStartup().gateClosed);
  EXPECT_EQ(FilesStartingWith("Master.dat.damaged-").size(), 1u);
}

TEST_P(SaveFileDamagedMainTest, AReadableFallbackIsTakenAndTheDamagedFileKeptAside) {
  const Bytes damaged = GetParam().make();
  Put(Main(), damaged);
  Put(Fallback(), SaveWithCash(42));

  SaveFileStorage storage(dir.path());
  std::vector<Source> offered;
  const auto result = storage.LoadAtStartup([&](const Data::UserData& root, Source source) {
    offered.push_back(source);
    // Accepts only the state stored in the fallback, so the test also proves which bytes reached
    // the reader. The damaged file fails the verifier first and is never offered.
    return root.cash() == 42;
  });
  EXPECT_EQ(offered, std::vector<Source>{Source::Fallback});
  EXPECT_EQ(result.source, Source::Fallback);
  EXPECT_TRUE(result.mustRewriteAtOnce);
  EXPECT_FALSE(result.gateClosed);
  ASSERT_TRUE(result.buffer);
  EXPECT_EQ(CashOf(*result.buffer), 42);

  // This write replaces the damaged "Master.dat", but the damaged bytes must not rotate into the
  // fallback, which is the only good copy until the write is done. They survive under the damaged
  // name instead.
  ASSERT_TRUE(storage.Write(*result.buffer));
  EXPECT_EQ(Get(Main()), SaveWithCash(42));
  EXPECT_EQ(Get(Fallback()), SaveWithCash(42)) << "the fallback copy stays on disk";
  const auto kept = FilesStartingWith("Master.dat.damaged-");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(Get(kept[0]), damaged);
}

Bytes Truncated() {
  Bytes bytes = SaveWithCash(7);
  bytes.resize(bytes.size() / 2);
  return bytes;
}
Bytes BitFlippedSave() { return BitFlipped(SaveWithCash(7)); }
Bytes ZeroLength() { return {}; }
// The verifier takes the first four bytes as the offset of the root table. Here they are the
// characters {"ca, a number above 1.6 billion in a buffer of 14 bytes, so the check fails at once.
Bytes JsonText() {
  const std::string text = "{\"cash\": 100}\n";
  return Bytes(text.begin(), text.end());
}

// The last argument turns each case name into a part of the test name, so the names must be unique
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Files, SaveFileDamagedMainTest,
                         testing::Values(DamagedFile{"Truncated", Truncated}, DamagedFile{"BitFlipped", BitFlippedSave},
                                         DamagedFile{"ZeroLength", ZeroLength},
                                         DamagedFile{"ForeignFlatBuffer", ForeignFlatBuffer},
                                         DamagedFile{"Text", JsonText}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(SaveFileStorageTest, AFileTheReaderCannotTakeClosesTheGateLikeADamagedOne) {
  Put(Main(), SaveWithCash(1));
  Put(Fallback(), SaveWithCash(2));
  SaveFileStorage storage(dir.path());
  std::vector<Source> offered;
  const auto result = storage.LoadAtStartup([&](const Data::UserData&, Source source) {
    offered.push_back(source);
    // Both files pass the verifier, so this refusal is the only reason that neither is taken. The
    // storage goes on to the fallback after the first refusal and closes the gate after the
    // second.
    return false;
  });
  EXPECT_EQ((std::vector<Source>{Source::Main, Source::Fallback}), offered);
  EXPECT_TRUE(result.gateClosed);
  EXPECT_FALSE(result.buffer);
  EXPECT_FALSE(storage.Write(SaveWithCash(3)));
  EXPECT_EQ(Get(Main()), SaveWithCash(1));
  EXPECT_EQ(Get(Fallback()), SaveWithCash(2));
}

// "Master.dat" gone while the fallback copy is still there: the fallback is the player's save, read and
// written as "Master.dat" at once; one that cannot be taken is kept aside before any save could replace
// it, and the start is a new player's.
TEST_F(SaveFileStorageTest, WithoutMasterDatTheFallbackCopyIsReadOrKeptAside) {
  struct Case {
    const char* name;
    Bytes fallback;
    // What the reader callback returns. In the case that fails the verifier the value does not
    // matter, because the reader is never asked.
    bool readerTakesIt;
    Source source;
  };
  const Case cases[] = {
      {"a readable fallback", SaveWithCash(42), true, Source::Fallback},
      {"a fallback that fails the verifier", BitFlipped(SaveWithCash(42)), true, Source::None},
      {"a fallback the reader refuses", SaveWithCash(42), false, Source::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::test::TempDir folder;
    const std::filesystem::path main = folder.path() / "Master.dat";
    const std::filesystem::path fallback = folder.path() / "Master.dat.savebackup";
    Put(fallback, c.fallback);

    SaveFileStorage storage(folder.path());
    const auto result = storage.LoadAtStartup([&](const Data::UserData&, Source) { return c.readerTakesIt; });
    EXPECT_EQ(result.source, c.source);
    // Only a state taken from the fallback has to be written at once, as no "Master.dat" holds it
    // yet. In the other two cases nothing was loaded and there is nothing to rewrite.
    EXPECT_EQ(result.mustRewriteAtOnce, c.source == Source::Fallback);
    EXPECT_FALSE(result.gateClosed);
    EXPECT_TRUE(storage.GateOpen());

    if (c.source == Source::Fallback) {
      ASSERT_TRUE(result.buffer);
      EXPECT_EQ(CashOf(*result.buffer), 42);
      ASSERT_TRUE(storage.Write(*result.buffer));
      EXPECT_EQ(Get(main), SaveWithCash(42));
      EXPECT_EQ(Get(fallback), SaveWithCash(42)) << "the fallback copy stays on disk";
      continue;
    }
    EXPECT_FALSE(result.buffer);
    // Two saves: the second replaces the fallback copy with the first.
    ASSERT_TRUE(storage.Write(SaveWithCash(1)));
    ASSERT_TRUE(storage.Write(SaveWithCash(2)));
    EXPECT_EQ(Get(fallback), SaveWithCash(1));
    std::vector<std::filesystem::path> kept;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
      if (entry.path().filename().string().starts_with("Master.dat.savebackup.damaged-")) kept.push_back(entry.path());
    }
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(Get(kept[0]), c.fallback) << "the unreadable fallback copy must survive the saves after it";
  }
}

TEST_F(SaveFileStorageTest, ACloudCopyIsAdoptedOverTheLocalSaveAndDeletedOnceSaved) {
  Put(Main(), SaveWithCash(1));
  Put(Cloud(), SaveWithCash(50));
  SaveFileStorage storage(dir.path());
  std::vector<Source> offered;
  const auto result = storage.LoadAtStartup([&](const Data::UserData&, Source source) {
    offered.push_back(source);
    return true;
  });
  // Once the cloud copy is taken the search ends, so "Master.dat" is not offered as well and
  // cannot overwrite the adopted state in the store.
  EXPECT_EQ(offered, std::vector<Source>{Source::Cloud});
  EXPECT_EQ(result.source, Source::Cloud);
  EXPECT_TRUE(result.mustRewriteAtOnce);
  ASSERT_TRUE(result.buffer);
  EXPECT_EQ(CashOf(*result.buffer), 50);

  ASSERT_TRUE(storage.Write(*result.buffer));
  EXPECT_FALSE(std::filesystem::exists(Cloud()));
  EXPECT_EQ(Get(Main()), SaveWithCash(50));
  EXPECT_EQ(Get(Fallback()), SaveWithCash(1)) << "the local save that the cloud copy replaced is kept";
}

TEST_F(SaveFileStorageTest, ACloudCopyThatFailsTheVerifierIsIgnoredAndLogged) {
  Put(Main(), SaveWithCash(1));
  Put(Cloud(), BitFlipped(SaveWithCash(50)));
  SaveFileStorage storage(dir.path());
  std::vector<Source> offered;
  const auto result = storage.LoadAtStartup([&](const Data::UserData&, Source source) {
    offered.push_back(source);
    return true;
  });
  EXPECT_EQ(offered, std::vector<Source>{Source::Main});
  EXPECT_EQ(result.source, Source::Main);
  EXPECT_FALSE(result.mustRewriteAtOnce);
  EXPECT_TRUE(storage.GateOpen());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cloud copy"));
  EXPECT_FALSE(std::filesystem::exists(Cloud())) << "a refused cloud copy is moved out of the way";
  // The refused copy is renamed, not duplicated: the cloud name is free again, so the next start
  // does not meet the same file.
  EXPECT_EQ(FilesStartingWith("Master.dat.backup.damaged-").size(), 1u);
}

TEST_F(SaveFileStorageTest, ACloudCopyOverADamagedSaveKeepsTheDamagedOneAsideNotAsTheFallback) {
  const Bytes damaged = BitFlipped(SaveWithCash(1));
  Put(Main(), damaged);
  Put(Cloud(), SaveWithCash(50));
  SaveFileStorage storage(dir.path());
  const auto result = storage.LoadAtStartup();
  ASSERT_EQ(result.source, Source::Cloud);
  ASSERT_TRUE(storage.Write(*result.buffer));
  EXPECT_EQ(Get(Main()), SaveWithCash(50));
  EXPECT_FALSE(std::filesystem::exists(Fallback())) << "a damaged save must not become the fallback";
  const auto kept = FilesStartingWith("Master.dat.damaged-");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(Get(kept[0]), damaged);
}

TEST_F(SaveFileStorageTest, ABufferThatIsNotASaveIsNeverWritten) {
  SaveFileStorage storage(dir.path());
  storage.LoadAtStartup();
  ASSERT_TRUE(storage.Write(SaveWithCash(1)));
  EXPECT_FALSE(storage.Write(Bytes{}));
  EXPECT_FALSE(storage.Write(ForeignFlatBuffer()));
  // One error for each refused write. The gate is open, as the first write succeeded, so both
  // refusals come from the content of the buffer.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Failed Save File  = "));
  EXPECT_EQ(Get(Main()), SaveWithCash(1));
}

// A write that fails leaves the old save whole and logs why; the next save, once the cause is gone,
// succeeds.
TEST_F(SaveFileStorageTest, AFailedWriteIsLoggedAndTheNextSaveSucceeds) {
  struct Case {
    const char* name;
    bool (*block)(const std::filesystem::path& folder);  // false: this machine cannot make that fault
    void (*unblock)(const std::filesystem::path& folder);
  };
  const Case cases[] = {
      {"read-only folder",
       [](const std::filesystem::path& folder) {
         ::chmod(folder.c_str(), 0555);
         // The return value says whether the fault really took hold: where access still reports
         // the folder as writable, the case is passed over instead of failing.
         return ::access(folder.c_str(), W_OK) != 0;  // a superuser writes anyway
       },
       [](const std::filesystem::path& folder) { ::chmod(folder.c_str(), 0755); }},
      {"temporary file blocked by a folder",
       [](const std::filesystem::path& folder) { return std::filesystem::create_directory(folder / "Master.dat.tmp"); },
       [](const std::filesystem::path& folder) { std::filesystem::remove(folder / "Master.dat.tmp"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::test::TempDir folder;
    SaveFileStorage storage(folder.path());
    storage.LoadAtStartup();
    ASSERT_TRUE(storage.Write(SaveWithCash(1)));
    // Drops what earlier steps and cases logged, so the error looked for below can only come from
    // the blocked write.
    log.Clear();
    if (!c.block(folder.path())) {
      // A block that failed may still have changed the folder's permissions, so they are restored
      // before the case is left.
      c.unblock(folder.path());
      continue;
    }
    EXPECT_FALSE(storage.Write(SaveWithCash(2)));
    c.unblock(folder.path());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Failed Save File  = "));
    EXPECT_EQ(Get(folder.path() / "Master.dat"), SaveWithCash(1));

    EXPECT_TRUE(storage.Write(SaveWithCash(3)));
    EXPECT_EQ(Get(folder.path() / "Master.dat"), SaveWithCash(3));
  }
}

TEST_F(SaveFileStorageTest, AnAdoptedCloudCopyStaysUntilItsStateIsSaved) {
  Put(Cloud(), SaveWithCash(50));
  SaveFileStorage storage(dir.path());
  const auto result = storage.LoadAtStartup();
  ASSERT_EQ(result.source, Source::Cloud);
  // Makes the next write fail at its temporary file. The cloud copy may be deleted only after
  // "Master.dat" holds its state, so it has to survive this failure and go with the write that
  // succeeds.
  ASSERT_TRUE(std::filesystem::create_directory(dir.path() / "Master.dat.tmp"));
  EXPECT_FALSE(storage.Write(*result.buffer));
  EXPECT_EQ(Get(Cloud()), SaveWithCash(50)) << "the cloud copy is the only place that holds the adopted state";
  std::filesystem::remove(dir.path() / "Master.dat.tmp");
  EXPECT_TRUE(storage.Write(*result.buffer));
  EXPECT_FALSE(std::filesystem::exists(Cloud()));
}

// A boot that loaded a save keeps it as the fallback through all of its saves, so a boot that saves more
// than once (a first launch's run start, a stage and its result) still leaves the file it started from.
TEST_F(SaveFileStorageTest, TheSaveABootStartedFromStaysTheFallbackThroughItsSaves) {
  struct Case {
    const char* name;
    std::optional<Bytes> main;
    std::optional<Bytes> fallback;
    Bytes startedFrom;
  };
  const Case cases[] = {
      {"a readable Master.dat", SaveWithCash(1), SaveWithCash(0), SaveWithCash(1)},
      {"a damaged Master.dat and its fallback", BitFlipped(SaveWithCash(1)), SaveWithCash(7), SaveWithCash(7)},
      {"a missing Master.dat and its fallback", std::nullopt, SaveWithCash(7), SaveWithCash(7)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::test::TempDir folder;
    if (c.main) Put(folder.path() / "Master.dat", *c.main);
    if (c.fallback) Put(folder.path() / "Master.dat.savebackup", *c.fallback);
    SaveFileStorage storage(folder.path());
    const auto result = storage.LoadAtStartup();
    ASSERT_TRUE(result.buffer);
    for (int cash : {20, 21, 22}) ASSERT_TRUE(storage.Write(SaveWithCash(cash)));
    EXPECT_EQ(Get(folder.path() / "Master.dat"), SaveWithCash(22));
    // Without the rule the fallback would hold 21, the save before the last. In the first case it
    // changes once, from 0 to 1, at the first write; in the other two it holds 7 throughout, since
    // the boot started from it.
    EXPECT_EQ(Get(folder.path() / "Master.dat.savebackup"), c.startedFrom);

    // The next boot starts from the newest save, and keeps that one.
    SaveFileStorage next(folder.path());
    ASSERT_EQ(next.LoadAtStartup().source, Source::Main);
    for (int cash : {30, 31}) ASSERT_TRUE(next.Write(SaveWithCash(cash)));
    // This boot started from 22, so both of its writes leave 22 in the fallback, not 30.
    EXPECT_EQ(Get(folder.path() / "Master.dat.savebackup"), SaveWithCash(22));
  }
}

// The local save an adopted cloud copy replaces stays on disk: as the fallback through the boot, and under
// its own name for good. A local save the same as the cloud copy loses nothing and is not copied.
TEST_F(SaveFileStorageTest, ACloudCopyKeepsTheLocalSaveItReplaces) {
  struct Case {
    const char* name;
    std::optional<Bytes> main;
    std::optional<Bytes> fallback;
    const char* keptPrefix;  // nullptr: nothing to keep
  };
  const Case cases[] = {
      {"over Master.dat", SaveWithCash(1), SaveWithCash(0), "Master.dat.replaced-"},
      {"over a fallback without Master.dat", std::nullopt, SaveWithCash(1), "Master.dat.savebackup.replaced-"},
      {"over an equal Master.dat", SaveWithCash(50), std::nullopt, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::test::TempDir folder;
    const std::filesystem::path main = folder.path() / "Master.dat";
    const std::filesystem::path fallback = folder.path() / "Master.dat.savebackup";
    if (c.main) Put(main, *c.main);
    if (c.fallback) Put(fallback, *c.fallback);
    Put(folder.path() / "Master.dat.backup", SaveWithCash(50));
    // The save the cloud copy replaces: "Master.dat" if there is one, otherwise the fallback. Each
    // case sets at least one of them, so the dereference is valid.
    const Bytes local = c.main ? *c.main : *c.fallback;
    auto kept = [&folder](const char* prefix) {
      std::vector<Bytes> found;
      for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        if (entry.path().filename().string().starts_with(prefix)) found.push_back(*Get(entry.path()));
      }
      return found;
    };

    // The first boot adopts the cloud copy (50) and ends with 52 saved. By the second boot the
    // cloud copy is gone, so it loads 52, and the fallback moves on to that save. Only the copy
    // under the replaced name still holds the old local save then.
    for (int boot = 0; boot < 2; ++boot) {
      SaveFileStorage storage(folder.path());
      const auto result = storage.LoadAtStartup();
      ASSERT_TRUE(result.buffer);
      EXPECT_EQ(CashOf(*result.buffer), boot == 0 ? 50 : 52);
      ASSERT_TRUE(storage.Write(*result.buffer));
      for (int cash : {51, 52}) ASSERT_TRUE(storage.Write(SaveWithCash(cash)));
      if (boot == 0) {
        EXPECT_EQ(Get(fallback), local) << "the fallback holds the local save through the boot";
      }
    }
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "Master.dat.backup"));
    EXPECT_EQ(Get(main), SaveWithCash(52));
    if (c.keptPrefix == nullptr) {
      EXPECT_TRUE(kept("Master.dat.replaced-").empty());
      continue;
    }
    // Comparing the whole list also shows that the second boot neither added another copy nor
    // removed the first.
    EXPECT_EQ(kept(c.keptPrefix), std::vector<Bytes>{local}) << "the local save is kept under its own name";
  }
}

TEST_F(SaveFileStorageTest, ACloudCopyIsNotAdoptedWhenTheLocalSaveCannotBeKept) {
  Put(Main(), SaveWithCash(1));
  Put(Cloud(), SaveWithCash(50));
  // A folder where the copy would go and a read-only data folder: neither a link nor a copy can be made.
  ::chmod(dir.path().c_str(), 0555);
  // Permissions do not bind a superuser, so the copy would succeed and the case could not be
  // tested. The mode is restored before the skip, which leaves the test at once.
  if (::access(dir.path().c_str(), W_OK) == 0) {
    ::chmod(dir.path().c_str(), 0755);
    GTEST_SKIP() << "a superuser writes into a read-only folder";
  }
  SaveFileStorage storage(dir.path());
  std::vector<Source> offered;
  const auto result = storage.LoadAtStartup([&](const Data::UserData&, Source source) {
    offered.push_back(source);
    return true;
  });
  ::chmod(dir.path().c_str(), 0755);
  EXPECT_EQ(offered, std::vector<Source>{Source::Main}) << "the cloud copy must not reach the store";
  EXPECT_EQ(result.source, Source::Main);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cloud copy"));
  EXPECT_EQ(Get(Cloud()), SaveWithCash(50)) << "the cloud copy waits for the next start";
  EXPECT_EQ(Get(Main()), SaveWithCash(1));
}

// A fallback copy that cannot be read is kept aside, like a damaged "Master.dat", before a save puts the
// previous save in its place.
TEST_F(SaveFileStorageTest, ADamagedFallbackIsKeptAsideBeforeASaveReplacesIt) {
  struct Case {
    const char* name;
    Bytes fallback;
  };
  const Case cases[] = {
      {"bit flipped", BitFlipped(SaveWithCash(7))},
      {"truncated", Truncated()},
      {"zero length", Bytes{}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::test::TempDir folder;
    const std::filesystem::path fallback = folder.path() / "Master.dat.savebackup";
    Put(folder.path() / "Master.dat", SaveWithCash(1));
    Put(fallback, c.fallback);
    // The first boot loads 1 and saves 2, which moves the damaged fallback aside and puts 1 in its
    // place. The second loads 2 and saves 3, so the fallback ends as 2, and the single kept copy
    // shows that only the damaged file was put aside.
    for (int boot = 0; boot < 2; ++boot) {
      SaveFileStorage storage(folder.path());
      ASSERT_EQ(storage.LoadAtStartup().source, Source::Main);
      ASSERT_TRUE(storage.Write(SaveWithCash(2 + boot)));
    }
    EXPECT_EQ(Get(fallback), SaveWithCash(2));
    std::vector<Bytes> kept;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
      if (entry.path().filename().string().starts_with("Master.dat.savebackup.damaged-"))
        kept.push_back(*Get(entry.path()));
    }
    EXPECT_EQ(kept, std::vector<Bytes>{c.fallback});
  }
}

// Bytes after a finished buffer are no part of it: the verifier reads the buffer and ignores them, so a
// save followed by padding is read like the save. Only a file larger than any buffer the verifier accepts
// is refused unread, and it is kept aside like any other unreadable save.
TEST_F(SaveFileStorageTest, ASaveWithPaddingIsReadAndAFileTooLargeForASaveIsKeptAside) {
  Bytes padded = SaveWithCash(5);
  // Zero bytes bring the file to 64 MiB plus 4096 bytes, while the save at its start stays as it
  // was.
  padded.resize(64u * 1024u * 1024u + 4096u, 0);
  Put(Main(), padded);
  {
    SaveFileStorage storage(dir.path());
    const auto result = storage.LoadAtStartup();
    EXPECT_EQ(result.source, Source::Main);
    EXPECT_FALSE(result.gateClosed);
    ASSERT_TRUE(result.buffer);
    EXPECT_EQ(CashOf(*result.buffer), 5);
    ASSERT_TRUE(storage.Write(SaveWithCash(6)));
    EXPECT_EQ(Get(Fallback()), padded) << "the padded save is the fallback, whole";
    EXPECT_TRUE(FilesStartingWith("Master.dat.damaged-").empty());
  }

  // Sparse: the size the verifier refuses costs no disk.
  std::filesystem::resize_file(Main(), SaveFileStorage::kMaxFileBytes + 1);
  SaveFileStorage storage(dir.path());
  int reads = 0;
  const auto result = storage.LoadAtStartup([&](const Data::UserData&, Source) { return ++reads, true; });
  // "Master.dat" is now one byte over the limit, so the storage falls back to the padded save with
  // cash 5 that the write above rotated there.
  EXPECT_EQ(result.source, Source::Fallback);
  EXPECT_EQ(reads, 1) << "only the fallback copy is read";
  ASSERT_TRUE(storage.Write(SaveWithCash(7)));
  const auto kept = FilesStartingWith("Master.dat.damaged-");
  ASSERT_EQ(kept.size(), 1u);
  // The full size shows that the oversized file was kept whole and not cut to the limit.
  EXPECT_EQ(std::filesystem::file_size(kept[0]), SaveFileStorage::kMaxFileBytes + 1);
}

}  // namespace
}  // namespace Quorvane
