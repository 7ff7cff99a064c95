/*
 * Checks a store for login tokens that keeps one JSON file per user in a private folder. There is
 * no separate save step: setting or deleting a key writes the file at once and returns whether
 * that worked, while the value stays readable in memory even if it did not. The tests look at the
 * file modes on disk, at reopened stores and at damaged files. Most end by searching the captured
 * log, since keys may be named there but token values may not.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/prefs/JsonFile.h"
#include "engine/prefs/SecureStore.h"
#include "tests/engine/prefs/TempFolder.h"

namespace engine {

namespace {

// Keeps the permission bits together with setuid, setgid and sticky, and drops the file type. A
// path that cannot be read gives 0, which matches none of the modes expected below.
unsigned ModeOf(const std::filesystem::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return 0;
  return st.st_mode & 07777;
}

// Contains "s3cret", the piece ExpectTokenNeverLogged searches for, so the two must be changed
// together.
constexpr const char* kToken = "eyJ-s3cret-token";

}  // namespace

class SecureStoreFolder : public ::testing::Test {
 protected:
  TempFolder temp;
  // Only a path at this point: Open has to create the folder itself.
  std::filesystem::path folder = temp / "secure";
  LogCapture log;

  // Sees only what was logged before the call, so it belongs at the end of a test. Searching for a
  // piece of the token also catches a message that quotes it in part.
  void ExpectTokenNeverLogged() {
    for (const LogLine& line : log.Lines()) {
      EXPECT_EQ(line.message.find("s3cret"), std::string::npos) << "a secret reached the log: " << line.message;
    }
  }
};

TEST_F(SecureStoreFolder, IsReadableOnlyByTheUserAndSurvivesARestart) {
  SecureStore store;
  ASSERT_TRUE(store.Open(folder, "player"));
  ASSERT_TRUE(store.SetString("GoogleTokenKey", kToken));
  EXPECT_EQ(ModeOf(folder), 0700u);
  EXPECT_EQ(store.FilePath(), folder / "player.json");
  EXPECT_EQ(ModeOf(store.FilePath()), 0600u);

  // The first store is still open, so the token can only come from the file that SetString wrote.
  SecureStore later;
  ASSERT_TRUE(later.Open(folder, "player"));
  EXPECT_EQ(later.GetString("GoogleTokenKey"), kToken);
  EXPECT_TRUE(later.DeleteKey("GoogleTokenKey"));
  EXPECT_EQ(ModeOf(later.FilePath()), 0600u) << "a rewrite must not loosen the mode";

  SecureStore third;
  ASSERT_TRUE(third.Open(folder, "player"));
  EXPECT_FALSE(third.HasKey("GoogleTokenKey"));
  EXPECT_EQ(third.GetString("GoogleTokenKey", "none"), "none");
  ExpectTokenNeverLogged();
}

TEST_F(SecureStoreFolder, LooseModesAreTightenedOnOpen) {
  // Folder and file are made beforehand with modes that let others read them. Setting the modes by
  // chmod keeps the test independent of the umask.
  std::filesystem::create_directories(folder);
  ::chmod(folder.c_str(), 0755);
  TempFolder::WriteText(folder / "player.json", std::string("{\"AppleTokenKey\": \"") + kToken + "\"}");
  ::chmod((folder / "player.json").c_str(), 0644);

  SecureStore store;
  ASSERT_TRUE(store.Open(folder, "player"));
  EXPECT_EQ(ModeOf(folder), 0700u);
  EXPECT_EQ(ModeOf(folder / "player.json"), 0600u);
  EXPECT_EQ(store.GetString("AppleTokenKey"), kToken);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "had mode 755; set to 700"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "had mode 644; set to 600"));
  ExpectTokenNeverLogged();
}

TEST_F(SecureStoreFolder, FailuresAndDamageNameKeysButNeverValues) {
  SecureStore store;
  ASSERT_TRUE(store.Open(folder, "player"));
  ASSERT_TRUE(store.SetString("AppleTokenKey", kToken));
  // A directory in the temporary's place makes the write fail while the store itself stays open.
  std::filesystem::create_directory(AtomicFile::TempPathFor(store.FilePath()));
  EXPECT_FALSE(store.SetString("GoogleTokenKey", kToken));
  EXPECT_EQ(store.GetString("GoogleTokenKey"), kToken) << "the running game keeps the value";
  EXPECT_TRUE(log.Contains(LogLevel::Error, "\"GoogleTokenKey\" is kept in memory only"));
  // Removed again so that the second half meets only the damaged file.
  std::filesystem::remove(AtomicFile::TempPathFor(store.FilePath()));

  // Neither the quote nor the brace is closed, and the token is part of the broken text. An error
  // message that quoted its input would therefore leak it.
  TempFolder::WriteText(store.FilePath(), std::string("{\"AppleTokenKey\": \"") + kToken);
  SecureStore damaged;
  EXPECT_FALSE(damaged.Open(folder, "player"));
  EXPECT_FALSE(damaged.HasKey("AppleTokenKey"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "is not valid JSON"));
  ExpectTokenNeverLogged();
}

// A damaged file is kept as it is: changes stay in memory, and each damaged version is copied once, under
// its own name and as private as the file itself.
TEST_F(SecureStoreFolder, ADamagedFileIsNeverWrittenOverAndEachDamagedVersionKeepsItsOwnCopy) {
  const std::filesystem::path file = folder / "player.json";
  // The first version is cut off inside the token; the second is valid JSON but an array, not an
  // object.
  const std::string versions[] = {std::string("{\"AppleTokenKey\": \"") + kToken, "[\"second damage\"]"};
  SecureStore first;
  // Opening creates the folder, which WriteText needs because an output stream does not create
  // directories.
  ASSERT_TRUE(first.Open(folder, "player"));
  for (const std::string& damage : versions) {
    SCOPED_TRACE(damage);
    TempFolder::WriteText(file, damage);

    SecureStore damaged;
    EXPECT_FALSE(damaged.Open(folder, "player"));
    // False means that the value was not stored on disk; the next line shows that it is in memory
    // all the same.
    EXPECT_FALSE(damaged.SetString("GoogleTokenKey", kToken));
    EXPECT_EQ(damaged.GetString("GoogleTokenKey"), kToken) << "the running game keeps the value";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"GoogleTokenKey\" is kept in memory only"));
    EXPECT_EQ(TempFolder::ReadText(file), damage) << "the damaged file must not be written over";
  }
  const auto copies = JsonFile::DamagedCopiesOf(file);
  ASSERT_EQ(copies.size(), 2u) << "the second damaged copy must not replace the first";
  std::vector<std::string> kept;
  for (const auto& copy : copies) {
    kept.push_back(TempFolder::ReadText(copy));
    // A copy can hold the same tokens as the file, so a looser mode here would undo the protection
    // of the original.
    EXPECT_EQ(ModeOf(copy), 0600u) << copy;
  }
  // Sorting makes the comparison independent of the order in which copies are listed. '[' sorts
  // before '{', so the second version comes first.
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, (std::vector<std::string>{versions[1], versions[0]}));
  ExpectTokenNeverLogged();
}

TEST_F(SecureStoreFolder, EachUserHasTheirOwnFile) {
  SecureStore a;
  SecureStore b;
  ASSERT_TRUE(a.Open(folder, "alice"));
  // Taken literally, this name would lead to the parent folder. Each dot becomes %2E and the slash
  // %2F, which leaves one plain file name inside the folder.
  ASSERT_TRUE(b.Open(folder, "../bob"));
  ASSERT_TRUE(a.SetString("AppleTokenKey", "a"));
  ASSERT_TRUE(b.SetString("AppleTokenKey", "b"));
  EXPECT_EQ(b.FilePath(), folder / "%2E%2E%2Fbob.json") << "a user name must not leave the folder";

  SecureStore again;
  ASSERT_TRUE(again.Open(folder, "alice"));
  // Both users wrote the same key, and the later write by the other one must not show up here.
  EXPECT_EQ(again.GetString("AppleTokenKey"), "a");
}

TEST_F(SecureStoreFolder, WithoutAUserTheStoreStaysClosed) {
  SecureStore store;
  EXPECT_FALSE(store.Open(folder, ""));
  // A store that failed to open refuses the write, and the token passed in must still stay out of
  // the log.
  EXPECT_FALSE(store.SetString("GoogleTokenKey", kToken));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no user given"));
  ExpectTokenNeverLogged();
}

}  // namespace engine
