#pragma once
// Each time its object is enabled, plays keySound after delay seconds of scaled time: as the music (without
// recovery) when BGM is set, else as a sound effect. The engine's listener has no pause of its own, so the
// un-pause that goes with it has nothing to undo here.

#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/Fields.h"

namespace Quorvane {

class PlaySoundEnable final : public engine::Component {
 public:
  std::string keySound;
  bool BGM = false;
  float delay = 0;

  void Bind(engine::Fields& f) override { f("keySound", keySound)("BGM", BGM)("delay", delay); }
  void OnEnable() override;
};

}  // namespace Quorvane
