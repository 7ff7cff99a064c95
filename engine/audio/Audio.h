#pragma once
// The engine's sound service: owns the backend (the recording null backend by default; the app asks for
// SDL_mixer in windowed runs and falls back to null with a warning when the device will not open), the clip
// cache, the live audio sources and listeners, the device settings and the configuration-change event.
// Sources play through it; a reset of the device stops every source, as the device drops its sounds.

#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioConfiguration.h"
#include "engine/objects/Engine.h"
#include "engine/reactive/Subscription.h"

namespace engine {

class AudioSource;
class AudioListener;

class Audio final : public EngineService {
 public:
  Audio();
  ~Audio() override;

  // The current engine's service.
  static Audio& Instance() { return Engine::Current().Service<Audio>(); }

  AudioBackend& backend() { return *backend_; }
  AudioClips& clips() { return clips_; }

  // Switches to SDL_mixer on the default device; false, keeping the null backend, when it cannot open.
  bool UseSdlMixer();
  void UseNullBackend();

  const AudioConfiguration& configuration() const { return configuration_; }
  // Reopens the device with these settings, stops every source and raises the configuration-change event
  // (deviceWasChanged false). Bad settings are refused with a warning and change nothing.
  bool Reset(const AudioConfiguration& configuration);
  // The output device changed (the platform layer calls this): raises the event with deviceWasChanged true.
  void NotifyDeviceChanged();
  Subscription OnConfigurationChanged(std::function<void(bool deviceWasChanged)> listener);

  // The enabled listener (the first when there are several), or null.
  AudioListener* listener() const { return audioListeners_.empty() ? nullptr : audioListeners_.front(); }

  // The listener's pause: every source's sounds stop where they are, and sounds started meanwhile wait,
  // until it is lifted. It belongs to the service, so it holds with no listener too.
  void SetListenerPaused(bool paused);
  bool listenerPaused() const { return listenerPaused_; }

  // ---- used by AudioSource and AudioListener ----
  VoiceId Play(const AudioClip& clip, const AudioBackend::VoiceParams& params);
  void AddSource(AudioSource* source);
  void RemoveSource(AudioSource* source);
  void AddListener(AudioListener* listener);
  void RemoveListener(AudioListener* listener);

 private:
  void SetBackend(std::unique_ptr<AudioBackend> backend);
  void StopAllSources();
  void RaiseChanged(bool deviceWasChanged);

  struct Listeners;
  std::unique_ptr<AudioBackend> backend_;
  AudioClips clips_;
  AudioConfiguration configuration_;
  VoiceId nextVoice_ = 1;
  bool listenerPaused_ = false;
  std::vector<AudioSource*> sources_;
  std::vector<AudioListener*> audioListeners_;
  std::shared_ptr<Listeners> changeListeners_;
};

}  // namespace engine
