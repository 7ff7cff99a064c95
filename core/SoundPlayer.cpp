/*
 * Reads authored sound entries and plays them by key. Load must run first, since playback looks
 * only in the dictionary it builds, not in soundDatas. Effects and positional effects each keep
 * their own pool of sources, while music has a single source made on first need. Sources are held
 * as weak handles, so each use checks that the object still exists. Init adds the listener that
 * restarts music after an audio device change.
 */
#include "core/SoundPlayer.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"

// Fills v from one JSON object. A key left out keeps the value v already had, and an inner error
// gets the field's name in front, as in "Volume: ...".
bool engine::FieldCodec<Quorvane::SoundPlayer::SoundData>::Read(const nlohmann::json& j,
                                                                Quorvane::SoundPlayer::SoundData& v, LoadContext& c,
                                                                std::string& e) {
  // The comma expression stores the message first and then yields false as the result.
  if (!j.is_object()) return e = "a sound entry must be an object", false;
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& key = it.key();
    if (key == "soundKey") {
      if (!FieldCodec<std::string>::Read(*it, v.soundKey, c, e)) return e = "soundKey: " + e, false;
    } else if (key == "audioData") {
      if (!FieldCodec<const AudioClip*>::Read(*it, v.audioData, c, e)) return e = "audioData: " + e, false;
    } else if (key == "Volume") {
      if (!FieldCodec<float>::Read(*it, v.Volume, c, e)) return e = "Volume: " + e, false;
    } else {
      return e = "unknown key \"" + key + "\" in a sound entry", false;
    }
  }
  // Checked after the loop because keys come in any order and soundKey may be absent altogether.
  if (v.soundKey.empty()) return e = "a sound entry needs a soundKey", false;
  return true;
}

