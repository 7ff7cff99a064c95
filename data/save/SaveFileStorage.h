#pragma once
// The save file on disk: "Master.dat" in the data directory, the adopted cloud copy "Master.dat.backup"
// and the fallback copy "Master.dat.savebackup". It owns the start-up load order and the save gate, and
// works on finished buffers only, so it knows nothing of the player-data store: the store's reader is
// handed each verified candidate buffer in turn and says whether it could take it.
//
// Invariants:
// - No field of a buffer is read before the whole buffer has passed the FlatBuffers verifier.
// - "Master.dat" always exists once written and is never half-written: a save goes to a temporary file in
//   the same folder, is flushed and synced, and is renamed over it.
// - A "Master.dat" that could not be read is never overwritten: it is kept under
//   "Master.dat.damaged-<ticks>" before anything replaces it, and while the gate is closed nothing is
//   written at all.
// - Each save keeps the save it replaces, when that one was readable, as the fallback copy, so the
//   fallback holds the previous good save. A process that loaded a save replaces the fallback only once:
//   from then on the fallback holds the save the process started from, whatever it saves after.
// - A fallback copy that cannot be read is kept under "Master.dat.savebackup.damaged-<ticks>" before a
//   save puts the previous save in its place.
// - An adopted cloud copy never leaves the local save it replaces without a copy: the newest readable
//   local file is kept under "<its name>.replaced-<ticks>" before the cloud copy is taken.
// - A fallback copy is never replaced while it is the only copy of a save: with "Master.dat" missing it is
//   read, and an unreadable one is kept aside before any later save could replace it.
//
// One instance per data directory. The load runs on the main thread and the writes on the save writer's
// thread; the calls are serialised, and a Write waits for a load in progress (and the other way round).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Quorvane {

namespace Data {
struct UserData;
}

class SaveFileStorage final {
 public:
  // Where the state of a load came from.
  enum class Source {
    None,      // nothing adopted: a new player, or (gate closed) a save that could not be read
    Cloud,     // the downloaded cloud copy
    Main,      // "Master.dat"
    Fallback,  // the fallback copy, after "Master.dat" could not be read or was missing
  };

  struct LoadResult {
    std::optional<std::vector<uint8_t>> buffer;  // the adopted buffer (verified); keeps the root alive
    Source source = Source::None;
    bool mustRewriteAtOnce = false;  // a cloud or fallback copy was adopted: save now
    bool gateClosed = false;         // nothing may be written for the rest of the process
  };

  // Fills the store from a verified buffer; false when its content cannot be taken (a table the store
  // needs is missing, a value is malformed). A false answer must leave the store as it was, since the next
  // candidate (or a new player's start) builds on it.
  using Reader = std::function<bool(const Data::UserData& root, Source source)>;

  static constexpr const char* kDataFileName = "Master.dat";
  static constexpr const char* kCloudSuffix = "backup";
  static constexpr const char* kBackupFormat = "savebackup";
  // The largest buffer the FlatBuffers verifier takes (FLATBUFFERS_MAX_BUFFER_SIZE - 1, checked where the
  // verifier is included). A larger file cannot hold a save and is refused unread. Smaller ones are read
  // whole: bytes after the finished buffer (padding) are no part of it and the verifier ignores them.
  static constexpr size_t kMaxFileBytes = (size_t{1} << 31) - 2;

  explicit SaveFileStorage(std::filesystem::path directory);

  // The data directory, "/" and "Master.dat".
  std::filesystem::path GetSaveFilePath() const;
  // GetSaveFilePath(), "." and the suffix.
  std::filesystem::path GetBackUpSaveFilePath(const std::string& suffix) const;

  // The start-up load: the cloud copy when there is one, else "Master.dat", and the fallback copy when
  // "Master.dat" is missing or could not be read (which closes the gate until the fallback is taken).
  // Without a reader every verified buffer is taken. Call once, before the first Write.
  LoadResult LoadAtStartup(const Reader& reader = {});

  // Writes a finished buffer as "Master.dat". False, with an error in the log, when the buffer is empty
  // or does not verify, or the file could not be written (the old file is then untouched and the next
  // call tries again); false without writing while the gate is closed.
  bool Write(std::span<const uint8_t> buffer);

  bool GateOpen() const;

  // Whether the bytes hold a readable UserData buffer; why says what is wrong when they do not.
  static bool Verify(std::span<const uint8_t> bytes, std::string* why = nullptr);

 private:
  // What is known about the "Master.dat" now on disk, so a save knows whether to keep it as the fallback
  // or to keep it aside as damaged.
  enum class MainFile { Unknown, Missing, Good, Damaged, KeptAside };

  std::optional<std::vector<uint8_t>> ReadCandidate(const std::filesystem::path& path, std::string& why) const;
  bool Adopt(const std::vector<uint8_t>& bytes, Source source, const Reader& reader) const;
  std::optional<LoadResult> LoadCloudCopy(const Reader& reader);
  LoadResult LoadMainFile(const Reader& reader);
  LoadResult LoadBackupFile(const Reader& reader);
  LoadResult LoadBackupWithoutMainFile(const Reader& reader);
  std::optional<std::vector<uint8_t>> ReadBackupFile(const Reader& reader, std::string& why) const;
  bool KeepAside(const std::filesystem::path& path, std::string& keptAs, const char* infix, bool* made = nullptr) const;
  bool KeepLocalSave(const std::vector<uint8_t>& cloud, std::string& keptAs, bool& made);
  bool KeepDamagedFallbackAside();
  bool KeepAsFallback();
  MainFile ClassifyMainFile() const;

  const std::filesystem::path directory_;
  mutable std::mutex mutex_;  // guards everything below
  bool gateOpen_ = true;
  bool gateWarned_ = false;
  bool cloudCopyPending_ = false;  // adopted; deleted once its state is safely in "Master.dat"
  MainFile mainFile_ = MainFile::Unknown;
  bool fallbackChecked_ = false;    // the fallback on disk is readable, missing or already kept aside
  bool keepFallback_ = false;       // the fallback holds the save this process started from: never replaced
  bool keepFirstFallback_ = false;  // a save was loaded: the first fallback a save makes is then kept
};

}  // namespace Quorvane
