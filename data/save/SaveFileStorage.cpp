/*
 * Picks one player save at start-up from up to three files in a directory, and later replaces it
 * without losing a save that was readable before. Each file found passes through ReadCandidate,
 * which checks size and structure, and then Adopt, which offers it to the caller's reader; a
 * refusal passes control on to the next source. The load leaves its findings in mainFile_,
 * gateOpen_ and the fallback flags, and Write uses them to decide what must be kept before
 * "Master.dat" is replaced. Load and write share one mutex, and the load has to come first.
 */
#include "data/save/SaveFileStorage.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <new>
#include <string_view>
#include <system_error>

#include "data/schema/UserData_generated.h"
#include "engine/log/Log.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/time/DateTime.h"

namespace Quorvane {

namespace {

// KeepAside puts the file's name before the infix and a tick count after it, and finds earlier
// copies by that same prefix, so a changed infix would hide copies made by earlier starts.
constexpr const char* kDamagedInfix = ".damaged-";
constexpr const char* kReplacedInfix = ".replaced-";

// The header spells the limit as a plain number, (1 << 31) - 2 = 2147483646; this stops the build
// if the library's own maximum is ever anything but one more than that.
static_assert(SaveFileStorage::kMaxFileBytes == FLATBUFFERS_MAX_BUFFER_SIZE - 1,
              "a save is as large as the verifier takes, no larger");

// The view borrows the bytes without copying them, so the buffer has to outlive the write it is
// passed to.
std::string_view AsChars(std::span<const uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// The error_code overload does not throw: a path that cannot be examined counts as absent.
bool Exists(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

std::string ErrnoText(int err) { return std::strerror(err); }

// Same file on disk (a hard link made by an earlier start).
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
  // Inode numbers are unique only within one file system, so the device has to match as well. If
  // either file cannot be examined the answer is false, and KeepAside then makes a new copy.
  struct stat sa {};
  struct stat sb {};
  if (::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

}  // namespace

SaveFileStorage::SaveFileStorage(std::filesystem::path directory) : directory_(std::move(directory)) {}

std::filesystem::path SaveFileStorage::GetSaveFilePath() const { return directory_ / kDataFileName; }

std::filesystem::path SaveFileStorage::GetBackUpSaveFilePath(const std::string& suffix) const {
  // += extends the file name itself, giving "Master.dat.savebackup", where / would add a path
  // component below "Master.dat".
  std::filesystem::path path = GetSaveFilePath();
  path += "." + suffix;
  return path;
}

bool SaveFileStorage::Verify(std::span<const uint8_t> bytes, std::string* why) {
  auto fail = [why](std::string text) {
    if (why != nullptr) *why = std::move(text);
    return false;
  };
  // Both size checks come before the Verifier is built, because it accepts only buffers below its
  // maximum size.
  if (bytes.empty()) return fail("it is empty");
  if (bytes.size() > kMaxFileBytes)
    return fail("it is " + std::to_string(bytes.size()) + " bytes, more than a save can be");
  flatbuffers::Verifier verifier(bytes.data(), bytes.size());
  if (!Data::VerifyUserDataBuffer(verifier))
    return fail("it is not a UserData buffer (the FlatBuffers verifier rejected it)");
  return true;
}

// Returns the whole file once it has passed Verify, or nullopt with the reason in why. The reader
// is not involved yet, so a file that is readable here can still be refused by Adopt.
std::optional<std::vector<uint8_t>> SaveFileStorage::ReadCandidate(const std::filesystem::path& path,
                                                                   std::string& why) const {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    why = "it is not a regular file";
    return std::nullopt;
  }
  const uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) {
    why = "its size cannot be read: " + ec.message();
    return std::nullopt;
  }
  // The comparison is made in uintmax_t, before the cast to size_t below, so a huge file is
  // refused instead of being cut to a smaller size where size_t has 32 bits.
  if (size > kMaxFileBytes) {
    why = "it is " + std::to_string(size) + " bytes, more than a save can be";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    why = "it cannot be opened: " + ErrnoText(errno);
    return std::nullopt;
  }
  std::vector<uint8_t> bytes;
  // A size within the limit may still be close to 2 GiB; running out of memory refuses this
  // candidate and lets the load go on to the next one.
  try {
    bytes.resize(static_cast<size_t>(size));
  } catch (const std::bad_alloc&) {
    why = "its " + std::to_string(size) + " bytes do not fit in memory";
    return std::nullopt;
  }
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Catches a file that shrank after its size was taken, as well as read errors. An empty file
  // gets past this test with 0 == 0 and is refused by Verify.
  if (static_cast<uintmax_t>(in.gcount()) != size) {
    why = "it could not be read to its end";
    return std::nullopt;
  }
  if (!Verify(bytes, &why)) return std::nullopt;
  return bytes;
}

// The bytes must have passed Verify, since GetUserData merely reinterprets them and checks
// nothing. The root points into the vector's heap block; the callers move that vector into the
// LoadResult, which keeps the block, so pointers into the root stay valid while the result's
// buffer lives.
bool SaveFileStorage::Adopt(const std::vector<uint8_t>& bytes, Source source, const Reader& reader) const {
  if (!reader) return true;
  return reader(*Data::GetUserData(bytes.data()), source);
}

bool SaveFileStorage::GateOpen() const {
  std::lock_guard lock(mutex_);
  return gateOpen_;
}

SaveFileStorage::LoadResult SaveFileStorage::LoadAtStartup(const Reader& reader) {
  // The mutex is held while the reader runs and is not recursive, so a reader must not call Write
  // or GateOpen on this object.
  std::lock_guard lock(mutex_);
  if (Exists(GetBackUpSaveFilePath(kCloudSuffix))) {
    // An empty answer means the cloud copy was not taken, for whatever reason, and the local files
    // are tried as if it were not there.
    if (std::optional<LoadResult> cloud = LoadCloudCopy(reader)) return std::move(*cloud);
  }
  if (Exists(GetSaveFilePath())) return LoadMainFile(reader);
  // Reached only when "Master.dat" is absent; one that exists but cannot be read is handled in
  // LoadMainFile. Missing tells the first Write that there is nothing to keep aside or to turn
  // into the fallback.
  mainFile_ = MainFile::Missing;
  if (Exists(GetBackUpSaveFilePath(kBackupFormat))) return LoadBackupWithoutMainFile(reader);
  engine::Log::Info("SaveFileStorage: no save in {}; a new player", directory_.string());
  return LoadResult{};
}

// The local save is kept before the reader sees the cloud copy, because a reader that accepts has
// already filled the store, and it would then be too late to go back to the local save. The
// short-circuit on bytes means an unreadable cloud copy causes no local copy to be made.
std::optional<SaveFileStorage::LoadResult> SaveFileStorage::LoadCloudCopy(const Reader& reader) {
  const std::filesystem::path path = GetBackUpSaveFilePath(kCloudSuffix);
  std::string why;
  std::optional<std::vector<uint8_t>> bytes = ReadCandidate(path, why);
  std::string localKeptAs;
  bool localKept = false;
  if (bytes && !KeepLocalSave(*bytes, localKeptAs, localKept)) {
    // Left where it is: the next start tries again, and the local save is loaded meanwhile.
    engine::Log::Error(
        "SaveFileStorage: the cloud copy {} is not adopted: the local save it would replace could not be kept "
        "({}); the local save is used",
        path.string(), localKeptAs);
    return std::nullopt;
  }
  if (bytes && !Adopt(*bytes, Source::Cloud, reader)) {
    // Dropping the bytes sends a copy the reader refused down the same path as one that could not
    // be verified.
    bytes.reset();
    why = "the player data could not be taken from it";
    if (localKept) ::unlink(localKeptAs.c_str());  // the local save stays the save; no second copy needed
  }
  if (!bytes) {
    // Moved out of the way so that it is not tried again at every start; the local save is used instead.
    std::error_code ec;
    std::string keptAs = path.string() + kDamagedInfix + std::to_string(engine::DateTime::UtcNow().Ticks());
    std::filesystem::rename(path, keptAs, ec);
    if (ec) keptAs = "(could not be moved aside: " + ec.message() + ")";
    engine::Log::Error("SaveFileStorage: the cloud copy {} is not a readable save ({}); ignored, kept as {}",
                       path.string(), why, keptAs);
    return std::nullopt;
  }
  if (localKept) {
    engine::Log::Warning("SaveFileStorage: adopted the cloud copy {}; the local save it replaces is kept as {}",
                         path.string(), localKeptAs);
  } else {
    engine::Log::Info("SaveFileStorage: adopted the cloud copy {}", path.string());
  }
  // mainFile_ stays Unknown on this path, so the first Write examines the old "Master.dat" itself
  // before replacing it, and deletes the cloud copy afterwards.
  cloudCopyPending_ = true;
  keepFirstFallback_ = true;
  LoadResult result;
  result.buffer = std::move(bytes);
  result.source = Source::Cloud;
  result.mustRewriteAtOnce = true;
  return result;
}

SaveFileStorage::LoadResult SaveFileStorage::LoadMainFile(const Reader& reader) {
  const std::filesystem::path path = GetSaveFilePath();
  std::string why;
  std::optional<std::vector<uint8_t>> bytes = ReadCandidate(path, why);
  if (bytes && Adopt(*bytes, Source::Main, reader)) {
    mainFile_ = MainFile::Good;
    keepFirstFallback_ = true;
    LoadResult result;
    result.buffer = std::move(bytes);
    result.source = Source::Main;
    return result;
  }
  // Bytes still present here mean the file verified but the reader refused it, in which case
  // ReadCandidate gave no reason.
  if (bytes) why = "the player data could not be taken from it";
  // The gate closes before anything else is tried. LoadBackupFile reopens it only if the
  // unreadable file was kept aside and the fallback was taken as well.
  gateOpen_ = false;
  mainFile_ = MainFile::Damaged;
  std::string keptAs;
  if (KeepAside(path, keptAs, kDamagedInfix)) {
    mainFile_ = MainFile::KeptAside;
    engine::Log::Error(
        "SaveFileStorage: {} cannot be read ({}); saving is off unless the fallback copy can be "
        "read; the file is kept as {}",
        path.string(), why, keptAs);
  } else {
    engine::Log::Error("SaveFileStorage: {} cannot be read ({}) and could not be copied aside ({}); saving is off",
                       path.string(), why, keptAs);
  }
  return LoadBackupFile(reader);
}

SaveFileStorage::LoadResult SaveFileStorage::LoadBackupFile(const Reader& reader) {
  LoadResult result;
  // Starts out closed to match gateOpen_, so each early return below reports a closed gate without
  // setting it again.
  result.gateClosed = true;
  const std::filesystem::path path = GetBackUpSaveFilePath(kBackupFormat);
  if (!Exists(path)) {
    engine::Log::Error("SaveFileStorage: there is no fallback copy {}; the game goes on without saving", path.string());
    return result;
  }
  std::string why;
  std::optional<std::vector<uint8_t>> bytes = ReadBackupFile(reader, why);
  if (!bytes) {
    engine::Log::Error(
        "SaveFileStorage: the fallback copy {} is not a readable save either ({}); the game goes on "
        "without saving",
        path.string(), why);
    return result;
  }
  result.buffer = std::move(bytes);
  result.source = Source::Fallback;
  // The fallback's data is still returned for play, with a closed gate: the player sees the
  // earlier state, but nothing is written.
  if (mainFile_ != MainFile::KeptAside) {
    // Writing now would destroy the only copy of the unreadable save.
    engine::Log::Error(
        "SaveFileStorage: read the fallback copy {}, but saving stays off because {} could not be "
        "kept aside",
        path.string(), GetSaveFilePath().string());
    return result;
  }
  engine::Log::Warning("SaveFileStorage: read the fallback copy {}; {} is rewritten from it", path.string(),
                       GetSaveFilePath().string());
  // Together with KeptAside these flags let the first Write go straight over the unreadable
  // "Master.dat", skipping both the damaged-file step and the fallback step.
  fallbackChecked_ = true;
  keepFallback_ = true;  // the one readable copy of the save this process started from
  gateOpen_ = true;
  result.gateClosed = false;
  result.mustRewriteAtOnce = true;
  return result;
}

// Changes no state, because its two callers draw different conclusions about the gate from the
// same failure.
std::optional<std::vector<uint8_t>> SaveFileStorage::ReadBackupFile(const Reader& reader, std::string& why) const {
  std::optional<std::vector<uint8_t>> bytes = ReadCandidate(GetBackUpSaveFilePath(kBackupFormat), why);
  if (bytes && !Adopt(*bytes, Source::Fallback, reader)) {
    bytes.reset();
    why = "the player data could not be taken from it";
  }
  return bytes;
}

// The gate is still open on entry, as there is no unreadable "Master.dat" to protect. It closes
// only when the fallback can be neither read nor kept aside.
SaveFileStorage::LoadResult SaveFileStorage::LoadBackupWithoutMainFile(const Reader& reader) {
  // "Master.dat" went missing (deleted by hand, or lost with a crash of the file system) while the save
  // before it is still here: that is the player's state, not a new player's.
  const std::filesystem::path path = GetBackUpSaveFilePath(kBackupFormat);
  const std::string main = GetSaveFilePath().string();
  std::string why;
  LoadResult result;
  if (std::optional<std::vector<uint8_t>> bytes = ReadBackupFile(reader, why)) {
    engine::Log::Warning("SaveFileStorage: {} is missing; read the fallback copy {}, and {} is written from it", main,
                         path.string(), main);
    result.buffer = std::move(bytes);
    result.source = Source::Fallback;
    result.mustRewriteAtOnce = true;
    fallbackChecked_ = true;
    keepFallback_ = true;
    return result;
  }
  // The second save from now replaces the fallback copy, so the unreadable one is kept aside first.
  std::string keptAs;
  if (KeepAside(path, keptAs, kDamagedInfix)) {
    fallbackChecked_ = true;
    engine::Log::Error(
        "SaveFileStorage: {} is missing and the fallback copy {} cannot be read ({}); a new player, "
        "the fallback copy is kept as {}",
        main, path.string(), why, keptAs);
    return result;
  }
  gateOpen_ = false;
  result.gateClosed = true;
  engine::Log::Error(
      "SaveFileStorage: {} is missing and the fallback copy {} cannot be read ({}) nor copied aside ({}); "
      "saving is off",
      main, path.string(), why, keptAs);
  return result;
}

// On success keptAs is the name of the kept copy; on failure it holds the reason, which callers
// put in their log line. made tells a copy created now from one found from an earlier start, so
// that LoadCloudCopy removes only its own. A hard link can serve as a copy because saves rename a
// new file over the old name and never write into the old file.
bool SaveFileStorage::KeepAside(const std::filesystem::path& path, std::string& keptAs, const char* infix,
                                bool* made) const {
  if (made != nullptr) *made = false;
  // One kept copy per file, however often the game starts with it.
  std::error_code ec;
  const std::string prefix = path.filename().string() + infix;
  // If the directory cannot be opened the loop has no entries, and a new copy is made.
  for (const auto& entry : std::filesystem::directory_iterator(directory_, ec)) {
    if (entry.path().filename().string().starts_with(prefix) && SameFile(entry.path(), path)) {
      keptAs = entry.path().string();
      return true;
    }
  }
  std::filesystem::path aside = path;
  aside += infix + std::to_string(engine::DateTime::UtcNow().Ticks());
  // If the name is taken, a counter is added after fresh ticks, "-1" and then "-2", so no earlier
  // copy is overwritten.
  for (int n = 1; Exists(aside); ++n) {
    aside = path;
    aside += infix + std::to_string(engine::DateTime::UtcNow().Ticks()) + "-" + std::to_string(n);
  }
  keptAs = aside.string();
  // A hard link keeps the file under both names, so the damaged save never stops being "Master.dat" (a
  // missing "Master.dat" would make the next start a new player).
  if (::link(path.c_str(), aside.c_str()) == 0) {
    if (made != nullptr) *made = true;
    return true;
  }
  // Where no hard link can be made, the bytes are copied raw. ReadCandidate would not do here,
  // since the file is often one that fails verification.
  std::optional<std::string> bytes = engine::AtomicFile::ReadAll(path);
  if (!bytes) {
    keptAs = "cannot read " + path.string();
    return false;
  }
  std::string error;
  if (!engine::AtomicFile::WriteAtomically(aside, *bytes, error)) {
    keptAs = error;
    return false;
  }
  if (made != nullptr) *made = true;
  return true;
}

// Stops at the first readable local file. True means the cloud copy may be taken, also when there
// was no readable local save or it was identical; false means a copy was needed and could not be
// made.
bool SaveFileStorage::KeepLocalSave(const std::vector<uint8_t>& cloud, std::string& keptAs, bool& made) {
  made = false;
  // The newest readable local save: "Master.dat", or the fallback copy when that one is missing or damaged
  // (a damaged "Master.dat" is kept aside by the first save anyway).
  for (const std::filesystem::path& path : {GetSaveFilePath(), GetBackUpSaveFilePath(kBackupFormat)}) {
    if (!Exists(path)) continue;
    std::string why;
    const std::optional<std::vector<uint8_t>> local = ReadCandidate(path, why);
    if (!local) continue;
    if (path != GetSaveFilePath()) {
      // Still on disk after the adoption's first save only while no later save replaces it.
      fallbackChecked_ = true;
      keepFallback_ = true;
    }
    if (*local == cloud) return true;  // nothing of the player's would be lost
    return KeepAside(path, keptAs, kReplacedInfix, &made);
  }
  return true;
}

// Runs before a save first replaces the fallback; fallbackChecked_ then spares later saves from
// reading the whole file again. A false answer makes Write give up before touching either file,
// and the next Write tries again.
bool SaveFileStorage::KeepDamagedFallbackAside() {
  const std::filesystem::path fallback = GetBackUpSaveFilePath(kBackupFormat);
  std::string why;
  if (!Exists(fallback) || ReadCandidate(fallback, why)) {
    fallbackChecked_ = true;
    return true;
  }
  std::string keptAs;
  if (!KeepAside(fallback, keptAs, kDamagedInfix)) {
    engine::Log::Error(
        "Failed Save File  = the fallback copy {} cannot be read ({}) and could not be kept aside ({}); not "
        "replaced",
        fallback.string(), why, keptAs);
    return false;
  }
  engine::Log::Warning("SaveFileStorage: the fallback copy {} cannot be read ({}); it is kept as {}", fallback.string(),
                       why, keptAs);
  fallbackChecked_ = true;
  return true;
}

// Needed when Write finds mainFile_ still Unknown, as after a cloud adoption. It goes by the
// verifier alone, whereas LoadMainFile also counts a reader's refusal as damage.
SaveFileStorage::MainFile SaveFileStorage::ClassifyMainFile() const {
  if (!Exists(GetSaveFilePath())) return MainFile::Missing;
  std::string why;
  return ReadCandidate(GetSaveFilePath(), why) ? MainFile::Good : MainFile::Damaged;
}

bool SaveFileStorage::KeepAsFallback() {
  const std::filesystem::path main = GetSaveFilePath();
  const std::filesystem::path fallback = GetBackUpSaveFilePath(kBackupFormat);
  // The link is made under a temporary name because link() fails on a name that exists; for the
  // same reason a leftover of that name is removed first. "Master.dat" keeps its own name
  // throughout.
  const std::filesystem::path temp = engine::AtomicFile::TempPathFor(fallback);
  // A link renamed over the fallback replaces it in one step without copying the bytes.
  ::unlink(temp.c_str());
  if (::link(main.c_str(), temp.c_str()) == 0) {
    if (std::rename(temp.c_str(), fallback.c_str()) == 0) return true;
    ::unlink(temp.c_str());
  }
  std::string why;
  std::optional<std::vector<uint8_t>> bytes = ReadCandidate(main, why);
  std::string error = why;
  // When the read failed, error still holds its reason; otherwise WriteAtomically supplies its
  // own.
  if (bytes && engine::AtomicFile::WriteAtomically(fallback, AsChars(*bytes), error)) return true;
  engine::Log::Warning("SaveFileStorage: the previous save could not be kept as {}: {}", fallback.string(), error);
  // Losing the fallback does not stop the save: Write carries on, and keepFallback_ stays false so
  // that the next save tries again.
  return false;
}

bool SaveFileStorage::Write(std::span<const uint8_t> buffer) {
  std::lock_guard lock(mutex_);
  const std::filesystem::path path = GetSaveFilePath();
  if (!gateOpen_) {
    if (!gateWarned_) {
      engine::Log::Warning("SaveFileStorage: not saved: the save gate is closed because {} could not be read",
                           path.string());
      gateWarned_ = true;
    }
    return false;
  }
  std::string why;
  // Checked before any file is touched, so a bad buffer costs neither the current save nor the
  // fallback.
  if (!Verify(buffer, &why)) {
    engine::Log::Error("Failed Save File  = the new save is not a readable buffer ({}); {} is left as it was", why,
                       path.string());
    return false;
  }
  if (mainFile_ == MainFile::Unknown) mainFile_ = ClassifyMainFile();
  if (mainFile_ == MainFile::Damaged) {
    std::string keptAs;
    if (!KeepAside(path, keptAs, kDamagedInfix)) {
      engine::Log::Error("Failed Save File  = {} cannot be read and could not be kept aside ({}); not overwritten",
                         path.string(), keptAs);
      return false;
    }
    engine::Log::Warning("SaveFileStorage: the unreadable {} is kept as {}", path.string(), keptAs);
    // KeptAside also skips the fallback step below, so the unreadable file does not replace a good
    // fallback.
    mainFile_ = MainFile::KeptAside;
  }
  if (mainFile_ == MainFile::Good && !keepFallback_) {
    // For a new player saving A, B and C, the fallback becomes A when B is written and B when C is
    // written. For a process that loaded S from "Master.dat", the first save makes S the fallback
    // and sets keepFallback_, so later saves leave S there.
    if (!fallbackChecked_ && !KeepDamagedFallbackAside()) return false;
    // After the first one, a process that loaded a save keeps that save as the fallback.
    if (KeepAsFallback()) keepFallback_ = keepFirstFallback_;
  }
  std::string error;
  if (!engine::AtomicFile::WriteAtomically(path, AsChars(buffer), error)) {
    engine::Log::Error("Failed Save File  = {}", error);
    return false;
  }
  // Whatever was there before, the file now holds a verified buffer, so the next save may keep it
  // as the fallback.
  mainFile_ = MainFile::Good;
  if (cloudCopyPending_) {
    // Only now: until the adopted state is in "Master.dat", the cloud copy is the one place that has it.
    const std::filesystem::path cloud = GetBackUpSaveFilePath(kCloudSuffix);
    std::error_code ec;
    // A cloud copy that is already gone is not an error here; ec is set only when the deletion
    // itself fails.
    std::filesystem::remove(cloud, ec);
    if (ec) {
      engine::Log::Error(
          "SaveFileStorage: the adopted cloud copy {} could not be deleted ({}); it will be adopted "
          "again at the next start",
          cloud.string(), ec.message());
    }
    cloudCopyPending_ = false;
  }
  return true;
}

}  // namespace Quorvane
