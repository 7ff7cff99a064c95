#pragma once
// A one-shot sound of the bag by its key, while the sound player is loaded.

#include <string>

#include "core/SoundPlayer.h"

namespace Quorvane {

class BagSound final {
 public:
  static void Play(const std::string& key) {
    if (SoundPlayer* player = SoundPlayer::Instance()) player->PlaySound(key);
  }
};

}  // namespace Quorvane
