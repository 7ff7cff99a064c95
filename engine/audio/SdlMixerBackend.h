#pragma once
// Plays sounds on the audio device through SDL2_mixer: each clip becomes a Mix_Chunk (converted to the
// device's format when first played), each voice one mixer channel. Channels are reused by SDL_mixer once a
// sound ends, so the backend remembers which voice last started on each channel and ignores requests for a
// voice that no longer owns its channel. Reopening the device (a reset) drops every chunk and channel.

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

class SdlMixerBackend final : public AudioBackend {
 public:
  SdlMixerBackend();
  ~SdlMixerBackend() override;
  SdlMixerBackend(const SdlMixerBackend&) = delete;
  SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

  std::string_view name() const override { return "sdl_mixer"; }
  bool Open(const AudioConfiguration& configuration) override;
  void Close() override;
  std::optional<ClipInfo> Load(const std::string& address, const std::filesystem::path& file) override;
  void Play(VoiceId voice, const AudioClip& clip, const VoiceParams& params) override;
  void Stop(VoiceId voice) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;

  bool isOpen() const { return open_; }
  int channelCount() const { return static_cast<int>(channelVoice_.size()); }

 private:
  Mix_Chunk* ChunkFor(const AudioClip& clip);
  int ChannelOf(VoiceId voice) const;  // -1 when the voice no longer owns a channel
  void FreeChunks();

  bool open_ = false;
  std::unordered_map<std::string, Mix_Chunk*> chunks_;  // by clip address; null: failed to load
  std::vector<VoiceId> channelVoice_;                   // the voice last started on each channel
  std::unordered_map<VoiceId, int> voiceChannel_;
};

}  // namespace engine
