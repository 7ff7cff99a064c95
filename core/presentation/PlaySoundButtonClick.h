#pragma once
// Plays keySound at each click of the button on its object.

#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/Fields.h"

namespace Quorvane {

class PlaySoundButtonClick final : public engine::Component {
 public:
  std::string keySound;

  void Bind(engine::Fields& f) override { f("keySound", keySound); }
  void Awake() override;
};

}  // namespace Quorvane
