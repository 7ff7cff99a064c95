// A process killed while it saves leaves a save that loads. A child process saves in a loop, numbering
// its saves in the cash field and reporting each completed one with a byte on a pipe, and is killed
// with SIGKILL. Nothing depends on timing: the parent kills after a counted number of completed saves,
// or, traced with ptrace, at each system call of one save in turn, so every step of a save (keeping the
// fallback, writing, syncing, renaming) is a kill point once.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "data/save/SaveFileStorage.h"
#include "data/schema/UserData_generated.h"
#include "tests/support/TempAssets.h"
#include "tests/support/UserDataSample.h"

namespace Quorvane {
namespace {

constexpr int kChildCannotBeTraced = 4;

[[noreturn]] void SaveForever(const std::filesystem::path& folder, int reportFd) {
  // The number is patched into one buffer rather than built anew, so a save is nothing but file work.
  std::vector<uint8_t> buffer = UserDataSample::Full(50).Build();
  auto* root = reinterpret_cast<flatbuffers::Table*>(flatbuffers::GetMutableRoot<Data::UserData>(buffer.data()));
  SaveFileStorage storage(folder);
  storage.LoadAtStartup();
  for (int32_t n = 1;; ++n) {
    root->SetField<int32_t>(Data::UserData::VT_CASH, n, 0);
    if (!storage.Write(buffer)) ::_exit(2);
    const char tick = 1;
    if (::write(reportFd, &tick, 1) != 1) ::_exit(3);
  }
}

// A saving child process; killed and reaped when this goes.
class SavingChild final {
 public:
  SavingChild(const std::filesystem::path& folder, bool traced) {
    int fds[2];
    if (::pipe(fds) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(fds[0]);
      if (traced) {
        if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) ::_exit(kChildCannotBeTraced);
        ::raise(SIGSTOP);
      }
      SaveForever(folder, fds[1]);
    }
    ::close(fds[1]);
    report_ = fds[0];
    if (traced) {
      ::fcntl(report_, F_SETFL, O_NONBLOCK);
      int status = 0;
      ::waitpid(pid_, &status, 0);
      if (WIFEXITED(status)) {
        exitCode_ = WEXITSTATUS(status);
        pid_ = -1;
        return;
      }
      ::ptrace(PTRACE_SETOPTIONS, pid_, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    }
  }
  ~SavingChild() {
    Kill();
    if (report_ >= 0) ::close(report_);
  }
  SavingChild(const SavingChild&) = delete;
  SavingChild& operator=(const SavingChild&) = delete;

  bool running() const { return pid_ > 0; }
  std::optional<int> exitCode() const { return exitCode_; }
  int saves() const { return saves_; }

  // Blocks until the child has completed that many saves in all; false when it stopped first.
  bool WaitForSaves(int count) {
    char ticks[64];
    while (saves_ < count) {
      const ssize_t n = ::read(report_, ticks, sizeof ticks);
      if (n <= 0) return false;
      saves_ += static_cast<int>(n);
    }
    return true;
  }

  // Traced: lets the child run to its next system-call stop (entry or exit); false when it ended instead.
  bool Step() {
    int signal = 0;
    for (;;) {
      if (::ptrace(PTRACE_SYSCALL, pid_, nullptr, signal) != 0) return false;
      int status = 0;
      ::waitpid(pid_, &status, 0);
      if (WIFEXITED(status) || WIFSIGNALED(status)) {
        if (WIFEXITED(status)) exitCode_ = WEXITSTATUS(status);
        pid_ = -1;
        return false;
      }
      if (WSTOPSIG(status) == (SIGTRAP | 0x80)) break;
      signal = WSTOPSIG(status);  // not ours: pass it on
    }
    char ticks[64];
    for (ssize_t n; (n = ::read(report_, ticks, sizeof ticks)) > 0;) saves_ += static_cast<int>(n);
    return true;
  }

  void Kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  int report_ = -1;
  int saves_ = 0;
  std::optional<int> exitCode_;
};

std::vector<uint8_t> FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What a start after the kill finds: a save that loads and holds at least the saves completed before it.
void ExpectReadableAfterKill(const std::filesystem::path& folder, int completedSaves) {
  SaveFileStorage storage(folder);
  const auto result = storage.LoadAtStartup();
  ASSERT_EQ(result.source, SaveFileStorage::Source::Main) << "the save must load after the kill";
  EXPECT_FALSE(result.gateClosed);
  EXPECT_GE(Data::GetUserData(result.buffer->data())->cash(), completedSaves) << "a completed save was lost";
  const std::filesystem::path fallback = storage.GetBackUpSaveFilePath("savebackup");
  if (std::filesystem::exists(fallback)) {
    EXPECT_TRUE(SaveFileStorage::Verify(FileBytes(fallback))) << "the fallback copy must stay readable";
  }
  // A save after the kill replaces whatever temporary file the kill left.
  EXPECT_TRUE(storage.Write(UserDataSample::Full(1).Build()));
}

TEST(SaveCrash, AKillBetweenSavesLeavesTheLastCompletedSave) {
  for (int waitFor : {1, 2, 5, 12}) {
    SCOPED_TRACE("killed after " + std::to_string(waitFor) + " saves");
    engine::test::TempDir folder;
    SavingChild child(folder.path(), false);
    ASSERT_TRUE(child.WaitForSaves(waitFor)) << "the saving child stopped on its own";
    child.Kill();
    ExpectReadableAfterKill(folder.path(), waitFor);
  }
}

TEST(SaveCrash, AKillAtEverySystemCallOfASaveLeavesAReadableSave) {
  // The third save replaces both "Master.dat" and the fallback copy kept by the second. A first run
  // counts its system-call stops; then each stop in turn is the kill point of a fresh run.
  constexpr int kSavesBefore = 2;
  int stopsInOneSave = 0;
  {
    engine::test::TempDir folder;
    SavingChild child(folder.path(), true);
    if (child.exitCode() == kChildCannotBeTraced) GTEST_SKIP() << "this machine does not allow ptrace";
    ASSERT_TRUE(child.running());
    while (child.saves() < kSavesBefore) ASSERT_TRUE(child.Step());
    while (child.saves() == kSavesBefore) {
      ASSERT_TRUE(child.Step());
      ++stopsInOneSave;
    }
  }
  ASSERT_GT(stopsInOneSave, 8) << "a save takes several system calls";

  for (int killAt = 0; killAt < stopsInOneSave; ++killAt) {
    SCOPED_TRACE("killed at system-call stop " + std::to_string(killAt) + " of " + std::to_string(stopsInOneSave));
    engine::test::TempDir folder;
    SavingChild child(folder.path(), true);
    ASSERT_TRUE(child.running());
    while (child.saves() < kSavesBefore) ASSERT_TRUE(child.Step());
    for (int stop = 0; stop < killAt && child.saves() == kSavesBefore; ++stop) ASSERT_TRUE(child.Step());
    const int completed = child.saves();
    child.Kill();
    ExpectReadableAfterKill(folder.path(), completed);
    if (HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace Quorvane
