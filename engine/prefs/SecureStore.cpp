/*
 * Keeps one user's texts in a JSON file that only its owner may read or write, inside a folder
 * with the same limit. Open prepares the folder, derives the file name from the user, corrects the
 * file's mode and loads it. SetString and DeleteKey change the values in memory and then save the
 * whole object through Write, so there is no separate save call.
 */
#include "engine/prefs/SecureStore.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>
#include <system_error>
#include <vector>

#include "engine/log/Log.h"
#include "engine/prefs/JsonFile.h"

namespace engine {

namespace {

constexpr std::string_view kOwner = "SecureStore";
constexpr mode_t kFolderMode = 0700;
constexpr mode_t kFileMode = 0600;

// Makes sure path has exactly the given permission bits; logs what it had to change.
bool EnsureMode(const std::filesystem::path& path, mode_t wanted) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    Log::Error("SecureStore: cannot check {}: {}", path.string(), std::strerror(errno));
    return false;
  }
  // Keeps the set-user, set-group and sticky bits along with the permissions, so 01700 does not
  // pass for 0700.
  mode_t actual = st.st_mode & 07777;
  if (actual == wanted) return true;
  if (::chmod(path.c_str(), wanted) != 0) {
    Log::Error("SecureStore: {} has mode {:o} and cannot be set to {:o}: {}", path.string(), actual, wanted,
               std::strerror(errno));
    return false;
  }
  Log::Warning("SecureStore: {} had mode {:o}; set to {:o}", path.string(), actual, wanted);
  return true;
}

bool MakeFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  if (folder.has_parent_path()) std::filesystem::create_directories(folder.parent_path(), ec);
  // Created with the private mode from the start, not opened up first and narrowed later. An
  // existing entry is accepted here, and the next check makes sure it is a folder.
  if (::mkdir(folder.c_str(), kFolderMode) != 0 && errno != EEXIST) {
    Log::Error("SecureStore: cannot create {}: {}", folder.string(), std::strerror(errno));
    return false;
  }
  if (!std::filesystem::is_directory(folder, ec)) {
    Log::Error("SecureStore: {} is not a folder", folder.string());
    return false;
  }
  return EnsureMode(folder, kFolderMode);
}

}  // namespace

// Maps each user to a name of their own: bytes outside letters, digits, _ and - become % and two
// hex digits, so "a.b" gives a%2Eb.json. A slash becomes %2F and cannot lead to another folder,
// and % itself becomes %25, so no two users share a name.
std::string SecureStore::FileNameFor(std::string_view user) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string name;
  for (char c : user) {
    // A plain char may be negative, which would index outside kHex.
    auto u = static_cast<unsigned char>(c);
    if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' || u == '-') {
      name += c;
    } else {
      name += '%';
      name += kHex[u >> 4];
      name += kHex[u & 0xF];
    }
  }
  return name + ".json";
}

std::string SecureStore::CurrentUser() {
  uid_t uid = ::geteuid();
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf answers -1 when it has no limit to give, hence the fallback size.
  std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  // getpwuid_r returns 0 with a null result when the user has no entry, so both are checked. The
  // name points into buffer and is copied into the returned string before buffer goes.
  if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name &&
      found->pw_name[0] != '\0') {
    return found->pw_name;
  }
  return "uid" + std::to_string(uid);
}

bool SecureStore::Open(const std::filesystem::path& folder, std::string_view user) {
  // Cleared first, so an Open that fails early leaves an empty store with no file, and Write then
  // refuses to save.
  values_ = nlohmann::json::object();
  file_.clear();
  keepFile_ = false;
  if (user.empty()) {
    Log::Error("SecureStore: no user given for {}; the store stays closed", folder.string());
    return false;
  }
  if (!MakeFolder(folder)) return false;
  file_ = folder / FileNameFor(user);

  std::error_code ec;
  // A mode that cannot be set makes Open answer false, but the file is still loaded.
  bool ok = true;
  if (std::filesystem::exists(file_, ec)) ok = EnsureMode(file_, kFileMode);
  // A damaged copy holds the same secrets, so it gets the file's own mode.
  JsonFile::Loaded loaded = JsonFile::Load(file_, kOwner, kFileMode);
  values_ = std::move(loaded.object);
  keepFile_ = !loaded.ok;
  return ok && loaded.ok;
}

std::string SecureStore::GetString(std::string_view key, std::string_view defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(defaultValue);
  if (it->is_string()) return it->get<std::string>();
  Log::Warning("SecureStore: \"{}\" in {} is not a text; using the default", key, file_.string());
  return std::string(defaultValue);
}

bool SecureStore::SetString(std::string_view key, std::string_view value) {
  // Changed before the write, so false means the value is not on disk but GetString still returns
  // it.
  values_[std::string(key)] = std::string(value);
  return Write(key);
}

bool SecureStore::HasKey(std::string_view key) const { return values_.contains(key); }

bool SecureStore::DeleteKey(std::string_view key) {
  // Removing an absent key changes nothing, so it succeeds without a write, even on a closed
  // store.
  if (values_.erase(std::string(key)) == 0) return true;
  return Write(key);
}

bool SecureStore::Write(std::string_view key) {
  if (file_.empty()) {
    Log::Error("SecureStore: \"{}\" changed before the store was opened; kept in memory only", key);
    return false;
  }
  if (keepFile_) {
    Log::Warning(
        "SecureStore: {} could not be read at the start and is not written over; \"{}\" is kept in memory "
        "only",
        file_.string(), key);
    return false;
  }
  if (!JsonFile::Save(file_, values_, kOwner, kFileMode)) {
    Log::Error("SecureStore: \"{}\" is kept in memory only", key);
    return false;
  }
  return true;
}

}  // namespace engine
