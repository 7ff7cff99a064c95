/*
 * Holds the values as one JSON object in memory: Open fills it, the getters and setters work on
 * it, and Save writes it out whole. Open also decides whether Save may write at all, through
 * keepFile_. The setters never touch the disk, so changes without a later Save are lost.
 */
#include "engine/prefs/Preferences.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/log/Log.h"
#include "engine/prefs/JsonFile.h"

namespace engine {

namespace {

constexpr std::string_view kOwner = "Preferences";

// Gives nothing rather than a truncated number: 3000000000 is above the int range, and 2.0 is
// stored as a float. The unsigned test comes first because is_number_integer is true for unsigned
// values too.
std::optional<int> AsInt(const nlohmann::json& v) {
  if (v.is_number_unsigned()) {
    auto u = v.get<uint64_t>();
    if (u <= static_cast<uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(u);
  } else if (v.is_number_integer()) {
    auto i = v.get<int64_t>();
    if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max()) return static_cast<int>(i);
  }
  return std::nullopt;
}

}  // namespace

bool Preferences::Open(const std::filesystem::path& path) {
  path_ = path;
  JsonFile::Loaded loaded = JsonFile::Load(path, kOwner);
  values_ = std::move(loaded.object);
  keepFile_ = !loaded.ok;
  // Each Open starts afresh, so a second unusable file gets its own warning.
  keepWarned_ = false;
  return loaded.ok;
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  if (std::optional<int> v = AsInt(*it)) return *v;
  Log::Warning("Preferences: \"{}\" in {} is not an int; using {}", key, path_.string(), defaultValue);
  return defaultValue;
}

void Preferences::SetInt(std::string_view key, int value) { values_[std::string(key)] = value; }

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(defaultValue);
  if (it->is_string()) return it->get<std::string>();
  Log::Warning("Preferences: \"{}\" in {} is not a text; using the default", key, path_.string());
  return std::string(defaultValue);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  values_[std::string(key)] = std::string(value);
}

bool Preferences::HasKey(std::string_view key) const { return values_.contains(key); }

void Preferences::DeleteKey(std::string_view key) { values_.erase(std::string(key)); }

void Preferences::DeleteAll() { values_ = nlohmann::json::object(); }

bool Preferences::Save() {
  if (path_.empty()) {
    Log::Error("Preferences: Save before Open; nothing written");
    return false;
  }
  if (keepFile_) {
    if (!keepWarned_) {
      Log::Warning(
          "Preferences: {} could not be read at the start and is not written over; the values stay in "
          "memory until the game ends",
          path_.string());
      keepWarned_ = true;
    }
    return false;
  }
  std::error_code ec;
  // The error code is not looked at: if the folder is still missing, creating the temporary fails
  // and JsonFile::Save logs it.
  if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);
  return JsonFile::Save(path_, values_, kOwner);
}

}  // namespace engine
