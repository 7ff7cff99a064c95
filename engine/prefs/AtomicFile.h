#pragma once
// Whole-file reads and crash-safe writes. A write goes to "<name>.tmp" in the same folder, is flushed to
// the disk and then renamed over the old file, so a crash at any point leaves either the old file or the
// new one, never a half-written mix. One writer per file at a time (the temporary name is fixed, so a
// temporary left by a crash is simply overwritten by the next write).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AtomicFile final {
 public:
  // Bytes may be binary. On failure returns false with the reason in error; the old file is untouched.
  // mode is the new file's permission bits (before the umask).
  static bool WriteAtomically(const std::filesystem::path& path, std::string_view bytes, std::string& error,
                              unsigned mode = 0644);
  // The whole file, or nothing when it is missing or cannot be read.
  static std::optional<std::string> ReadAll(const std::filesystem::path& path);
  static std::filesystem::path TempPathFor(const std::filesystem::path& path);
};

}  // namespace engine
