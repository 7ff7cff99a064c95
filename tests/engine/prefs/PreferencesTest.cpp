/*
 * Runs the preference store against real files in a folder made for the test, treating a second
 * store built on the same path as the next start of the game. Changes live in memory until Save
 * writes them, so the tests compare what a running store answers with what a fresh one reads back.
 * Damaged files follow a separate path: opening copies the bytes aside, and later saves are
 * refused so that the original stays as it was. A log capture next to the store shows which of
 * these events were reported, and how often.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "engine/log/Log.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/prefs/JsonFile.h"
#include "engine/prefs/Preferences.h"
#include "tests/engine/prefs/TempFolder.h"

namespace engine {

class PreferencesFile : public ::testing::Test {
 protected:
  // A store from an earlier run of the game, saved and gone.
  void SaveEarlierRun() {
    Preferences earlier(file);
    earlier.SetString("VexloLastVersion", "1.2.0");
    earlier.SetInt("save_stage_clear_time", 42);
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(earlier.Save());
  }
  void ExpectEarlierRunReadable() {
    Preferences later(file);
    EXPECT_EQ(later.GetString("VexloLastVersion"), "1.2.0");
    EXPECT_EQ(later.GetInt("save_stage_clear_time"), 42);
  }

  // Declared before the path below, whose initialiser needs the folder to exist already.
  TempFolder folder;
  std::filesystem::path file = folder / "prefs.json";
  LogCapture log;
};

TEST_F(PreferencesFile, ValuesSurviveARestart) {
  SaveEarlierRun();
  ExpectEarlierRunReadable();

  Preferences later(file);
  EXPECT_TRUE(later.HasKey("VexloLastVersion"));
  EXPECT_FALSE(later.HasKey("LoginPlatform"));
  // -1 and "none" differ from anything stored, so getting them back shows that the fallback was
  // used.
  EXPECT_EQ(later.GetInt("LoginPlatform", -1), -1);
  EXPECT_EQ(later.GetString("LoginPlatform", "none"), "none");
  later.DeleteKey("VexloLastVersion");
  later.SetInt("save_stage_clear_time", -7);
  ASSERT_TRUE(later.Save());

  Preferences third(file);
  EXPECT_FALSE(third.HasKey("VexloLastVersion"));
  EXPECT_EQ(third.GetInt("save_stage_clear_time"), -7);
  third.DeleteAll();
  ASSERT_TRUE(third.Save());
  EXPECT_FALSE(Preferences(file).HasKey("save_stage_clear_time"));
  // Covers all the stores opened above: missing keys, deletions and clearing are ordinary use and
  // must log neither a warning nor an error.
  EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0u);
}

TEST_F(PreferencesFile, ChangesAreOnDiskOnlyAfterSave) {
  SaveEarlierRun();
  Preferences prefs(file);
  prefs.SetInt("save_stage_clear_time", 1);
  // The changed store is still alive here and holds 1, while a second store on the same path must
  // read 42 from the disk.
  ExpectEarlierRunReadable();
}

TEST_F(PreferencesFile, ATemporaryLeftByACrashMidWriteLeavesTheOldValues) {
  SaveEarlierRun();
  // The JSON breaks off before its closing brace, as after a crash while the temporary was being
  // written. The real file still holds 42, and the leftover must be neither read nor counted as
  // damage.
  TempFolder::WriteText(AtomicFile::TempPathFor(file), "{\"save_stage_clear_time\": 9");
  ExpectEarlierRunReadable();
  EXPECT_TRUE(JsonFile::DamagedCopiesOf(file).empty()) << "the real file was not damaged";

  // The stale temporary must not block the next save either.
  Preferences prefs(file);
  prefs.SetInt("save_stage_clear_time", 9);
  ASSERT_TRUE(prefs.Save());
  EXPECT_EQ(Preferences(file).GetInt("save_stage_clear_time"), 9);
}

TEST_F(PreferencesFile, AFailedSaveIsLoggedAndKeepsTheOldFile) {
  SaveEarlierRun();
  // A directory at the temporary's path cannot be opened as a file for writing, so the save fails
  // before it reaches the real file. Unlike a permission change, this also works for a superuser.
  std::filesystem::create_directory(AtomicFile::TempPathFor(file));
  Preferences prefs(file);
  prefs.SetInt("save_stage_clear_time", 9);
  EXPECT_FALSE(prefs.Save());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Preferences: saving failed"));
  EXPECT_EQ(prefs.GetInt("save_stage_clear_time"), 9) << "the running game keeps its value";
  ExpectEarlierRunReadable();
}

TEST_F(PreferencesFile, ValuesOfTheWrongTypeReadAsTheDefault) {
  // The two huge numbers lie outside a 32-bit int, which ends at 2147483647, and 1.5 is not whole.
  // Each must give the default instead of a wrapped or cut value.
  TempFolder::WriteText(file, R"({"text": "abc", "number": 5, "huge": 99999999999, "fraction": 1.5,
                                  "negativeHuge": -99999999999, "list": [1]})");
  Preferences prefs(file);
  EXPECT_EQ(prefs.GetInt("text", 7), 7);
  EXPECT_EQ(prefs.GetString("number", "d"), "d");
  EXPECT_EQ(prefs.GetInt("huge", 7), 7);
  EXPECT_EQ(prefs.GetInt("negativeHuge", 7), 7);
  EXPECT_EQ(prefs.GetInt("fraction", 7), 7);
  EXPECT_EQ(prefs.GetString("list", "d"), "d");
  EXPECT_EQ(prefs.GetInt("number"), 5);
  // One warning for each of the six mismatched reads; the matching read of "number" adds none.
  EXPECT_EQ(log.Count(LogLevel::Warning), 6u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"huge\""));
}

TEST_F(PreferencesFile, ADamagedFileThatCannotBeCopiedIsReportedAndStillKeptAsItIs) {
  TempFolder::WriteText(file, "{broken");
  ::chmod(folder.Path().c_str(), 0555);
  // Permission bits do not bind a superuser, so the copy would succeed and the case could not
  // arise. The mode is put back before the skip so that the folder can be cleaned up.
  if (::access(folder.Path().c_str(), W_OK) == 0) {
    ::chmod(folder.Path().c_str(), 0755);
    GTEST_SKIP() << "a superuser writes into a read-only folder anyway";
  }
  // The copy is attempted while the store opens, so the folder has to be read-only during this
  // line.
  Preferences prefs(file);
  ::chmod(folder.Path().c_str(), 0755);
  EXPECT_FALSE(prefs.HasKey("broken"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no copy could be made"));
  prefs.SetInt("a", 1);
  // The folder is writable again by now, so the refusal comes from the damage found at opening and
  // not from the permissions.
  EXPECT_FALSE(prefs.Save());
  EXPECT_EQ(TempFolder::ReadText(file), "{broken");
}

// A file damaged again after it was mended is a second damaged version: it gets a copy of its own, and a
// restart with the same damage makes no further copy.
TEST_F(PreferencesFile, EachDamagedVersionIsCopiedOnceUnderItsOwnName) {
  TempFolder::WriteText(file, "{first");
  // Opening makes the copy, and the refused save leaves "{first" in place, so the next line opens
  // the same damage again.
  Preferences(file).Save();
  Preferences(file).Save();
  ASSERT_EQ(JsonFile::DamagedCopiesOf(file).size(), 1u) << "the same damage is kept once";
  const std::filesystem::path firstCopy = JsonFile::DamagedCopiesOf(file)[0];

  TempFolder::WriteText(file, "{second");
  Preferences(file).Save();
  const auto copies = JsonFile::DamagedCopiesOf(file);
  ASSERT_EQ(copies.size(), 2u) << "a second damaged copy must not overwrite the first";
  EXPECT_EQ(TempFolder::ReadText(firstCopy), "{first");
  // The order of the listed copies is not relied on: whichever is not the first copy must be the
  // new one.
  const std::filesystem::path secondCopy = copies[0] == firstCopy ? copies[1] : copies[0];
  EXPECT_EQ(TempFolder::ReadText(secondCopy), "{second");
  EXPECT_EQ(TempFolder::ReadText(file), "{second");
}

TEST_F(PreferencesFile, TextThatIsNotUtf8IsSavedWithoutThrowing) {
  Preferences prefs(file);
  // The byte 0xff does not occur in valid UTF-8. The test asks only that the save works and the
  // key survives, and leaves open what the text becomes.
  prefs.SetString("name", "bad \xff byte");
  EXPECT_TRUE(prefs.Save());
  EXPECT_TRUE(Preferences(file).HasKey("name"));
}

TEST(Preferences, SaveBeforeOpenIsLogged) {
  LogCapture log;
  Preferences prefs;
  // Without a path the store still takes values in memory; saving is what fails.
  prefs.SetInt("a", 1);
  EXPECT_FALSE(prefs.Save());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Save before Open"));
}

TEST(Preferences, SaveCreatesTheDataFolder) {
  TempFolder folder;
  // The subfolder does not exist yet, so Save has to create it before it can write the file.
  Preferences prefs(folder / "dunecrawl" / "prefs.json");
  prefs.SetInt("a", 1);
  EXPECT_TRUE(prefs.Save());
  EXPECT_EQ(Preferences(folder / "dunecrawl" / "prefs.json").GetInt("a"), 1);
}

// The parameter is the exact content of the file. It is a std::string because one case contains
// NUL bytes.
class PreferencesDamagedFile : public ::testing::TestWithParam<std::string> {};

TEST_P(PreferencesDamagedFile, IsKeptAsItIsNeverWrittenOverAndCopiedAside) {
  TempFolder folder;
  const auto file = folder / "prefs.json";
  TempFolder::WriteText(file, GetParam());
  LogCapture log;

  Preferences prefs;
  EXPECT_FALSE(prefs.Open(file));
  // Some of the contents begin with a readable "a": 1, yet nothing may be loaded from a file that
  // is damaged further on.
  EXPECT_FALSE(prefs.HasKey("a"));
  const auto copies = JsonFile::DamagedCopiesOf(file);
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "a copy is " + copies[0].string())) << "damage should be reported";
  EXPECT_EQ(TempFolder::ReadText(copies[0]), GetParam()) << "the damaged bytes should be kept for recovery";

  prefs.SetInt("a", 2);
  EXPECT_EQ(prefs.GetInt("a"), 2) << "the running game keeps its value";
  EXPECT_FALSE(prefs.Save()) << "the exit save must not replace a file that could not be read";
  // Saving a second time is refused again but adds no log line, which keeps the total below at
  // two.
  EXPECT_FALSE(prefs.Save());
  EXPECT_EQ(log.Count(LogLevel::Warning), 2u) << "one warning for the damage, one for the refused saves";
  EXPECT_EQ(TempFolder::ReadText(file), GetParam());
}

// Broken syntax is only part of the list. An array or a string is valid JSON but not an object
// with keys, 1e999 is too large for a double, and the last case is well formed but nested 100000
// arrays deep. The explicit length 4 keeps the NUL bytes, since a string built from the bare
// literal would end at the first one.
INSTANTIATE_TEST_SUITE_P(Contents, PreferencesDamagedFile,
                         ::testing::Values(std::string(), "{\"a\": 1", "{not json}", "[1, 2]", "\"a\"",
                                           std::string("\x00\x00\x00\x00", 4), "{\"a\": 1}}", "{\"a\": 1e999}",
                                           "{\"a\": " + std::string(100000, '[') + std::string(100000, ']') + "}"));

}  // namespace engine
