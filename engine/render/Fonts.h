#pragma once
// The fonts text is drawn with: a main font and an ordered list of fallbacks, read once from
// assets/settings/fonts.json:
//   { "main": { "name": "DejaVu Sans", "path": "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf" },
//     "fallbacks": [ { "name": "Noto Sans CJK", "path": "...NotoSansCJK-Regular.ttc", "index": 0 } ] }
// Each character is drawn with the first font of the chain that has it. Faces whose file is missing are
// left out with a warning; a broken settings file is reported and leaves the chain empty (no text drawn).
// The game sets the order of the fallbacks by name (per language: a Japanese player's kanji come from the
// Japanese face); renderers take the chain again whenever its revision changes.

#include <cstdint>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/objects/Engine.h"
#include "engine/render/FontFace.h"

namespace engine {

class Fonts final : public EngineService {
 public:
  // Main font first, then the fallbacks in order; only faces whose file exists.
  const std::vector<FontFace>& chain();
  // Puts the fallbacks in the order of names: the main font stays first, the faces named follow in that
  // order, then those names leaves out, in their settings order. A name of no face is reported once.
  void SetFallbackOrder(const std::vector<std::string>& names);
  // Changes whenever the chain does.
  uint64_t revision() const { return revision_; }

  // Reads the settings text; relative paths are resolved against root. Problems go to errors; mainRead
  // tells whether the first face is the main font.
  static std::vector<FontFace> Parse(const nlohmann::json& json, const std::string& file,
                                     const std::filesystem::path& root, std::vector<std::string>& errors,
                                     bool& mainRead);

 private:
  // Sorts the fallbacks of chain_ by order_; true when that changed the chain.
  bool ApplyOrder();

  bool loaded_ = false;
  bool hasMain_ = false;  // chain_[0] is the main font
  std::vector<FontFace> chain_;
  std::vector<std::string> settingsOrder_;  // every face of the settings by name, also those left out
  std::set<std::string> reportedNames_;
  std::vector<std::string> order_;  // the fallback order asked for, by name
  uint64_t revision_ = 0;
};

}  // namespace engine
