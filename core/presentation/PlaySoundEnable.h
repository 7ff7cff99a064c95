#pragma once
// Each time its object is enabled, lifts the listener's pause of every sound at once, then plays keySound
// after delay seconds of scaled time: as the music (without recovery) when BGM is set, else as a sound effect.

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
