#pragma once
// Marks the object that hears the game's sounds (the camera, as a rule). Sounds are not positioned in this
// 2D game, so the listener only has to exist; the Audio service warns when more than one is enabled.

#include "engine/objects/Component.h"

namespace engine {

class AudioListener : public Component {
 public:
  // The game-wide pause of every sound (Audio::SetListenerPaused); false when there is no audio service.
  static bool pause();
  static void SetPause(bool paused);

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
