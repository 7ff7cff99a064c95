/*
 * Maps voice ids to mixer channels and clip addresses to decoded chunks. Play fetches or decodes
 * the chunk, takes a free channel and records the pairing in both directions, and the later
 * requests look the channel up through ChannelOf. Voices and chunks belong to one opening of the
 * device: Close discards them, and chunks are decoded again when next played.
 */
#include "engine/audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavFile.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
constexpr int kInitialChannels = 16;
constexpr int kMaxChannels = 256;

// Maps 0..1 onto the mixer's 0..128, rounding to nearest: 0.5 gives 64, and anything above 1 gives
// 128.
int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

SdlMixerBackend::SdlMixerBackend() = default;
SdlMixerBackend::~SdlMixerBackend() { Close(); }

bool SdlMixerBackend::Open(const AudioConfiguration& configuration) {
  Close();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning("Audio: SDL audio could not start: {}", SDL_GetError());
    return false;
  }
  if (Mix_OpenAudio(configuration.sampleRate, MIX_DEFAULT_FORMAT, 2, configuration.dspBufferSize) != 0) {
    Log::Warning("Audio: the audio device could not be opened: {}", Mix_GetError());
    // Each successful init of the subsystem needs its own quit. Close returns early when open_ is
    // false, so the failed path has to balance it here.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  const int channels = Mix_AllocateChannels(kInitialChannels);
  // A 0 in this table means that no voice owns the channel.
  channelVoice_.assign(static_cast<size_t>(std::max(channels, 0)), 0);
  open_ = true;
  return true;
}

void SdlMixerBackend::Close() {
  // Makes Close harmless when repeated or never opened, which Open and the destructor both rely
  // on.
  if (!open_) return;
  // Playback is halted before the chunks are freed, and the chunks are freed while the mixer is
  // still open.
  Mix_HaltChannel(-1);
  FreeChunks();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  channelVoice_.clear();
  voiceChannel_.clear();
  open_ = false;
}

void SdlMixerBackend::FreeChunks() {
  for (auto& [address, chunk] : chunks_) {
    if (chunk != nullptr) Mix_FreeChunk(chunk);
  }
  chunks_.clear();
}

std::optional<AudioBackend::ClipInfo> SdlMixerBackend::Load(const std::string& address,
                                                            const std::filesystem::path& file) {
  // Our own header check first, so a damaged file reads the same on every backend.
  std::string error;
  auto wav = WavFile::Read(file, error);
  if (!wav) {
    Log::Error("Audio: sound '{}' ({}) {}; nothing will play", address, file.string(), error);
    return std::nullopt;
  }
  // With no device open there is nothing to convert to, so only the header is checked and the
  // clip's details are still returned.
  if (open_) {
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (chunk == nullptr) {
      Log::Error("Audio: sound '{}' ({}) could not be decoded: {}; nothing will play", address, file.string(),
                 Mix_GetError());
      return std::nullopt;
    }
    Mix_Chunk*& slot = chunks_[address];
    // Loading an address again replaces its chunk, and the old one is freed here because the map
    // holds the only pointer to it.
    if (slot != nullptr) Mix_FreeChunk(slot);
    slot = chunk;
  }
  return ClipInfo{wav->length(), wav->frequency(), wav->channels()};
}

Mix_Chunk* SdlMixerBackend::ChunkFor(const AudioClip& clip) {
  if (auto it = chunks_.find(clip.address()); it != chunks_.end()) return it->second;
  // Not loaded on this device yet (the device was reopened, or the clip was read by another backend).
  Mix_Chunk* chunk = Mix_LoadWAV(clip.file().string().c_str());
  if (chunk == nullptr) {
    Log::Error("Audio: sound '{}' ({}) could not be decoded: {}", clip.address(), clip.file().string(), Mix_GetError());
  }
  // A failed decode is stored as null as well, so a broken sound is decoded and logged once per
  // opening of the device, not at each play.
  chunks_[clip.address()] = chunk;
  return chunk;
}

void SdlMixerBackend::Play(VoiceId voice, const AudioClip& clip, const VoiceParams& params) {
  if (!open_) return;
  Mix_Chunk* chunk = ChunkFor(clip);
  if (chunk == nullptr) return;
  // The first -1 asks for any free channel. The last argument counts repeats: -1 loops without end
  // and 0 plays once.
  int channel = Mix_PlayChannel(-1, chunk, params.loop ? -1 : 0);
  if (channel < 0 && channelCount() < kMaxChannels) {
    // Every channel is busy: grow the pool rather than drop the sound.
    const int grown = Mix_AllocateChannels(std::min(std::max(channelCount(), 1) * 2, kMaxChannels));
    channelVoice_.resize(static_cast<size_t>(std::max(grown, 0)), 0);
    channel = Mix_PlayChannel(-1, chunk, params.loop ? -1 : 0);
  }
  if (channel < 0 || static_cast<size_t>(channel) >= channelVoice_.size()) {
    Log::Warning("Audio: no free channel for '{}': {}", clip.address(), Mix_GetError());
    return;
  }
  // A channel keeps its volume from one sound to the next, so it is set at every play.
  Mix_Volume(channel, MixVolume(params.volume));
  // The channel's last sound ended by itself without a Stop. Removing its entry keeps the map from
  // growing with every finished sound.
  if (VoiceId previous = channelVoice_[static_cast<size_t>(channel)]; previous != 0) voiceChannel_.erase(previous);
  channelVoice_[static_cast<size_t>(channel)] = voice;
  voiceChannel_[voice] = channel;
}

int SdlMixerBackend::ChannelOf(VoiceId voice) const {
  auto it = voiceChannel_.find(voice);
  if (it == voiceChannel_.end()) return -1;
  // Both tables must agree before a channel is handed out, so that a stale id cannot act on a
  // newer sound there.
  return channelVoice_[static_cast<size_t>(it->second)] == voice ? it->second : -1;
}

void SdlMixerBackend::Stop(VoiceId voice) {
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  channelVoice_[static_cast<size_t>(channel)] = 0;
  voiceChannel_.erase(voice);
}

void SdlMixerBackend::Pause(VoiceId voice) {
  if (int channel = ChannelOf(voice); channel >= 0) Mix_Pause(channel);
}

void SdlMixerBackend::Resume(VoiceId voice) {
  if (int channel = ChannelOf(voice); channel >= 0) Mix_Resume(channel);
}

void SdlMixerBackend::SetVolume(VoiceId voice, float volume) {
  if (int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

}  // namespace engine
