/*
 * Checks that a save file is replaced whole or left as it was, by writing through AtomicFile into
 * a temporary folder and reading the result back. New content goes to a temporary path first,
 * which is why tests look at, block or pre-fill that path. A failed write returns false and puts
 * the reason in the error string.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/AtomicFile.h"
#include "tests/engine/prefs/TempFolder.h"

namespace engine {

TEST(AtomicFile, ReplacesTheFileWithExactlyTheNewBytes) {
  TempFolder folder;
  const auto file = folder / "Master.dat";
  // The length is passed because the bytes begin with a zero, where a plain C string would end.
  const std::string binary("\x00\x01save\xff\x00", 8);
  std::string error;
  // Longer than what follows, so bytes left over from the old content would show in the
  // comparison.
  ASSERT_TRUE(AtomicFile::WriteAtomically(file, "an older and longer save", error)) << error;
  ASSERT_TRUE(AtomicFile::WriteAtomically(file, binary, error)) << error;
  EXPECT_EQ(AtomicFile::ReadAll(file), binary);
  EXPECT_FALSE(std::filesystem::exists(AtomicFile::TempPathFor(file))) << "no temporary file should stay behind";
}

TEST(AtomicFile, ReadAllOfSomethingThatIsNotAFileIsNothing) {
  TempFolder folder;
  EXPECT_EQ(AtomicFile::ReadAll(folder / "missing.json"), std::nullopt);
  // A folder gives nullopt like a missing path, while an empty file gives a string, so a caller
  // can tell the two apart.
  EXPECT_EQ(AtomicFile::ReadAll(folder.Path()), std::nullopt);
  TempFolder::WriteText(folder / "empty", "");
  EXPECT_EQ(AtomicFile::ReadAll(folder / "empty"), std::string());
}

TEST(AtomicFile, AFailedWriteLeavesTheOldFileWhole) {
  TempFolder folder;
  const auto file = folder / "prefs.json";
  std::string error;
  ASSERT_TRUE(AtomicFile::WriteAtomically(file, "old", error)) << error;
  // Something that cannot be replaced by a file sits where the temporary file would go.
  std::filesystem::create_directory(AtomicFile::TempPathFor(file));
  EXPECT_FALSE(AtomicFile::WriteAtomically(file, "new", error));
  // The message must name the temporary path, where the write was blocked.
  EXPECT_NE(error.find("prefs.json.tmp"), std::string::npos) << error;
  EXPECT_EQ(AtomicFile::ReadAll(file), "old");
}

TEST(AtomicFile, ATemporaryLeftByACrashIsOverwritten) {
  TempFolder folder;
  const auto file = folder / "prefs.json";
  std::string error;
  ASSERT_TRUE(AtomicFile::WriteAtomically(file, "old", error)) << error;
  TempFolder::WriteText(AtomicFile::TempPathFor(file), "half a writ");
  // The half-written temporary is not taken for the save; the target stays valid until the next
  // write succeeds.
  EXPECT_EQ(AtomicFile::ReadAll(file), "old");
  ASSERT_TRUE(AtomicFile::WriteAtomically(file, "new", error)) << error;
  EXPECT_EQ(AtomicFile::ReadAll(file), "new");
  EXPECT_FALSE(std::filesystem::exists(AtomicFile::TempPathFor(file)));
}

TEST(AtomicFile, WritingIntoAMissingFolderFailsWithAReason) {
  TempFolder folder;
  std::string error;
  EXPECT_FALSE(AtomicFile::WriteAtomically(folder / "no-such-folder" / "prefs.json", "x", error));
  EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
}

}  // namespace engine