namespace Quorvane {

void SoundPlayer::Bind(engine::Fields& f) { f("soundDatas", soundDatas); }

void SoundPlayer::Load() {
  cachedSources.clear();
  cachedSpaceSources.clear();
  SoundDataDic.clear();
  for (const SoundData& d : soundDatas) {
    // emplace leaves an existing key alone, so the earlier entry wins. The dictionary holds
    // copies, so later edits to soundDatas are not heard until the next Load.
    if (!SoundDataDic.emplace(d.soundKey, d).second) {
      engine::Log::Warning("SoundPlayer: sound key '{}' is listed twice; the first entry is used", d.soundKey);
    }
  }
  if (!SoundDataDic.count("bgm")) engine::Log::Error("SoundPlayer: the sound asset has no \"bgm\" entry");
}

const engine::AudioClip* SoundPlayer::GetSoundData(const std::string& key) const {
  auto it = SoundDataDic.find(key);
  return it == SoundDataDic.end() ? nullptr : it->second.audioData;
}

float SoundPlayer::BGM_VOLUME() const {
  auto it = SoundDataDic.find("bgm");
  return it == SoundDataDic.end() ? 1.0f : it->second.Volume;
}

engine::AudioSource* SoundPlayer::NewSource() {
  engine::GameObject* parent = Root ? Root->gameObject() : nullptr;
  auto* source = engine::GameObject::Create("sound entity", parent)->AddComponent<engine::AudioSource>();
  source->SetPlayOnAwake(false);
  return source;
}

// The returned pointer leads into SoundDataDic and is good only until Load clears it.
const SoundPlayer::SoundData* SoundPlayer::Entry(const std::string& key) {
  auto it = SoundDataDic.find(key);
  if (it != SoundDataDic.end()) return &it->second;
  if (reportedMissing_.emplace(key, true).second) {
    engine::Log::Warning("SoundPlayer: no sound entry '{}'; it plays nothing", key);
  }
  return nullptr;
}

void SoundPlayer::PlaySound(const std::string& key) {
  if (!soundon) return;
  const SoundData* entry = Entry(key);
  if (entry == nullptr) return;
  engine::AudioSource* source = nullptr;
  // Takes the first live, idle source: with three sources of which two are playing, the third is
  // reused; with all three busy, a fourth is added below.
  for (auto& ref : cachedSources) {
    if (ref && !ref->isPlaying()) {
      source = ref.Get();
      break;
    }
  }
  if (source == nullptr) {
    source = NewSource();
    cachedSources.emplace_back(source);
  }
  source->SetVolume(entry->Volume);
  source->SetLoop(false);
  source->SetClip(entry->audioData);
  source->Play();
}

void SoundPlayer::SpacePlaySound(const std::string& key, engine::Transform* root) {
  if (!soundon) return;
  const SoundData* entry = Entry(key);
  if (entry == nullptr) return;
  engine::AudioSource* source = nullptr;
  for (auto& ref : cachedSpaceSources) {
    if (ref && !ref->isPlaying()) {
      source = ref.Get();
      break;
    }
  }
  engine::GameObject* parent = root != nullptr ? root->gameObject() : nullptr;
  if (source == nullptr) {
    engine::GameObject* made = engine::Engine::Current().assets().Instantiate("SpaceSound", parent);
    source = made != nullptr ? made->GetComponent<engine::AudioSource>() : nullptr;
    // Nothing joins the pool on this path, so the next call tries the template again.
    if (source == nullptr) {
      engine::Log::Error("SoundPlayer: the \"SpaceSound\" template gave no audio source; '{}' is not played", key);
      return;
    }
    cachedSpaceSources.emplace_back(source);
  } else if (parent != nullptr) {
    source->gameObject()->SetParent(parent, false);
  }
  source->SetSpatialBlend(1);
  source->SetDopplerLevel(0);
  source->SetVolume(entry->Volume);
  source->SetLoop(false);
  source->SetClip(entry->audioData);
  source->Play();
}

engine::AudioSource* SoundPlayer::EnsureBgmSource() {
  if (!bgmSource_) bgmSource_ = NewSource();
  return bgmSource_.Get();
}

// Asking for the current key again returns early, so the track does not restart. Music ignores
// soundon; BgmSwitch silences it instead.
void SoundPlayer::PlayBGM(const std::string& key, bool recovery) {
  if (key == curBgmStrKey_) return;
  auto it = SoundDataDic.find(key);
  if (it == SoundDataDic.end()) {
    engine::Log::Error("SoundPlayer: no music entry '{}'", key);
    return;
  }
  // Recorded only after the lookup succeeds, so an unknown key leaves the current track and its
  // key as they were.
  curBgmStrKey_ = key;
  engine::AudioSource* source = EnsureBgmSource();
  source->SetLoop(true);
  source->SetVolume(it->second.Volume);
  // With recovery false the earlier clip stays remembered, so RecoveryBGM can bring it back after
  // a passing track.
  if (recovery) recoveryBGMClip = it->second.audioData;
  source->SetClip(it->second.audioData);
  source->Play();
}

void SoundPlayer::BgmSwitch(bool on) {
  // The mute state lives on the source, so one is made here if no music has played yet; PlayBGM
  // later uses that same source. The next line relies on it existing.
  if (!bgmSource_) EnsureBgmSource()->SetVolume(BGM_VOLUME());
  bgmSource_->SetMute(!on);
}

void SoundPlayer::SetBGMVolume(float volume) {
  if (!bgmSource_) return;
  // Exactly -1 means the "bgm" entry's volume, whichever track is playing; 0.5 is passed on as it
  // is.
  bgmSource_->SetVolume(volume == -1.0f ? BGM_VOLUME() : volume);
}

void SoundPlayer::ReBgmSource() {
  engine::AudioSource* source = bgmSource_.Get();
  if (source == nullptr || source->isPlaying()) return;
  // A paused track carries on from where it stopped, while a stopped one has to be played again.
  if (source->isPaused())
    source->UnPause();
  else
    source->Play();
}

void SoundPlayer::RecoveryBGM() {
  engine::AudioSource* source = bgmSource_.Get();
  if (source == nullptr) return;
  // Only the clip changes; loop, volume and mute stay as they were on the source.
  source->SetClip(recoveryBGMClip);
  source->Play();
}

void SoundPlayer::Init() {
  // Runs on every call, ahead of the guard: positional sources sit under objects the callers pass
  // and can be destroyed with them, so the pool starts afresh.
  cachedSpaceSources.clear();
  if (deviceChanges_.IsActive()) return;  // once per process, however often a stage unloads
  deviceChanges_ = engine::Audio::Instance().OnConfigurationChanged([this](bool changed) { OnAudioChanged(changed); });
}

void SoundPlayer::OnAudioChanged(bool deviceWasChanged) {
  if (deviceWasChanged)
    engine::Log::Info("Device was changed");
  else
    engine::Log::Info("Reset was called");
  // Only a device change resets the output. A notification with false skips this, so a reset that
  // reports itself that way does not lead to another.
  if (deviceWasChanged) {
    engine::AudioConfiguration config = engine::Audio::Instance().configuration();
    config.dspBufferSize = 64;
    engine::Audio::Instance().Reset(config);
  }
  // Both kinds of notification restart the music at the "bgm" entry's volume, replacing any level
  // set through SetBGMVolume. The mute flag is not touched, and pooled effects are not replayed.
  if (engine::AudioSource* source = bgmSource_.Get()) {
    source->SetVolume(BGM_VOLUME());
    source->Play();
  }
}

}  // namespace Quorvane
