#pragma once
// A UI picture: a sprite tinted by the colour, or a plain rectangle of the colour when no sprite is set.
// The fill amount (0..1) with a fill method crops it for gauges; hit-testing uses the whole rectangle.

#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct Sprite;

class Image final : public Graphic {
 public:
  const Sprite* sprite = nullptr;
  FillMethod fillMethod = FillMethod::Simple;
  float fillAmount = 1;  // clamped to 0..1 when drawn

  // Sizes the rectangle to the sprite's pixel size; nothing without a sprite.
  void SetNativeSize();

  void Emit(DrawList& out, const CanvasState& state) const override;
  void Bind(Fields& f) override;
};

}  // namespace engine
