/*
 * Passes a listener's enabling and disabling, and the game-wide pause, on to the Audio service,
 * which holds the state. Reading the pause gives false, and disabling does nothing, when there is
 * no engine or no Audio service.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/Audio.h"

namespace engine {

bool AudioListener::pause() {
  Engine* engine = Engine::CurrentOrNull();
  Audio* audio = engine ? engine->FindService<Audio>() : nullptr;
  return audio != nullptr && audio->listenerPaused();
}

void AudioListener::SetPause(bool paused) {
  if (Engine* engine = Engine::CurrentOrNull()) engine->Service<Audio>().SetListenerPaused(paused);
}

void AudioListener::OnEnable() { Audio::Instance().AddListener(this); }

void AudioListener::OnDisable() {
  if (Engine* engine = Engine::CurrentOrNull()) {
    if (Audio* audio = engine->FindService<Audio>()) audio->RemoveListener(this);
  }
}

}  // namespace engine
