#pragma once
// Where sounds are actually played. The Audio service talks to one backend at a time: SDL_mixer on a real
// device, or the recording null backend for headless runs and tests. Voices are numbered by the Audio
// service, never reused, so a stale id (an ended sound, or one from a previous backend) is simply ignored.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/AudioConfiguration.h"

namespace engine {

class AudioClip;

using VoiceId = uint64_t;

class AudioBackend {
 public:
  struct ClipInfo {
    double length = 0;  // seconds
    int frequency = 0;
    int channels = 0;
  };
  struct VoiceParams {
    float volume = 1;  // 0..1, mute already applied
    bool loop = false;
    bool oneShot = false;
  };

  virtual ~AudioBackend() = default;
  virtual std::string_view name() const = 0;

  // Opens the output with these settings; false (with the reason logged) when it cannot.
  virtual bool Open(const AudioConfiguration& configuration) = 0;
  virtual void Close() = 0;

  // Reads the sound at file for the clip named address; nullopt with an error logged when the file is
  // damaged or of an unsupported format.
  virtual std::optional<ClipInfo> Load(const std::string& address, const std::filesystem::path& file) = 0;

  virtual void Play(VoiceId voice, const AudioClip& clip, const VoiceParams& params) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void Pause(VoiceId voice) = 0;
  virtual void Resume(VoiceId voice) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
};

}  // namespace engine
