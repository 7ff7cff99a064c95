#include "engine/render/Fonts.h"

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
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

std::vector<FontFace> Fonts::Parse(const nlohmann::json& json, const std::string& file,
                                   const std::filesystem::path& root, std::vector<std::string>& errors) {
  std::vector<FontFace> faces;
  if (!json.is_object()) {
    errors.push_back(file + ": the fonts settings must be a JSON object");
    return faces;
  }
  auto main = json.find("main");
  if (main == json.end()) {
    errors.push_back(file + ": no \"main\" font");
  } else {
    FontFace face;
    if (ReadFace(*main, file + ": main", root, face, errors)) faces.push_back(std::move(face));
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
  loaded_ = true;
  Assets& assets = Engine::Current().assets();
  const auto file = assets.PathOf("settings", "fonts", ".json");
  const nlohmann::json* json = assets.ReadJson(file);
  if (json == nullptr) {
    Log::Error("Fonts: no font list; text will not be drawn");
    return chain_;
  }
  std::vector<std::string> errors;
  std::vector<FontFace> faces = Parse(*json, file.string(), assets.root(), errors);
  for (const auto& e : errors) Log::Error("{}", e);
  for (auto& face : faces) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(face.path, ec)) {
      Log::Warning("Fonts: font '{}' not found at {}; left out of the chain", face.name, face.path);
      continue;
    }
    chain_.push_back(std::move(face));
  }
  if (chain_.empty()) Log::Error("Fonts: no usable font in {}; text will not be drawn", file.string());
  return chain_;
}

}  // namespace engine
