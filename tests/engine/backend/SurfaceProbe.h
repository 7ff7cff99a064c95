#pragma once
// Reads pixels of a rendered frame in reference coordinates (origin bottom left, y up) for the backend
// tests.

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "engine/backend/SdlPtr.h"
#include "engine/math/Vector.h"

namespace engine::test {

class SurfaceProbe final {
 public:
  // Takes a copy in RGBA order whatever the surface's own format.
  explicit SurfaceProbe(SDL_Surface* surface)
      : surface_(surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr) {}

  bool valid() const { return surface_ != nullptr; }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }

  SDL_Color At(int x, int yUp) const {
    const int row = surface_->h - 1 - yUp;
    const auto* p = static_cast<const Uint8*>(surface_->pixels) + row * surface_->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }

  static bool Near(SDL_Color a, Color b, int tolerance = 3) {
    auto ch = [](float v) { return static_cast<int>(v * 255 + 0.5f); };
    return std::abs(a.r - ch(b.r)) <= tolerance && std::abs(a.g - ch(b.g)) <= tolerance &&
           std::abs(a.b - ch(b.b)) <= tolerance;
  }

  // Pixels inside the area (x, y, w, h; y up) close to colour.
  int Count(Rect area, Color colour, int tolerance = 40) const {
    int n = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.yMax()); ++y) {
      for (int x = static_cast<int>(area.x); x < static_cast<int>(area.xMax()); ++x) {
        if (x >= 0 && y >= 0 && x < surface_->w && y < surface_->h && Near(At(x, y), colour, tolerance)) ++n;
      }
    }
    return n;
  }

  // The bounding box (y up) of the pixels that differ from background; empty when none do.
  Rect Ink(Color background) const {
    int x0 = surface_->w, y0 = surface_->h, x1 = -1, y1 = -1;
    for (int y = 0; y < surface_->h; ++y) {
      for (int x = 0; x < surface_->w; ++x) {
        if (Near(At(x, y), background, 24)) continue;
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
      }
    }
    if (x1 < 0) return {};
    return {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0 + 1),
            static_cast<float>(y1 - y0 + 1)};
  }

  bool SamePixels(const SurfaceProbe& other) const {
    if (other.width() != width() || other.height() != height()) return false;
    for (int y = 0; y < height(); ++y) {
      const auto* a = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
      const auto* b = static_cast<const Uint8*>(other.surface_->pixels) + y * other.surface_->pitch;
      if (SDL_memcmp(a, b, static_cast<size_t>(width()) * 4) != 0) return false;
    }
    return true;
  }

 private:
  SurfacePtr surface_;
};

}  // namespace engine::test
