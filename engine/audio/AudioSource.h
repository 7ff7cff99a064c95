#pragma once
// Plays clips on a game object: one main clip (Play, Stop, Pause, UnPause; looping or once) plus any number
// of overlapping one-shots (PlayOneShot). Volume and mute apply to everything the source is playing;
// loop applies from the next Play. isPlaying is kept by the source itself from each clip's length and the
// real time since it started (pauses excluded), so it reads the same on every backend: a non-looping clip
// stops playing once its length has passed. A disabled source stops its sounds; with playOnAwake set,
// enabling it plays its clip.

#include <optional>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/objects/Component.h"

namespace engine {

class AudioClip;

class AudioSource : public Component {
 public:
  const AudioClip* clip() const { return clip_; }
  // A different clip stops the main sound.
  void SetClip(const AudioClip* clip);
  float volume() const { return volume_; }
  void SetVolume(float volume);  // clamped to 0..1
  bool mute() const { return mute_; }
  void SetMute(bool mute);
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  // How far the sound is placed in the world (0 flat, 1 fully positional) and its Doppler scale. Kept for
  // the game's positional sounds; the mixer plays every source flat.
  float spatialBlend() const { return spatialBlend_; }
  void SetSpatialBlend(float blend) { spatialBlend_ = blend; }
  float dopplerLevel() const { return dopplerLevel_; }
  void SetDopplerLevel(float level) { dopplerLevel_ = level; }
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

  // Starts the clip from its beginning (nothing without a clip).
  void Play();
  // Stops the main sound and every one-shot.
  void Stop();
  void Pause();
  void UnPause();
  // Plays clip once on top of whatever plays, at volume() x volumeScale.
  void PlayOneShot(const AudioClip* clip, float volumeScale = 1.0f);
  bool isPlaying() const;
  bool isPaused() const { return paused_; }
  // Held by the listener's pause (Audio::SetListenerPaused): its sounds stop where they are and any sound
  // started meanwhile waits, apart from the source's own Pause; the Audio service sets it.
  bool isHeldByListener() const { return held_; }
  void SetHeldByListener(bool held);

  void Bind(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Voice {
    VoiceId id;
    double startedAt;  // real time, moved on by the length of every pause
    double length;
    bool loop;
    float scale;
  };
  bool Alive(const Voice& v, double now) const { return v.loop || now - v.startedAt < v.length; }
  float EffectiveVolume(float scale) const;
  void ApplyVolume();
  void StopMain();
  void DropEnded(double now);
  bool frozen() const { return paused_ || held_; }
  // Stops the voices at the backend and where they are in time, or lets them go on.
  void Freeze();
  void Thaw();

  const AudioClip* clip_ = nullptr;
  float volume_ = 1;
  bool mute_ = false;
  bool loop_ = false;
  bool playOnAwake_ = true;
  float spatialBlend_ = 0;
  float dopplerLevel_ = 1;
  std::optional<Voice> main_;
  std::vector<Voice> oneShots_;
  bool paused_ = false;
  bool held_ = false;
  double pausedAt_ = 0;  // when the voices were last frozen
};

}  // namespace engine
