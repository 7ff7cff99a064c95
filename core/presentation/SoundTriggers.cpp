// The sound-trigger components: each plays through SoundPlayer, which ignores unknown keys and plays no
// effect while the sound option is off.
#include "core/SoundPlayer.h"
#include "core/presentation/PlaySound.h"
#include "core/presentation/PlaySoundAnimationKey.h"
#include "core/presentation/PlaySoundButtonClick.h"
#include "core/presentation/PlaySoundDelay.h"
#include "core/presentation/PlaySoundEnable.h"
#include "core/presentation/PlaySoundTmpToggleClick.h"
#include "engine/audio/AudioListener.h"
#include "engine/log/Log.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"

namespace Quorvane {

namespace {

// Without a SoundPlayer instance the request is dropped silently, so triggers may fire before one
// exists.
void Play(const std::string& key) {
  if (SoundPlayer* player = SoundPlayer::Instance()) player->PlaySound(key);
}

// Looks the player up at the moment of playing, so a delayed sound uses the instance that exists
// after the wait. An empty key plays nothing, which lets a component leave its key blank.
void PlayNow(const std::string& key, bool music) {
  SoundPlayer* player = SoundPlayer::Instance();
  if (player == nullptr || key.empty()) return;
  if (music)
    player->PlayBGM(key, false);
  else
    player->PlaySound(key);
}

// The key is taken by value because the routine outlives the call that started it; a reference
// could dangle by the time the wait ends.
engine::Routine PlayLater(float seconds, std::string key, bool music) {
  co_await engine::Wait(seconds);
  PlayNow(key, music);
}

// A zero delay plays at once rather than a frame late.
void PlayAfter(engine::Component& owner, float seconds, const std::string& key, bool music) {
  // Negative delays count as zero. A positive one runs as a routine started on the owner.
  if (seconds <= 0)
    PlayNow(key, music);
  else
    owner.StartRoutine(PlayLater(seconds, key, music));
}

}  // namespace

PlaySound::PlaySound() {
  OnMessage("PlaySoundDirect", [this](const engine::MessageArg&) { PlaySoundDirect(); });
}

void PlaySound::PlaySoundDirect() { Play(soundKey); }

PlaySoundAnimationKey::PlaySoundAnimationKey() {
  OnMessage("PlaySound", [this](const engine::MessageArg& arg) { PlaySound(arg.stringValue); });
}

void PlaySoundAnimationKey::PlaySound(const std::string& key) {
  // The flag is read at each event, so changing mute takes effect from the next one.
  if (!mute) Play(key);
}

void PlaySoundButtonClick::Awake() {
  auto* button = GetComponent<engine::Button>();
  if (button == nullptr) {
    engine::Log::Warning("PlaySoundButtonClick: '{}' has no button to sound", gameObject()->Path());
    return;
  }
  // The listener holds a Ref instead of a bare this, so a click after the component has gone finds
  // null and plays nothing. The key is read at the click, so a later change of keySound is heard.
  button->onClick.AddListener([self = engine::Ref<PlaySoundButtonClick>(this)] {
    if (PlaySoundButtonClick* me = self.Get()) Play(me->keySound);
  });
}

PlaySoundDelay::PlaySoundDelay() {
  OnMessage("PlaySound", [this](const engine::MessageArg&) { PlaySound(); });
}

// Each call starts its own wait and cancels none: with delay 0.5, calls at 0 and 0.1 seconds sound
// at about 0.5 and 0.6.
void PlaySoundDelay::PlaySound() { PlayAfter(*this, delay, soundKey, false); }

void PlaySoundEnable::OnEnable() {
  // Happens before the delay and whatever the key, so an enable with an empty keySound still lifts
  // the pause.
  engine::AudioListener::SetPause(false);
  PlayAfter(*this, delay, keySound, BGM);
}

void PlaySoundTmpToggleClick::Awake() {
  auto* dropdown = GetComponent<engine::Dropdown>();
  if (dropdown == nullptr) {
    engine::Log::Warning("PlaySoundTmpToggleClick: '{}' has no drop-down list to sound", gameObject()->Path());
    return;
  }
  // The chosen index is ignored, so each option makes the same sound.
  dropdown->onValueChanged.AddListener([self = engine::Ref<PlaySoundTmpToggleClick>(this)](int) {
    if (PlaySoundTmpToggleClick* me = self.Get()) Play(me->keySound);
  });
}

}  // namespace Quorvane
