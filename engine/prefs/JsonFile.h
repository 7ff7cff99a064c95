#pragma once
// A flat JSON object kept in one file, shared by Preferences and SecureStore. Loading never throws: a
// missing file is an empty object; a damaged one is logged, moved aside to "<name>.damaged" so that the
// next save does not silently destroy what may still be recovered by hand, and read as empty. Messages name
// the file but never quote its contents, which may be secret.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string_view>

namespace engine {

class JsonFile final {
 public:
  struct Loaded {
    nlohmann::json object = nlohmann::json::object();
    bool ok = true;  // false when the file existed but could not be used
  };

  // owner names the caller in log messages ("Preferences").
  static Loaded Load(const std::filesystem::path& path, std::string_view owner);
  // Writes the object atomically; logs and returns false on failure.
  static bool Save(const std::filesystem::path& path, const nlohmann::json& object, std::string_view owner,
                   unsigned mode = 0644);
  static std::filesystem::path DamagedPathFor(const std::filesystem::path& path);
};

}  // namespace engine
