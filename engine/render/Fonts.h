#pragma once
// The fonts text is drawn with: a main font and an ordered list of fallbacks, read once from
// assets/settings/fonts.json:
//   { "main": { "name": "DejaVu Sans", "path": "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf" },
//     "fallbacks": [ { "name": "Noto Sans CJK", "path": "...NotoSansCJK-Regular.ttc", "index": 0 } ] }
// Each character is drawn with the first font of the chain that has it. Faces whose file is missing are
// left out with a warning; a broken settings file is reported and leaves the chain empty (no text drawn).

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/objects/Engine.h"
#include "engine/render/FontFace.h"

namespace engine {

class Fonts final : public EngineService {
 public:
  // Main font first, then the fallbacks in order; only faces whose file exists.
  const std::vector<FontFace>& chain();

  // Reads the settings text; relative paths are resolved against root. Problems go to errors.
  static std::vector<FontFace> Parse(const nlohmann::json& json, const std::string& file,
                                     const std::filesystem::path& root, std::vector<std::string>& errors);

 private:
  bool loaded_ = false;
  std::vector<FontFace> chain_;
};

}  // namespace engine
