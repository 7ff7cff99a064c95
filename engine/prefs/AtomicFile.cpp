/*
 * Replaces a file in a fixed order: fill a temporary beside it, sync it, close it, rename it over
 * the target, then sync the folder. A failure before the rename succeeds ends the write with a
 * reason in error, and a temporary already opened is unlinked.
 */
#include "engine/prefs/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {

namespace {

std::string Reason(const char* step, const std::filesystem::path& path, int err) {
  return std::string(step) + " " + path.string() + ": " + std::strerror(err);
}

// Makes the rename itself durable; a folder that cannot be synced still holds the new file.
void SyncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::filesystem::path AtomicFile::TempPathFor(const std::filesystem::path& path) {
  std::filesystem::path temp = path;
  // Appends to the name, so prefs.json gives prefs.json.tmp; staying in the same folder keeps the
  // rename within one file system.
  temp += ".tmp";
  return temp;
}

bool AtomicFile::WriteAtomically(const std::filesystem::path& path, std::string_view bytes, std::string& error,
                                 unsigned mode) {
  const std::filesystem::path temp = TempPathFor(path);
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, static_cast<mode_t>(mode));
  if (fd < 0) {
    error = Reason("cannot create", temp, errno);
    return false;
  }
  FILE* file = ::fdopen(fd, "wb");
  if (!file) {
    error = Reason("cannot open", temp, errno);
    ::close(fd);
    ::unlink(temp.c_str());
    return false;
  }
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // Empties stdio's buffer into the kernel first; fsync on the descriptor cannot see bytes still
  // held in that buffer.
  ok = ok && std::fflush(file) == 0;
  ok = ok && ::fsync(fd) == 0;
  // Saved at once, since fclose may change errno. fclose runs even after a failure, to release the
  // descriptor, but its own error counts only if nothing failed earlier.
  int err = errno;
  if (std::fclose(file) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    error = Reason("cannot write", temp, err);
    ::unlink(temp.c_str());
    return false;
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    error = Reason("cannot replace", path, errno);
    ::unlink(temp.c_str());
    return false;
  }
  SyncFolder(path.parent_path());
  return true;
}

std::optional<std::string> AtomicFile::ReadAll(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

}  // namespace engine
