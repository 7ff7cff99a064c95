#pragma once
// A line of text placed in the world, centred on its object's position and turned with it. fontSize is in
// pixels at 100 pixels per world unit, so the text is fontSize / 100 world units tall and grows and
// shrinks with the camera's zoom and the object's scale.

#include <string>

#include "engine/render/Renderer.h"

namespace engine {

class WorldText final : public Renderer {
 public:
  std::string text;
  int fontSize = 30;
  Color color = Color::White();

  void Bind(Fields& f) override;
  void Emit(const Camera& camera, DrawList& out) const override;
};

}  // namespace engine
