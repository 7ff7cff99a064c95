#pragma once
// Colours the label of its object from a named text colour of Config, once, when the object first becomes
// active. An empty key, or Config not loaded, keeps the authored colour; an unknown key gives white.

#include <string>

#include "engine/math/Vector.h"
#include "engine/objects/Component.h"
#include "engine/objects/Fields.h"

namespace Quorvane {

class TextColorSetting final : public engine::Component {
 public:
  std::string keyColor;

  void Bind(engine::Fields& f) override { f("keyColor", keyColor); }
  void Start() override;
  void SetTextColor(engine::Color color);
};

}  // namespace Quorvane
