/*
 * Builds the ordered list of font faces from the JSON settings on the first call of chain and
 * returns that same list afterwards. Parse turns the settings into faces and gathers messages
 * instead of logging them; chain then logs these and drops faces whose file is missing. ApplyOrder
 * sorts the fallbacks by the names last given to SetFallbackOrder, which may come before or after
 * loading. The revision number goes up after a load that could read the settings, and later when a
 * new order really moves a face.
 */
#include "engine/render/Fonts.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
// On false, out may already be partly filled, so the caller must drop it. An unknown key only adds
// a message and the face is still used.
bool ReadFace(const nlohmann::json& j, const std::string& where, const std::filesystem::path& root, FontFace& out,
              std::vector<std::string>& errors) {
  if (!j.is_object()) {
    errors.push_back(where + ": expected { \"name\", \"path\" }; skipped");
    return false;
  }
  auto path = j.find("path");
  if (path == j.end() || !path->is_string() || path->get<std::string>().empty()) {
    errors.push_back(where + ": needs a \"path\"; skipped");
    return false;
  }
  std::filesystem::path p = path->get<std::string>();
  out.path = (p.is_absolute() ? p : root / p).string();
  // The file name stands in when no name is given: "fonts/A.ttf" is then called "A.ttf", and a
  // fallback order must use that text.
  out.name = p.filename().string();
  if (auto name = j.find("name"); name != j.end()) {
    if (!name->is_string()) {
      errors.push_back(where + ": name must be a text; skipped");
      return false;
    }
    out.name = name->get<std::string>();
  }
  if (auto index = j.find("index"); index != j.end()) {
    if (!index->is_number_integer() || index->get<int64_t>() < 0 || index->get<int64_t>() > 1000) {
      errors.push_back(where + ": index must be a face number from 0; skipped");
      return false;
    }
    out.index = static_cast<int>(index->get<int64_t>());
  }
  for (const auto& [key, value] : j.items()) {
    (void)value;
    if (key != "path" && key != "name" && key != "index")
      errors.push_back(fmt::format("{}: unknown key '{}' ignored", where, key));
  }
  return true;
}
}  // namespace

// A bad entry costs only itself, and the fallbacks are read even when main fails. A main that was
// read comes first in the result; mainRead tells the caller whether the first face is that one or
// merely a fallback.
std::vector<FontFace> Fonts::Parse(const nlohmann::json& json, const std::string& file,
                                   const std::filesystem::path& root, std::vector<std::string>& errors,
                                   bool& mainRead) {
  std::vector<FontFace> faces;
  mainRead = false;
  if (!json.is_object()) {
    errors.push_back(file + ": the fonts settings must be a JSON object");
    return faces;
  }
  auto main = json.find("main");
  if (main == json.end()) {
    errors.push_back(file + ": no \"main\" font");
  } else {
    FontFace face;
    mainRead = ReadFace(*main, file + ": main", root, face, errors);
    if (mainRead) faces.push_back(std::move(face));
  }
  if (auto list = json.find("fallbacks"); list != json.end()) {
    if (!list->is_array()) {
      errors.push_back(file + ": fallbacks must be a list");
    } else {
      for (size_t i = 0; i < list->size(); ++i) {
        FontFace face;
        if (ReadFace((*list)[i], fmt::format("{}: fallback {}", file, i), root, face, errors))
          faces.push_back(std::move(face));
      }
    }
  }
  for (const auto& [key, value] : json.items()) {
    (void)value;
    if (key != "main" && key != "fallbacks") errors.push_back(fmt::format("{}: unknown key '{}' ignored", file, key));
  }
  return faces;
}

const std::vector<FontFace>& Fonts::chain() {
  if (loaded_) return chain_;
  // Set before reading, so a failed load is not tried again and its errors are logged once.
  loaded_ = true;
  Assets& assets = Engine::Current().assets();
  const auto file = assets.PathOf("settings", "fonts", ".json");
  const Assets::Json json = assets.ReadJson(file);
  if (json == nullptr) {
    Log::Error("Fonts: no font list; text will not be drawn");
    return chain_;
  }
  std::vector<std::string> errors;
  bool mainRead = false;
  std::vector<FontFace> faces = Parse(*json, file.string(), assets.root(), errors, mainRead);
  for (const auto& e : errors) Log::Error("{}", e);
  for (size_t i = 0; i < faces.size(); ++i) {
    FontFace& face = faces[i];
    // Recorded before the file check, so ordering by a listed font whose file is missing does not
    // count as an unknown name.
    settingsOrder_.push_back(face.name);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(face.path, ec)) {
      Log::Warning("Fonts: font '{}' not found at {}; left out of the chain", face.name, face.path);
      continue;
    }
    // If main's file is missing this stays unset, and the first fallback that is found leads the
    // chain and is sorted with the others.
    if (i == 0 && mainRead) hasMain_ = true;
    chain_.push_back(std::move(face));
  }
  if (chain_.empty()) Log::Error("Fonts: no usable font in {}; text will not be drawn", file.string());
  ApplyOrder();
  ++revision_;
  return chain_;
}

void Fonts::SetFallbackOrder(const std::vector<std::string>& names) {
  order_ = names;
  // Without a renderer nothing has read the chain yet: the order waits for it rather than loading fonts.
  if (loaded_ && ApplyOrder()) ++revision_;
}

// Sorts a copy and writes back only the places that differ, so the result tells whether the chain
// changed. With main, A, B, C and the order B, A, the ranks of A, B, C are 1, 0, 2, giving main,
// B, A, C.
bool Fonts::ApplyOrder() {
  const std::vector<std::string>& names = order_;
  // The main face stays in front whatever the order says.
  const auto fallbacks = chain_.begin() + (hasMain_ ? 1 : 0);
  auto rank = [&](const FontFace& face) {
    auto named = std::find(names.begin(), names.end(), face.name);
    return named != names.end() ? static_cast<size_t>(named - names.begin()) : names.size();
  };
  std::vector<FontFace> ordered(fallbacks, chain_.end());
  // Stable: the faces names leaves out keep their settings order behind the named ones.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [&](const FontFace& a, const FontFace& b) { return rank(a) < rank(b); });
  for (const std::string& name : names) {
    const bool known = std::find(settingsOrder_.begin(), settingsOrder_.end(), name) != settingsOrder_.end();
    // Each unknown name is reported once however often the order is applied, and none while no
    // faces have been listed.
    if (!known && !settingsOrder_.empty() && reportedNames_.insert(name).second) {
      Log::Warning("Fonts: the fallback order names '{}', which is not in the font list; it is passed over", name);
    }
  }
  bool changed = false;
  for (size_t i = 0; i < ordered.size(); ++i) {
    FontFace& place = *(fallbacks + static_cast<std::ptrdiff_t>(i));
    if (place == ordered[i]) continue;
    place = ordered[i];
    changed = true;
  }
  return changed;
}

}  // namespace engine
