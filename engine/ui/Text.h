#pragma once
// A UI label: one string drawn in its rectangle with a font size (reference pixels), colour and alignment.
// The backend lays the text out; rich text is not interpreted.

#include <string>

#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Text final : public Graphic {
 public:
  std::string text;
  int fontSize = 30;
  TextAlign alignment = TextAlign::MiddleCenter;

  void Emit(DrawList& out, const CanvasState& state) const override;
  void Bind(Fields& f) override;
};

}  // namespace engine
