#include "engine/prefs/JsonFile.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <system_error>

#include "engine/assets/JsonReader.h"
#include "engine/log/Log.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/time/DateTime.h"

namespace engine {

namespace {

constexpr const char* kDamagedInfix = ".damaged-";

// Copies the bytes of a damaged file to a name of their own; answers where they are (an earlier copy of
// the same bytes, or a new one), or nothing with the reason in error.
std::optional<std::filesystem::path> KeepCopy(const std::filesystem::path& path, const std::string& bytes,
                                              unsigned mode, std::string& error) {
  for (const std::filesystem::path& kept : JsonFile::DamagedCopiesOf(path)) {
    if (AtomicFile::ReadAll(kept) == bytes) return kept;
  }
  const std::string stem = path.string() + kDamagedInfix + std::to_string(DateTime::UtcNow().Ticks());
  std::filesystem::path aside = stem;
  std::error_code ec;
  for (int n = 1; std::filesystem::exists(aside, ec); ++n) aside = stem + "-" + std::to_string(n);
  if (!AtomicFile::WriteAtomically(aside, bytes, error, mode)) return std::nullopt;
  return aside;
}

}  // namespace

std::vector<std::filesystem::path> JsonFile::DamagedCopiesOf(const std::filesystem::path& path) {
  std::vector<std::filesystem::path> copies;
  const std::string prefix = path.filename().string() + kDamagedInfix;
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    // A temporary left by a crash while a copy was written is not a copy.
    if (name.starts_with(prefix) && !name.ends_with(".tmp")) {
      copies.push_back(entry.path());
    }
  }
  return copies;
}

JsonFile::Loaded JsonFile::Load(const std::filesystem::path& path, std::string_view owner, unsigned mode) {
  Loaded result;
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return result;

  std::optional<std::string> text = AtomicFile::ReadAll(path);
  if (!text) {
    Log::Error("{}: cannot read {}; it is kept as it is and not written this session; starting empty", owner,
               path.string());
    result.ok = false;
    return result;
  }
  // The reason is not logged: it quotes the text, which may be secret.
  std::string why;
  std::optional<nlohmann::json> parsed = JsonReader::Parse(*text, why);
  if (parsed && parsed->is_object()) {
    result.object = std::move(*parsed);
    return result;
  }

  result.ok = false;
  const char* what = !parsed ? "is not valid JSON" : "does not hold a JSON object";
  std::string error;
  if (std::optional<std::filesystem::path> kept = KeepCopy(path, *text, mode, error)) {
    Log::Warning("{}: {} {}; it is kept as it is and not written this session, a copy is {}; starting empty", owner,
                 path.string(), what, kept->string());
  } else {
    Log::Error(
        "{}: {} {}; it is kept as it is and not written this session, and no copy could be made ({}); "
        "starting empty",
        owner, path.string(), what, error);
  }
  return result;
}

bool JsonFile::Save(const std::filesystem::path& path, const nlohmann::json& object, std::string_view owner,
                    unsigned mode) {
  // Text that is not valid UTF-8 is written with replacement characters rather than throwing.
  const std::string text = object.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
  std::string error;
  if (!AtomicFile::WriteAtomically(path, text + "\n", error, mode)) {
    Log::Error("{}: saving failed, the previous file is kept: {}", owner, error);
    return false;
  }
  return true;
}

}  // namespace engine
