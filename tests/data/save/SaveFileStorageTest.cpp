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

Bytes SaveWithCash(int cash) {
  UserDataSample sample = UserDataSample::Full(2);
  sample.cash = cash;
  return sample.Build();
}

int CashOf(const Bytes& bytes) { return Data::GetUserData(bytes.data())->cash(); }

// A FlatBuffer of some other program: its first field is an int where UserData keeps a string.
Bytes ForeignFlatBuffer() {
  flatbuffers::FlatBufferBuilder fbb;
  auto name = fbb.CreateString("not a save");
  const flatbuffers::uoffset_t start = fbb.StartTable();
  fbb.AddElement<int32_t>(flatbuffers::FieldIndexToOffset(0), 0x7ffffff0, 0);
  fbb.AddOffset(flatbuffers::FieldIndexToOffset(1), name);
  fbb.Finish(flatbuffers::Offset<flatbuffers::Table>(fbb.EndTable(start)));
  return {fbb.GetBufferPointer(), fbb.GetBufferPointer() + fbb.GetSize()};
}

// The first single-bit flip from the middle of the buffer on that the verifier refuses.
Bytes BitFlipped(Bytes bytes) {
  for (size_t bit = bytes.size() * 4; bit < bytes.size() * 8; ++bit) {
    Bytes flipped = bytes;
    flipped[bit / 8] = static_cast<uint8_t>(flipped[bit / 8] ^ (1u << (bit % 8)));
    if (!SaveFileStorage::Verify(flipped)) return flipped;
  }
  return {};
}

class SaveFileStorageTest : public testing::Test {
 protected:
  std::filesystem::path Main() const { return dir.path() / "Master.dat"; }
  std::filesystem::path Cloud() const { return dir.path() / "Master.dat.backup"; }
  std::filesystem::path Fallback() const { return dir.path() / "Master.dat.savebackup"; }

  static void Put(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  static std::optional<Bytes> Get(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  // Every file of the folder whose name starts with the prefix.
  std::vector<std::filesystem::path> FilesStartingWith(const std::string& prefix) const {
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
  storage.LoadAtStartup();
  ASSERT_TRUE(storage.Write(SaveWithCash(1)));
  ASSERT_TRUE(storage.Write(SaveWithCash(2)));
  ASSERT_TRUE(storage.Write(SaveWithCash(3)));
  EXPECT_EQ(Get(Main()), SaveWithCash(3));
  EXPECT_EQ(Get(Fallback()), SaveWithCash(2));
  EXPECT_EQ(FilesStartingWith("Master.dat.").size(), 1u) << "no temporary file may be left behind";
}

// A file that cannot be read: nothing is taken from it, it is kept unchanged, and with no fallback copy
// the gate stays closed; with one, the fallback's state is taken and "Master.dat" may be rewritten.
struct DamagedFile {
  const char* name;
  Bytes (*make)();
};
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

  EXPECT_FALSE(storage.Write(SaveWithCash(9)));
  EXPECT_EQ(Get(Main()), damaged) << "a save that cannot be read must not be overwritten";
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
    return root.cash() == 42;
  });
  EXPECT_EQ(offered, std::vector<Source>{Source::Fallback});
  EXPECT_EQ(result.source, Source::Fallback);
  EXPECT_TRUE(result.mustRewriteAtOnce);
  EXPECT_FALSE(result.gateClosed);
  ASSERT_TRUE(result.buffer);
  EXPECT_EQ(CashOf(*result.buffer), 42);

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
Bytes JsonText() {
  const std::string text = "{\"cash\": 100}\n";
  return Bytes(text.begin(), text.end());
}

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
    log.Clear();
    if (!c.block(folder.path())) {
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
  ASSERT_TRUE(std::filesystem::create_directory(dir.path() / "Master.dat.tmp"));
  EXPECT_FALSE(storage.Write(*result.buffer));
  EXPECT_EQ(Get(Cloud()), SaveWithCash(50)) << "the cloud copy is the only place that holds the adopted state";
  std::filesystem::remove(dir.path() / "Master.dat.tmp");
  EXPECT_TRUE(storage.Write(*result.buffer));
  EXPECT_FALSE(std::filesystem::exists(Cloud()));
}

}  // namespace
}  // namespace Quorvane
