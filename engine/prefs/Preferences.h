#pragma once
// Integers and texts by key, kept in a JSON file. Changes live in memory until Save, which writes the
// whole file atomically. A file that cannot be used is kept as it is and never written over this session
// (see JsonFile): the values start empty and live in memory only; a value of the wrong type reads as the
// caller's default, with a warning.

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

  // False, without writing, when the file could not be used at Open.
  bool Save();

 private:
  std::filesystem::path path_;
  bool keepFile_ = false;  // the file on disk could not be used: never write over it
  bool keepWarned_ = false;
  nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace engine
