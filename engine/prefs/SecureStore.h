#pragma once
// Secret texts (sign-in tokens) by key. Each user's values are one JSON file, "<user>.json", in a folder
// that only the owner may enter (mode 0700); the file itself is readable only by the owner (mode 0600).
// Open checks both modes and tightens them when they are looser. Every change is written at once, except
// over a file that could not be read at Open, which is kept as it is (see JsonFile) while changes stay in
// memory. Log messages name keys and files, never values.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

class SecureStore final {
 public:
  // Opens (creating the folder if needed) the store of user in folder. Characters of user that are not
  // safe in a file name are written as %XX. False when the store cannot be used safely or the file existed
  // but could not be read; the store then starts empty.
  bool Open(const std::filesystem::path& folder, std::string_view user);
  const std::filesystem::path& FilePath() const { return file_; }

  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  bool SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  bool DeleteKey(std::string_view key);

  // The login name of the user running the game (or "uid<N>" when it has none), a natural default user.
  static std::string CurrentUser();
  static std::string FileNameFor(std::string_view user);

 private:
  bool Write(std::string_view key);

  std::filesystem::path file_;
  nlohmann::json values_ = nlohmann::json::object();
  bool keepFile_ = false;  // the file on disk could not be read: never write over it
};

}  // namespace engine
