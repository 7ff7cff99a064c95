/*
 * Allocates zeroed RGBA byte buffers and reads or converts them; each texture, a grey copy
 * included, takes its id from one atomic counter.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine {

namespace {
std::atomic<uint64_t> g_nextTextureId{1};
}  // namespace

// A negative size becomes 0, which leaves an empty buffer, and GetPixel then returns transparent
// black everywhere.
Texture::Texture(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      id_(g_nextTextureId++),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0) {}

Color Texture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
  const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
  return {pixels_[i] / 255.0f, pixels_[i + 1] / 255.0f, pixels_[i + 2] / 255.0f, pixels_[i + 3] / 255.0f};
}

std::unique_ptr<Texture> Texture::Greyscale() const {
  auto grey = std::make_unique<Texture>(width_, height_);
  for (size_t i = 0; i + 3 < pixels_.size(); i += 4) {
    // The weights add up to 1, so white stays 255; pure red (255, 0, 0) gives 76.245, stored as
    // 76.
    const float l = 0.299f * pixels_[i] + 0.587f * pixels_[i + 1] + 0.114f * pixels_[i + 2];
    const auto v = static_cast<uint8_t>(std::clamp(std::lround(l), 0L, 255L));
    grey->pixels_[i] = grey->pixels_[i + 1] = grey->pixels_[i + 2] = v;
    grey->pixels_[i + 3] = pixels_[i + 3];
  }
  return grey;
}

}  // namespace engine
