/*
 * Routes sound from the registered sources to one replaceable backend and tells subscribers when
 * the device settings change. A usable backend is in place from construction on, so Play needs no
 * check for one. Whatever replaces or reopens the backend stops the sources first, because their
 * voices belong to the old one. Sources and listeners are held as bare pointers and must be
 * removed before they are destroyed.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/log/Log.h"

namespace engine {

struct Audio::Listeners {
  int nextId = 0;
  std::vector<std::pair<int, std::function<void(bool)>>> items;
};

Audio::Audio()
    : backend_(std::make_unique<NullAudioBackend>()), clips_(*this), changeListeners_(std::make_shared<Listeners>()) {
  backend_->Open(configuration_);
}

Audio::~Audio() { backend_->Close(); }

// Expects a backend that is already open. The sources are stopped while the old backend is still
// there to take the calls.
void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
  StopAllSources();
  backend_->Close();
  backend_ = std::move(backend);
}

bool Audio::UseSdlMixer() {
  if (dynamic_cast<SdlMixerBackend*>(backend_.get()) != nullptr) return true;
  auto sdl = std::make_unique<SdlMixerBackend>();
  // Opened before the current backend is touched, so a failure leaves playback as it was.
  if (!sdl->Open(configuration_)) {
    Log::Warning("Audio: no audio device; sound is off for this run (null backend)");
    return false;
  }
  SetBackend(std::move(sdl));
  Log::Info("Audio: playing through SDL_mixer at {} Hz, buffer {}", configuration_.sampleRate,
            configuration_.dspBufferSize);
  return true;
}

void Audio::UseNullBackend() {
  if (dynamic_cast<NullAudioBackend*>(backend_.get()) != nullptr) return;
  auto null = std::make_unique<NullAudioBackend>();
  null->Open(configuration_);
  SetBackend(std::move(null));
}

bool Audio::Reset(const AudioConfiguration& configuration) {
  // The limits themselves are accepted: 44100 Hz with a buffer of 1024 passes, the same rate with
  // a buffer of 8 is refused.
  if (configuration.sampleRate < 8000 || configuration.sampleRate > 192000 || configuration.dspBufferSize < 16 ||
      configuration.dspBufferSize > 16384) {
    Log::Warning("Audio: reset refused: sample rate {} Hz / buffer {} is out of range; kept {} Hz / {}",
                 configuration.sampleRate, configuration.dspBufferSize, configuration_.sampleRate,
                 configuration_.dspBufferSize);
    return false;
  }
  StopAllSources();
  configuration_ = configuration;
  bool opened = backend_->Open(configuration_);
  // The null backend takes over with the new settings, and the event is still raised although the
  // result is false. A later UseSdlMixer call can try the device again.
  if (!opened) {
    Log::Warning("Audio: the device did not reopen after the reset; sound is off (null backend)");
    auto null = std::make_unique<NullAudioBackend>();
    null->Open(configuration_);
    backend_ = std::move(null);
  }
  RaiseChanged(false);
  return opened;
}

void Audio::NotifyDeviceChanged() { RaiseChanged(true); }

Subscription Audio::OnConfigurationChanged(std::function<void(bool deviceWasChanged)> listener) {
  const int id = changeListeners_->nextId++;
  changeListeners_->items.emplace_back(id, std::move(listener));
  std::weak_ptr<Listeners> weak = changeListeners_;
  return Subscription([weak, id]() {
    if (auto list = weak.lock()) {
      std::erase_if(list->items, [id](const auto& item) { return item.first == id; });
    }
  });
}

void Audio::RaiseChanged(bool deviceWasChanged) {
  // A copy: a listener may subscribe or unsubscribe while being told.
  auto items = changeListeners_->items;
  // Because of the copy, a listener removed during the round is still called in it, and one added
  // waits for the next.
  for (auto& [id, listener] : items) {
    if (listener) listener(deviceWasChanged);
  }
}

VoiceId Audio::Play(const AudioClip& clip, const AudioBackend::VoiceParams& params) {
  // Ids keep counting up across backend changes, so an old id does not match a sound started
  // later.
  const VoiceId voice = nextVoice_++;
  backend_->Play(voice, clip, params);
  return voice;
}

void Audio::StopAllSources() {
  auto sources = sources_;  // Stop does not unregister, but be safe against it
  for (AudioSource* s : sources) s->Stop();
}

void Audio::AddSource(AudioSource* source) {
  if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
  // Passed on even if the source was already registered, so one added during a pause starts out
  // held.
  source->SetHeldByListener(listenerPaused_);
}

void Audio::SetListenerPaused(bool paused) {
  if (paused == listenerPaused_) return;
  listenerPaused_ = paused;
  auto sources = sources_;
  for (AudioSource* s : sources) s->SetHeldByListener(paused);
}

// A source that is not registered is ignored.
void Audio::RemoveSource(AudioSource* source) { std::erase(sources_, source); }

void Audio::AddListener(AudioListener* listener) {
  // Adding twice has no effect. Order matters, as the front entry is the one in use: with A and
  // then B added, A is used, and removing A makes it B.
  if (std::find(audioListeners_.begin(), audioListeners_.end(), listener) != audioListeners_.end()) return;
  audioListeners_.push_back(listener);
  if (audioListeners_.size() >= 2) {
    Log::Warning("Audio: {} audio listeners are enabled; only one should be (using the first)", audioListeners_.size());
  }
}

void Audio::RemoveListener(AudioListener* listener) { std::erase(audioListeners_, listener); }

}  // namespace engine
