#pragma once
// One loaded sprite atlas: its sprites by name. The atlas owns its sprites; their addresses stay fixed for
// as long as the atlas lives, so renderers and images may hold plain `const Sprite*`.
//
// File format (assets/atlases/<Name>.json):
//   { "defaults": { "size": [64, 64], "shape": "rect", "color": "#FFFFFF", "pixelsPerUnit": 100 },
//     "sprites": [ { "name": "Common_Icon_Gem", "size": [64, 64], "shape": "diamond",
//                    "color": "#4FC3F7", "label": "", "pixelsPerUnit": 100 } ] }
// Shapes: rect, rounded, circle, triangle, diamond. Every sprite key but "name" falls back to the defaults.
// A bad sprite entry is reported and skipped; the rest of the atlas still loads.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

class SpriteAtlas final {
 public:
  // Builds an atlas from parsed JSON. Problems are appended to errors, each naming file and sprite; null
  // when the file as a whole is unusable (not an object, no sprite list).
  static std::unique_ptr<SpriteAtlas> Parse(const std::string& name, const nlohmann::json& json,
                                            const std::string& file, std::vector<std::string>& errors);

  const std::string& name() const { return name_; }
  // The sprite of that name, or null.
  const Sprite* GetSprite(const std::string& spriteName) const;
  size_t spriteCount() const { return sprites_.size(); }
  // Sprite names in file order.
  const std::vector<std::string>& spriteNames() const { return order_; }

 private:
  std::string name_;
  std::unordered_map<std::string, std::unique_ptr<Sprite>> sprites_;
  std::vector<std::string> order_;
};

// "rect", "rounded", "circle", "triangle", "diamond"; false for anything else.
bool ParseSpriteShape(const std::string& text, SpriteShape& out);

}  // namespace engine
