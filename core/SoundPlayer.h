#pragma once
// Plays every sound of the game: effects by key on a growing pool of one-shot sources, and one looping
// music track on a single music source that the music option mutes (it keeps running). The asset holds the
// authored entries (key, clip, volume); once loaded it is also the playing service. Its sources live under
// Root, the game root's object, so they survive scene changes.

#include <string>
#include <unordered_map>
#include <vector>

#include "core/SingletonDataAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/objects/Fields.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/reactive/Subscription.h"

namespace Quorvane {

class SoundPlayer final : public SingletonDataAsset<SoundPlayer> {
 public:
  struct SoundData {
    std::string soundKey;
    const engine::AudioClip* audioData = nullptr;
    float Volume = 1;
  };

  std::vector<SoundData> soundDatas;
  engine::Ref<engine::Transform> Root;
  bool soundon = true;

  void Bind(engine::Fields& f) override;
  void Load() override;

  // An unknown key plays nothing (noted in the log once per key).
  void PlaySound(const std::string& key);
  // Plays key on a positional source under root (full 3D blend, no Doppler): a free one of the
  // positional pool, else a new one from the "SpaceSound" template.
  void SpacePlaySound(const std::string& key, engine::Transform* root);
  void PlayBGM(const std::string& key, bool recovery);
  void BgmSwitch(bool on);
  // -1 restores the "bgm" entry's volume.
  void SetBGMVolume(float volume);
  float BGM_VOLUME() const;
  void ReBgmSource();
  void RecoveryBGM();
  void Init();
  const engine::AudioClip* GetSoundData(const std::string& key) const;

  engine::AudioSource* BGMSource() const { return bgmSource_.Get(); }
  size_t cachedSourceCount() const { return cachedSources.size(); }
  size_t cachedSpaceSourceCount() const { return cachedSpaceSources.size(); }
  const std::string& CurBgmStrKey() const { return curBgmStrKey_; }

 private:
  engine::AudioSource* NewSource();
  engine::AudioSource* EnsureBgmSource();
  void OnAudioChanged(bool deviceWasChanged);
  const SoundData* Entry(const std::string& key);

  std::unordered_map<std::string, SoundData> SoundDataDic;
  std::vector<engine::Ref<engine::AudioSource>> cachedSources;
  std::vector<engine::Ref<engine::AudioSource>> cachedSpaceSources;
  std::unordered_map<std::string, bool> reportedMissing_;
  engine::Ref<engine::AudioSource> bgmSource_;
  std::string curBgmStrKey_;
  const engine::AudioClip* recoveryBGMClip = nullptr;
  engine::Subscription deviceChanges_;
};

}  // namespace Quorvane

template <>
struct engine::FieldCodec<Quorvane::SoundPlayer::SoundData> {
  static bool Read(const nlohmann::json& j, Quorvane::SoundPlayer::SoundData& v, LoadContext& c, std::string& e);
};
