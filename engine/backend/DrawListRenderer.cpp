/*
 * Turns the commands of a draw list into SDL calls. Shapes and lines become polygons that collect
 * in one shared batch of vertices and indices, while text and pictures are drawn directly and
 * flush that batch first. Positions stay in reference space until ToTarget, so the viewport has to
 * be set before Render. Uploaded pictures are kept between frames and age in EndFrame, which
 * relies on being called once per frame. The SDL renderer is borrowed and has to outlive this
 * object.
 */
#include "engine/backend/DrawListRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
constexpr float kReferenceHeight = 1334;
constexpr float kEdge = 2;           // reference pixels of the lighter edge of sprites
constexpr float kMinEdgedSize = 12;  // smaller sprites are drawn without the edge

Uint8 Channel(float v) {
  if (!(v > 0)) return 0;  // also NaN
  return v >= 1 ? 255 : static_cast<Uint8>(std::lround(v * 255));
}

SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Dark labels on light shapes, light labels on dark ones.
Color LabelColor(Color fill) {
  // Weighted by how bright each channel looks: pure green gives 0.587 and a white label, yellow
  // gives 0.886 and a dark one. The fill's alpha is carried over, so a label fades with its shape.
  const float luminance = 0.299f * fill.r + 0.587f * fill.g + 0.114f * fill.b;
  Color c = luminance > 0.6f ? Color{0.12f, 0.12f, 0.24f, 1} : Color::White();
  c.a = fill.a;
  return c;
}
}  // namespace

DrawListRenderer::DrawListRenderer(SDL_Renderer* renderer, std::vector<FontFace> fonts)
    : renderer_(renderer), text_(renderer, std::move(fonts)) {}

// Textures belong to the renderer they were made with, so this has to run while that renderer
// still exists.
DrawListRenderer::~DrawListRenderer() {
  for (auto& [id, upload] : uploads_) SDL_DestroyTexture(upload.texture);
}

void DrawListRenderer::EndFrame() {
  text_.EndFrame();
  // Uploads are kept a few frames, so a texture shown every frame is uploaded once.
  constexpr int kKeepFrames = 3;
  for (auto it = uploads_.begin(); it != uploads_.end();) {
    // Drawing sets the count to 0 and the same frame's EndFrame makes it 1, so a texture is
    // dropped at the end of the third frame in a row that did not draw it.
    if (++it->second.idleFrames > kKeepFrames) {
      SDL_DestroyTexture(it->second.texture);
      it = uploads_.erase(it);
    } else {
      ++it;
    }
  }
}

void DrawListRenderer::SetViewport(Vec2 offset, float scale) {
  offset_ = offset;
  // Label measuring divides by the scale, so zero, negative and NaN values become 1.
  scale_ = scale > 0 ? scale : 1;
}

// Reference y counts up from the bottom and target y down from the top: with offset 0 and scale
// 0.5, the point (100, 1334) lands at (50, 0) and (100, 0) at (50, 667).
SDL_FPoint DrawListRenderer::ToTarget(Vec2 p) const {
  return {offset_.x + p.x * scale_, offset_.y + (kReferenceHeight - p.y) * scale_};
}

void DrawListRenderer::Render(const DrawList& list) {
  // Geometry without a texture takes the renderer's draw blend mode, which SDL leaves at none by
  // default; translucent shapes would overwrite what is under them.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  for (const DrawCommand& c : list.commands()) {
    switch (c.kind) {
      case DrawKind::Rect:
      case DrawKind::Sprite:
        DrawShape(c);
        break;
      case DrawKind::Line:
        DrawLine(c);
        break;
      case DrawKind::Text:
        DrawText(c.text, c.fontSize, c.color, c.rect, c.align, c.rotation);
        break;
    }
  }
  // Shapes after the last text or picture are still waiting in the batch.
  Flush();
}

