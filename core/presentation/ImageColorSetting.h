#pragma once
// A colour key on an image or renderer that templates carry; nothing in play applies it. Registered with
// its fields so the templates that carry it load.

#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/Fields.h"

namespace Quorvane {

class ImageColorSetting final : public engine::Component {
 public:
  enum class ImageType : int { Unknown = 0, SpriteRenderer = 1, Image = 2, Renderer = 3 };

  ImageType currentImageType = ImageType::Unknown;
  bool SetEventMode = false;
  std::string keyColor;
  std::string eventKeyColor;
  int eventCount = 0;

  void Bind(engine::Fields& f) override {
    f("currentImageType", currentImageType)("SetEventMode", SetEventMode)("keyColor", keyColor)(
        "eventKeyColor", eventKeyColor)("eventCount", eventCount);
  }
};

}  // namespace Quorvane
