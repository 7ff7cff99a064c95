#pragma once
// A flat JSON object kept in one file, shared by Preferences and SecureStore. Loading never throws: a
// missing file is an empty object; one that cannot be used is logged, left where it is exactly as it was,
// and read as empty. Its owner must not write over it for the rest of the session (Loaded::ok is false),
// so nothing that may still be recovered by hand is destroyed. A readable damaged file is also copied to
// "<name>.damaged-<ticks>", each damaged version under a name of its own (the same bytes are kept once).
// Messages name the file but never quote its contents, which may be secret.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

namespace engine {

class JsonFile final {
 public:
  struct Loaded {
    nlohmann::json object = nlohmann::json::object();
    bool ok = true;  // false when the file existed but could not be used: it must not be written over
  };

  // owner names the caller in log messages ("Preferences"); mode is the permission of a damaged copy.
  static Loaded Load(const std::filesystem::path& path, std::string_view owner, unsigned mode = 0644);
  // Writes the object atomically; logs and returns false on failure.
  static bool Save(const std::filesystem::path& path, const nlohmann::json& object, std::string_view owner,
                   unsigned mode = 0644);
  // The damaged copies kept of path, in no particular order.
  static std::vector<std::filesystem::path> DamagedCopiesOf(const std::filesystem::path& path);
};

}  // namespace engine