void DrawListRenderer::AddPolygon(const Polygon& polygon, SDL_Color color) {
  if (polygon.size() < 3 || color.a == 0) return;
  // A position that is not a number (a broken transform) would reach the rasteriser as garbage.
  for (const Vec2& p : polygon) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
  }
  // Indices count from the start of the whole batch, so each polygon is shifted by the vertices
  // already there. It is cut into a fan around its first point, which is right only for convex
  // outlines: four points at base 8 give the triangles 8, 9, 10 and 8, 10, 11.
  const int base = static_cast<int>(vertices_.size());
  for (const Vec2& p : polygon) vertices_.push_back({ToTarget(p), color, {0, 0}});
  for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i) {
    indices_.push_back(base);
    indices_.push_back(base + i);
    indices_.push_back(base + i + 1);
  }
}

void DrawListRenderer::Flush() {
  if (indices_.empty()) return;
  if (SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                         static_cast<int>(indices_.size())) != 0) {
    Log::Error("Render: drawing shapes failed: {}", SDL_GetError());
  }
  // Emptied after a failure too, so a batch that could not be drawn is not sent again with the
  // next shapes.
  vertices_.clear();
  indices_.clear();
}

void DrawListRenderer::DrawTexture(const DrawCommand& c) {
  const Texture& picture = *c.sprite->texture;
  if (picture.width() <= 0 || picture.height() <= 0) return;
  for (float v : {c.rect.x, c.rect.y, c.rect.width, c.rect.height, c.rotation}) {
    if (!std::isfinite(v)) return;
  }
  Flush();  // shapes before this picture stay under it
  // An id seen for the first time gets an empty entry here, which the null check below fills.
  // Pixels are copied only then; later draws of the same id reuse the upload.
  Upload& upload = uploads_[picture.id()];
  upload.idleFrames = 0;
  if (upload.texture == nullptr) {
    upload.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, picture.width(),
                                       picture.height());
    if (upload.texture == nullptr ||
        SDL_UpdateTexture(upload.texture, nullptr, picture.pixels().data(), picture.width() * 4) != 0) {
      Log::Error("Render: a texture of {}x{} could not be uploaded: {}", picture.width(), picture.height(),
                 SDL_GetError());
      if (upload.texture != nullptr) SDL_DestroyTexture(upload.texture);
      // Without its entry, the next draw of this picture tries the upload again.
      uploads_.erase(picture.id());
      return;
    }
    SDL_SetTextureBlendMode(upload.texture, SDL_BLENDMODE_BLEND);
  }
  // Colour and alpha modulation stay on the texture, and several commands may share one upload, so
  // both are set for each draw.
  const SDL_Color tint = ToSdl(Multiply(c.sprite->color, c.color));
  SDL_SetTextureColorMod(upload.texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(upload.texture, tint.a);
  // SDL places a box by its top left corner, which in y-up reference space is x and yMax.
  const SDL_FPoint topLeft = ToTarget({c.rect.x, c.rect.yMax()});
  const SDL_FRect box{topLeft.x, topLeft.y, c.rect.width * scale_, c.rect.height * scale_};
  const int flip = (c.flipX ? SDL_FLIP_HORIZONTAL : 0) | (c.flipY ? SDL_FLIP_VERTICAL : 0);
  // Rotation is counter-clockwise in reference space, clockwise on SDL's y-down target.
  if (SDL_RenderCopyExF(renderer_, upload.texture, nullptr, &box, -c.rotation, nullptr,
                        static_cast<SDL_RendererFlip>(flip)) != 0) {
    Log::Error("Render: drawing a texture failed: {}", SDL_GetError());
  }
}

