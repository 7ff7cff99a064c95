#pragma once
// Draws a frame's draw list at the reference resolution (750 x 1334) with SDL's software renderer onto a
// surface, which needs no window and no display, and saves it as PNG through SDL2_image.

#include <string>
#include <vector>

#include "engine/backend/SdlPtr.h"
#include "engine/math/Vector.h"
#include "engine/render/DrawList.h"
#include "engine/render/FontFace.h"

namespace engine {

class Screenshot final {
 public:
  static constexpr int kWidth = 750;
  static constexpr int kHeight = 1334;

  // The current engine's frame (every draw source, the fonts of its settings) to a PNG at path. False,
  // with the reason logged, on failure.
  static bool Write(const std::string& path, Color background = Color::Black());
  // list drawn over background onto a new RGBA surface; null (logged) on failure.
  static SurfacePtr Render(const DrawList& list, const std::vector<FontFace>& fonts, Color background);
};

}  // namespace engine
