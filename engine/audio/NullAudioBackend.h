#pragma once
// The backend for headless runs and tests: it plays nothing and records every request (which clip, at what
// volume, looping or not, one-shot or not, and every stop, pause and volume change) so tests can assert on
// what the game would have played. Clips are still read and checked, so a damaged file fails here too.
// In long headless runs the record keeps only the newest events, and ended one-shot voices are forgotten
// oldest first, so memory stays bounded.

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class NullAudioBackend final : public AudioBackend {
 public:
  enum class Kind { Play, Stop, Pause, Resume, Volume };
  struct Event {
    Kind kind;
    VoiceId voice;
    std::string clip;  // the address the voice plays
    float volume;      // at play time, or the new volume
    bool loop;
    bool oneShot;
  };

  std::string_view name() const override { return "null"; }
  bool Open(const AudioConfiguration& configuration) override;
  void Close() override {}
  std::optional<ClipInfo> Load(const std::string& address, const std::filesystem::path& file) override;
  void Play(VoiceId voice, const AudioClip& clip, const VoiceParams& params) override;
  void Stop(VoiceId voice) override { Record(Kind::Stop, voice, nullptr); }
  void Pause(VoiceId voice) override { Record(Kind::Pause, voice, nullptr); }
  void Resume(VoiceId voice) override { Record(Kind::Resume, voice, nullptr); }
  void SetVolume(VoiceId voice, float volume) override { Record(Kind::Volume, voice, &volume); }

  const std::vector<Event>& events() const { return events_; }
  // The play requests only, in order.
  std::vector<Event> Plays() const;
  void Clear() { events_.clear(); }
  const AudioConfiguration& configuration() const { return configuration_; }

 private:
  void Record(Kind kind, VoiceId voice, const float* volume);

  struct Voice {
    std::string clip;
    float volume;
    bool loop;
    bool oneShot;
  };
  std::map<VoiceId, Voice> voices_;  // ordered by age, for forgetting the oldest
  std::vector<Event> events_;
  AudioConfiguration configuration_;
};

}  // namespace engine
