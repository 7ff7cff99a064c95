#pragma once
// Integers and texts by key, kept in a JSON file. Changes live in memory until Save, which writes the
// whole file atomically. A damaged file is set aside (see JsonFile) and the values start empty; a value of
// the wrong type reads as the caller's default, with a warning.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

class Preferences final {
 public:
  Preferences() = default;
  explicit Preferences(const std::filesystem::path& path) { Open(path); }

  // Reads the file (a missing one is an empty store). False when the file existed but could not be used.
  bool Open(const std::filesystem::path& path);
  const std::filesystem::path& Path() const { return path_; }

  int GetInt(std::string_view key, int defaultValue = 0) const;
  void SetInt(std::string_view key, int value);
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  bool Save();

 private:
  std::filesystem::path path_;
  nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace engine
