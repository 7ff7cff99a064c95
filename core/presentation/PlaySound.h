#pragma once
// Plays soundKey when a template's binding calls PlaySoundDirect.

#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/Fields.h"

namespace Quorvane {

class PlaySound final : public engine::Component {
 public:
  std::string soundKey;

  PlaySound();
  void Bind(engine::Fields& f) override { f("soundKey", soundKey); }
  void PlaySoundDirect();
};

}  // namespace Quorvane
