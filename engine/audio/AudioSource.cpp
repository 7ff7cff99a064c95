/*
 * Drives backend voices for one game object and keeps its own clock for each of them. Playing gets
 * an id from the Audio service and stores it with a start time, and later volume, pause and stop
 * requests go to the backend by that id. The source's own pause and the listener's hold are
 * separate flags, and the voices run only when both are off. Freezing notes the time and thawing
 * moves the start times on, so the time spent frozen never counts as played.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/log/Log.h"
#include "engine/objects/Fields.h"
#include "engine/objects/GameObject.h"

namespace engine {

namespace {
double Now() { return Engine::Current().time().realtime; }
float ClampVolume(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }
}  // namespace

void AudioSource::Bind(Fields& f) {
  f("clip", clip_)("volume", volume_)("mute", mute_)("loop", loop_)("playOnAwake", playOnAwake_);
  f("spatialBlend", spatialBlend_)("dopplerLevel", dopplerLevel_);
}

void AudioSource::OnEnable() {
  // Written as a negated range test so that NaN, which fails every comparison, is caught too and
  // becomes 0.
  if (!(volume_ >= 0.0f && volume_ <= 1.0f)) {
    Log::Warning("AudioSource '{}': volume {} is outside 0..1; using {}", gameObject()->Path(), volume_,
                 ClampVolume(volume_));
    volume_ = ClampVolume(volume_);
  }
  Audio::Instance().AddSource(this);
  if (playOnAwake_ && clip_ != nullptr) Play();
}

void AudioSource::OnDisable() {
  Stop();
  if (Engine* engine = Engine::CurrentOrNull()) {
    if (Audio* audio = engine->FindService<Audio>()) audio->RemoveSource(this);
  }
}

void AudioSource::SetClip(const AudioClip* clip) {
  // Setting the same clip again leaves the main sound running. One-shots are not touched in either
  // case.
  if (clip == clip_) return;
  StopMain();
  clip_ = clip;
}

void AudioSource::SetVolume(float volume) {
  if (!std::isfinite(volume)) {
    Log::Warning("AudioSource '{}': volume {} is not a number; kept {}", gameObject()->Path(), volume, volume_);
    return;
  }
  volume_ = ClampVolume(volume);
  ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
  if (mute == mute_) return;
  mute_ = mute;
  ApplyVolume();
}

// The product is clamped, not just its factors: volume 0.8 at scale 2 gives 1.6 and plays at 1.
float AudioSource::EffectiveVolume(float scale) const { return mute_ ? 0.0f : ClampVolume(volume_ * scale); }

void AudioSource::ApplyVolume() {
  Audio* audio = Engine::Current().FindService<Audio>();
  if (audio == nullptr) return;
  if (main_) audio->backend().SetVolume(main_->id, EffectiveVolume(main_->scale));
  for (const Voice& v : oneShots_) audio->backend().SetVolume(v.id, EffectiveVolume(v.scale));
}

void AudioSource::Play() {
  if (!isActiveAndEnabled()) {
    Log::Warning("AudioSource '{}': cannot play while disabled or inactive", gameObject()->Path());
    return;
  }
  // Clears only the source's own pause, letting paused one-shots go on too; a listener hold stays
  // in force. This runs before the old main voice is dropped and the new one is made, so the new
  // start time is not shifted by a pause it was never in.
  UnPause();
  StopMain();
  if (clip_ == nullptr) return;
  Audio& audio = Audio::Instance();
  const VoiceId id = audio.Play(*clip_, {EffectiveVolume(1.0f), loop_, false});
  // A sound started while held starts when the hold ends: its clock starts at the hold's beginning.
  main_ = Voice{id, held_ ? pausedAt_ : Now(), clip_->length(), loop_, 1.0f};
  if (held_) audio.backend().Pause(id);
}

void AudioSource::PlayOneShot(const AudioClip* clip, float volumeScale) {
  if (clip == nullptr) {
    Log::Warning("AudioSource '{}': PlayOneShot was given no clip", gameObject()->Path());
    return;
  }
  if (!isActiveAndEnabled()) {
    Log::Warning("AudioSource '{}': cannot play while disabled or inactive", gameObject()->Path());
    return;
  }
  if (!std::isfinite(volumeScale) || volumeScale < 0) volumeScale = 0;
  const double now = Now();
  // One-shots that ended by themselves are only removed here and in Stop, so this keeps the list
  // from growing with each shot.
  DropEnded(now);
  Audio& audio = Audio::Instance();
  const VoiceId id = audio.Play(*clip, {EffectiveVolume(volumeScale), false, true});
  // While frozen the clock stands at pausedAt_, so the new voice starts there with zero time
  // played, and Thaw later moves it on with the others.
  oneShots_.push_back(Voice{id, frozen() ? pausedAt_ : now, clip->length(), false, volumeScale});
  if (frozen()) audio.backend().Pause(id);  // joins the pause of the rest of the source
}

void AudioSource::StopMain() {
  if (!main_) return;
  if (Engine* engine = Engine::CurrentOrNull()) {
    if (Audio* audio = engine->FindService<Audio>()) audio->backend().Stop(main_->id);
  }
  main_.reset();
}

void AudioSource::Stop() {
  // Ended voices go first, so that stop requests are sent just for sounds whose time has not run
  // out. This does nothing while frozen.
  if (Engine* engine = Engine::CurrentOrNull()) DropEnded(engine->time().realtime);
  StopMain();
  if (Engine* engine = Engine::CurrentOrNull()) {
    if (Audio* audio = engine->FindService<Audio>()) {
      for (const Voice& v : oneShots_) audio->backend().Stop(v.id);
    }
  }
  oneShots_.clear();
  paused_ = false;
}

void AudioSource::Pause() {
  // With nothing playing the pause is not taken, so a later Play or one-shot is not caught in it.
  if (paused_ || !isPlaying()) return;
  const bool wasHeld = held_;
  paused_ = true;
  // Under a listener hold the voices are already frozen. Freezing again would overwrite pausedAt_
  // and count the held time as played.
  if (!wasHeld) Freeze();
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  if (!held_) Thaw();
}

void AudioSource::SetHeldByListener(bool held) {
  if (held == held_) return;
  const bool wasFrozen = frozen();
  held_ = held;
  // If the source is also paused by itself, the hold changes nothing for its voices, and the
  // freeze time must stay as it was.
  if (wasFrozen == frozen()) return;
  if (held_)
    Freeze();
  else
    Thaw();
}

void AudioSource::Freeze() {
  pausedAt_ = Now();
  Engine* engine = Engine::CurrentOrNull();
  Audio* audio = engine ? engine->FindService<Audio>() : nullptr;
  if (audio == nullptr) return;
  if (main_) audio->backend().Pause(main_->id);
  for (const Voice& v : oneShots_) audio->backend().Pause(v.id);
}

void AudioSource::Thaw() {
  // Example: a 3 s sound started at 10 and frozen at 11 is thawed at 15. Its start moves by 4 to
  // 14, so it has played 1 s and ends at 17.
  const double paused = Now() - pausedAt_;
  Engine* engine = Engine::CurrentOrNull();
  Audio* audio = engine ? engine->FindService<Audio>() : nullptr;
  if (main_) {
    main_->startedAt += paused;
    if (audio) audio->backend().Resume(main_->id);
  }
  for (Voice& v : oneShots_) {
    v.startedAt += paused;
    if (audio) audio->backend().Resume(v.id);
  }
}

void AudioSource::DropEnded(double now) {
  // Real time runs on during a freeze while start times are moved only by Thaw, so a test against
  // now would drop sounds that still have time left.
  if (frozen()) return;
  if (main_ && !Alive(*main_, now)) main_.reset();
  std::erase_if(oneShots_, [&](const Voice& v) { return !Alive(v, now); });
}

bool AudioSource::isPlaying() const {
  if (paused_) return false;
  const double now = held_ ? pausedAt_ : Now();  // a held sound is still playing, stopped in time
  if (main_ && Alive(*main_, now)) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(), [&](const Voice& v) { return Alive(v, now); });
}

}  // namespace engine
