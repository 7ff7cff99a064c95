#pragma once
// Plays keySound at each change of the drop-down list on its object.

#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/Fields.h"

namespace Quorvane {

class PlaySoundTmpToggleClick final : public engine::Component {
 public:
  std::string keySound;

  void Bind(engine::Fields& f) override { f("keySound", keySound); }
  void Awake() override;
};

}  // namespace Quorvane
