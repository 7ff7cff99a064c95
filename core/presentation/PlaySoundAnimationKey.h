#pragma once
// The target of animation events that play a sound: the event PlaySound carries the key as its text.

#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/Fields.h"

namespace Quorvane {

class PlaySoundAnimationKey final : public engine::Component {
 public:
  bool mute = false;

  PlaySoundAnimationKey();
  void Bind(engine::Fields& f) override { f("mute", mute); }
  void PlaySound(const std::string& key);
};

}  // namespace Quorvane
