#include "engine/prefs/JsonFile.h"

#include <system_error>

#include "engine/assets/JsonReader.h"
#include "engine/log/Log.h"
#include "engine/prefs/AtomicFile.h"

namespace engine {

std::filesystem::path JsonFile::DamagedPathFor(const std::filesystem::path& path) {
  std::filesystem::path damaged = path;
  damaged += ".damaged";
  return damaged;
}

JsonFile::Loaded JsonFile::Load(const std::filesystem::path& path, std::string_view owner) {
  Loaded result;
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return result;

  std::optional<std::string> text = AtomicFile::ReadAll(path);
  if (!text) {
    Log::Error("{}: cannot read {}; starting empty", owner, path.string());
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
  const std::filesystem::path aside = DamagedPathFor(path);
  std::filesystem::rename(path, aside, ec);
  if (ec) {
    Log::Error("{}: {} {} and cannot be moved aside ({}); starting empty, the next save replaces it", owner,
               path.string(), what, ec.message());
  } else {
    Log::Warning("{}: {} {}; moved it to {} and starting empty", owner, path.string(), what, aside.string());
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
