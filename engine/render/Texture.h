#pragma once
// A picture in memory: 8-bit RGBA pixels, rows from the top. A sprite that points at one shows its
// pixels in place of its placeholder shape. A texture's pixels never change after it is made, so a backend
// may keep its upload by id (ids are never reused).

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

class Texture final {
 public:
  Texture(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  uint64_t id() const { return id_; }
  // width x height x 4 bytes, R G B A, row by row from the top.
  std::vector<uint8_t>& pixels() { return pixels_; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  // (x, y) from the top left; transparent black outside the picture.
  Color GetPixel(int x, int y) const;
  // A grey copy (luminance), alpha kept.
  std::unique_ptr<Texture> Greyscale() const;

 private:
  int width_;
  int height_;
  uint64_t id_;
  std::vector<uint8_t> pixels_;
};

}  // namespace engine
