#pragma once
// Plays soundKey delay seconds of scaled time after a template's binding calls PlaySound.

#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/Fields.h"

namespace Quorvane {

class PlaySoundDelay final : public engine::Component {
 public:
  float delay = 0;
  std::string soundKey;

  PlaySoundDelay();
  void Bind(engine::Fields& f) override { f("delay", delay)("soundKey", soundKey); }
  void PlaySound();
};

}  // namespace Quorvane
