#pragma once
// Executes a sorted draw list on an SDL renderer. The reference resolution (750 x 1334, y up) is mapped
// into a target area by an offset and one uniform scale, flipped to the renderer's y-down pixels. Shapes
// become triangles for SDL_RenderGeometry, batched until text (a texture) has to be drawn between them so
// the list's order is kept. Sprites are their placeholder shape in the sprite's colour times the command's
// tint, with a 2 px lighter edge when opaque and big enough, and their label on top; a sprite with a
// texture is that texture stretched over the rectangle and tinted.

#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/backend/ShapeGeometry.h"
#include "engine/backend/TextRenderer.h"
#include "engine/render/DrawList.h"
#include "engine/render/FontFace.h"

namespace engine {

class DrawListRenderer final {
 public:
  DrawListRenderer(SDL_Renderer* renderer, std::vector<FontFace> fonts);

  // Target pixel = offset + (x, 1334 - y) * scale.
  void SetViewport(Vec2 offset, float scale);
  // Draws every command in list order; does not clear or present.
  void Render(const DrawList& list);
  // The font chain text is drawn with from now on.
  void SetFonts(std::vector<FontFace> fonts) { text_.SetChain(std::move(fonts)); }
  // Call once per presented frame.
  // Ages cached text and drops the uploads of textures not drawn in the last frames.
  void EndFrame();
  ~DrawListRenderer();

 private:
  void DrawShape(const DrawCommand& c);
  void DrawTexture(const DrawCommand& c);
  void DrawLine(const DrawCommand& c);
  void DrawText(const std::string& text, int fontSize, Color color, Rect rect, TextAlign align, float rotation);
  // Polygons in reference space, each convex.
  void AddPolygon(const Polygon& polygon, SDL_Color color);
  void Flush();
  SDL_FPoint ToTarget(Vec2 p) const;

  SDL_Renderer* renderer_;
  TextRenderer text_;
  Vec2 offset_{0, 0};
  float scale_ = 1;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  struct Upload {
    SDL_Texture* texture = nullptr;
    int idleFrames = 0;
  };
  std::unordered_map<uint64_t, Upload> uploads_;  // by texture id
};

}  // namespace engine