void DrawListRenderer::DrawShape(const DrawCommand& c) {
  const Sprite* sprite = c.sprite;
  if (sprite != nullptr && sprite->texture != nullptr) {
    DrawTexture(c);
    return;
  }
  const float hw = c.rect.width / 2, hh = c.rect.height / 2;
  // Written as a negation so that NaN sizes are turned away along with zero and negative ones.
  if (!(hw > 0 && hh > 0)) return;
  const Color tint = sprite ? Multiply(sprite->color, c.color) : c.color;
  const SpriteShape shape = sprite ? sprite->shape : SpriteShape::Rect;
  const Vec2 centre = c.rect.center();

  // Builds the shape around the origin, cuts it to the fill amount, then rotates it and moves it
  // to the rectangle's centre. The order matters because the cut is made along the unrotated
  // shape.
  auto emit = [&](float halfW, float halfH, Color color) {
    const Polygon outline = ShapeGeometry::Outline(shape, halfW, halfH, c.flipY);
    // The cut is placed on the full size, so the edge and the inside end at the same place.
    for (Polygon& part : ShapeGeometry::Fill(outline, hw, hh, c.fillMethod, c.fillAmount)) {
      ShapeGeometry::Place(part, c.rotation, centre);
      AddPolygon(part, ToSdl(color));
    }
  };
  // The edge is a full-size lighter shape with a smaller one on top, so a translucent tint would
  // let the lighter layer show through the inside. The size limit leaves the inner shape room: at
  // 12 pixels the half size goes from 6 to 4.
  const bool edged = sprite != nullptr && tint.a >= 1 && std::min(c.rect.width, c.rect.height) >= kMinEdgedSize;
  if (edged) {
    emit(hw, hh, Color::Lerp(tint, Color::White(), 0.25f));
    emit(hw - kEdge, hh - kEdge, tint);
  } else {
    emit(hw, hh, tint);
  }
  if (sprite != nullptr && !sprite->label.empty() && c.fillAmount > 0) {
    // The label fills about 40% of the height, shrunk to fit 90% of the width.
    float size = std::clamp(c.rect.height * 0.4f, 8.0f, 64.0f);
    // Measured in target pixels and divided by the scale to compare in reference units. On a 200 x
    // 100 sprite the size starts at 40; a label 240 wide may take 180, so the size becomes 30.
    // Shrinking can go below the lower limit of 8.
    const SDL_FPoint measured = text_.Measure(sprite->label, std::max(1, static_cast<int>(size * scale_)));
    const float widthRef = measured.x / scale_;
    if (widthRef > c.rect.width * 0.9f && widthRef > 0) size *= c.rect.width * 0.9f / widthRef;
    DrawText(sprite->label, static_cast<int>(size), LabelColor(tint), c.rect, TextAlign::MiddleCenter, c.rotation);
  }
}

void DrawListRenderer::DrawLine(const DrawCommand& c) {
  if (c.points.size() < 2 || !(c.width > 0)) return;
  const SDL_Color color = ToSdl(c.color);
  const size_t n = c.points.size();
  // A loop adds the segment from the last point back to the first. With two points that would
  // repeat the only segment, which shows on translucent lines, so it is left out.
  const size_t segments = c.loop && n > 2 ? n : n - 1;
  for (size_t i = 0; i < segments; ++i) {
    AddPolygon(ShapeGeometry::Segment(c.points[i], c.points[(i + 1) % n], c.width), color);
  }
  // Round joints so thick bends have no notches; not worth it for hairlines.
  if (c.width * scale_ >= 3) {
    // An open line gets no dots at its two ends: of four points, only 1 and 2 are joints, while a
    // loop has one at each of 0 to 3.
    const size_t first = c.loop ? 0 : 1;
    const size_t last = c.loop ? n : n - 1;
    for (size_t i = first; i < last; ++i) {
      Polygon dot = ShapeGeometry::Outline(SpriteShape::Circle, c.width / 2, c.width / 2, false);
      ShapeGeometry::Place(dot, 0, c.points[i]);
      AddPolygon(dot, color);
    }
  }
}

void DrawListRenderer::DrawText(const std::string& text, int fontSize, Color color, Rect rect, TextAlign align,
                                float rotation) {
  // The font is sized in target pixels so glyphs are made at the size they are shown: 24 at scale
  // 0.5 asks for 12. Text that rounds to less than one pixel is skipped.
  const int pixels = static_cast<int>(std::lround(std::clamp(static_cast<float>(fontSize) * scale_, 0.0f, 1000.0f)));
  if (text.empty() || pixels < 1) return;
  if (!std::isfinite(rect.x) || !std::isfinite(rect.y) || !std::isfinite(rect.width) || !std::isfinite(rect.height) ||
      !std::isfinite(rotation))
    return;
  Flush();  // shapes before this text stay under it
  const SDL_FPoint topLeft = ToTarget({rect.x, rect.yMax()});
  const SDL_FRect box{topLeft.x, topLeft.y, rect.width * scale_, rect.height * scale_};
  text_.Draw(text, pixels, ToSdl(color), box, align, rotation);
}

}  // namespace engine
