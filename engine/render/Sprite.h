#pragma once
// A sprite of an atlas. Art is placeholder: each sprite is a coloured shape with an optional label, of a
// size in pixels, drawn by the renderer. Sprites are owned by their atlas and stay valid while it is loaded.

#include <string>

#include "engine/math/Vector.h"
#include "engine/objects/Fields.h"

namespace engine {

enum class SpriteShape { Rect, RoundedRect, Circle, Triangle, Diamond };

class Texture;

struct Sprite {
  std::string name;   // "icon_gem"
  std::string atlas;  // "Atlas_UI_Common"
  Vec2 size{64, 64};  // pixels
  SpriteShape shape = SpriteShape::Rect;
  Color color = Color::White();
  std::string label;  // drawn on the shape, may be empty
  float pixelsPerUnit = 100;
  // When set, the texture's pixels (stretched over the size) are drawn in place of the shape and label;
  // the sprite's owner keeps the texture alive.
  const Texture* texture = nullptr;
  Vec2 boundsSize() const { return size / pixelsPerUnit; }  // world units
};

// Sprite fields are written "Atlas/sprite" in templates; "" or null for none. An unknown atlas or sprite
// fails the load with the name. Implemented with the atlas cache (SpriteAtlases).
template <>
struct FieldCodec<const Sprite*> {
  static bool Read(const nlohmann::json& j, const Sprite*& v, LoadContext& c, std::string& e);
};

}  // namespace engine
