#pragma once
// The colour keys of a progress label that templates carry; nothing in play applies them. Registered with
// its fields so the templates that carry it load.

#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/Fields.h"

namespace Quorvane {

class ProgressText final : public engine::Component {
 public:
  std::string frontTextColorKey;
  std::string backTextColorKey;
  std::string fullTextColorKey;
  bool FullColorPossible = false;

  void Bind(engine::Fields& f) override {
    f("frontTextColorKey", frontTextColorKey)("backTextColorKey", backTextColorKey)(
        "fullTextColorKey", fullTextColorKey)("FullColorPossible", FullColorPossible);
  }
};

}  // namespace Quorvane
