#include "engine/audio/AudioListener.h"

#include "engine/audio/Audio.h"

namespace engine {

void AudioListener::OnEnable() { Audio::Instance().AddListener(this); }

void AudioListener::OnDisable() {
  if (Engine* engine = Engine::CurrentOrNull()) {
    if (Audio* audio = engine->FindService<Audio>()) audio->RemoveListener(this);
  }
}

}  // namespace engine
